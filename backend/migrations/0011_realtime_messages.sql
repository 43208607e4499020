-- Private realtime channels. Who may join a private channel, receive its broadcasts and
-- presence, and send or track on it is decided by the row-level security policies of
-- realtime.messages: a row stands for one message on a topic ("broadcast" or "presence"), and
-- policies read the channel's topic through realtime.topic(). The server asks once per join
-- (and again when the caller's token changes) through realtime.channel_rights.

create table if not exists realtime.messages (
  id uuid primary key default gen_random_uuid(),
  topic text not null,
  extension text not null check (extension in ('broadcast', 'presence')),
  event text,
  payload jsonb,
  private boolean not null default true,
  inserted_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
comment on table realtime.messages is
  'One message on a private realtime topic; its policies decide who may read and write the topic.';
alter table realtime.messages enable row level security;
grant select, insert on realtime.messages to anon, authenticated, service_role;

-- The topic of the channel being authorised, for policies.
create or replace function realtime.topic()
  returns text
  language sql
  stable
  as $$
    select nullif(current_setting('realtime.topic', true), '')
  $$;
grant execute on function realtime.topic() to anon, authenticated, service_role;

-- What the caller may do on a private topic: read and write, for broadcast and presence.
-- A probe row per extension is written as the server's role, then read and written as the
-- caller (role and claims set as for a request); everything is rolled back.
create or replace function realtime.channel_rights(channel_topic text, caller_role text, claims jsonb)
  returns jsonb
  language plpgsql
  set search_path = ''
  as $$
declare
  extension text;
  probe uuid;
  readable boolean;
  writable boolean;
  rights jsonb := '{}';
begin
  begin
    foreach extension in array array['broadcast', 'presence'] loop
      insert into realtime.messages (topic, extension, event)
      values (channel_topic, extension, 'authorisation-probe')
      returning id into probe;
      perform set_config('role', caller_role, true);
      perform set_config('request.jwt.claims', claims::text, true);
      perform set_config('request.jwt.claim.sub', coalesce(claims->>'sub', ''), true);
      perform set_config('request.jwt.claim.role', caller_role, true);
      perform set_config('realtime.topic', channel_topic, true);
      select exists (select from realtime.messages where id = probe) into readable;
      begin
        insert into realtime.messages (topic, extension, event)
        values (channel_topic, extension, 'authorisation-probe');
        writable := true;
      exception when insufficient_privilege then
        writable := false;
      end;
      perform set_config('role', 'none', true);
      rights := rights || jsonb_build_object(extension,
                                             jsonb_build_object('read', readable, 'write', writable));
    end loop;
    raise exception using errcode = 'RTCHK', message = 'undo the probes';
  exception when sqlstate 'RTCHK' then
    null;
  end;
  return rights;
end
$$;
revoke execute on function realtime.channel_rights(text, text, jsonb) from public, anon, authenticated, service_role;

-- The project's presence gate ("presence:project:<project id>:rt-gate"): whoever can read the
-- project may see and announce presence there.
create policy project_gate_members_read on realtime.messages for select to authenticated
  using (realtime.topic() like 'presence:project:%:rt-gate'
         and exists (select from public.projects p
                     where p.id::text = split_part(realtime.topic(), ':', 3)));
create policy project_gate_members_write on realtime.messages for insert to authenticated
  with check (realtime.topic() like 'presence:project:%:rt-gate'
              and exists (select from public.projects p
                          where p.id::text = split_part(realtime.topic(), ':', 3)));

-- A list's live-sync channel ("<list>::sync-<n>") carries only row changes, each of which is
-- checked against its own table's policies; signed-in users may listen on it.
create policy list_sync_read on realtime.messages for select to authenticated
  using (realtime.topic() like '%::sync-%');
