-- Broadcasts and presence changes too large for a notification (8000 bytes) pass between
-- backends through this table: the sender stores the message and notifies its id, the others
-- read it. Rows are only needed for seconds; senders delete those older than a minute.
create unlogged table if not exists realtime.relay (
  id bigint generated always as identity primary key,
  body text not null,
  created_at timestamptz not null default now()
);
comment on table realtime.relay is 'A realtime message between backends, too large to notify.';
revoke all on realtime.relay from public, anon, authenticated, service_role;
