-- Sessions that ended lately, so that every backend on this database refuses the access tokens
-- they issued before those expire on their own. A session is recorded here when its row goes
-- (signed out, revoked after a refresh token's reuse, its account deleted, directly or by
-- cascade) and its id is notified on "auth_session_ended". Backends load the recent rows when
-- they start listening (at start and after a lost connection) and delete those older than the
-- access-token lifetime. Only where this server keeps the auth schema itself: a hosted auth
-- server ends its sessions by its own means, and there this file changes nothing.
do $migration$
begin
  if not has_schema_privilege('auth', 'CREATE') then
    return;
  end if;

  create table if not exists auth.ended_sessions (
    session_id uuid primary key,
    ended_at timestamptz not null
  );
  comment on table auth.ended_sessions is 'A session that ended lately; its access tokens are refused until they expire.';
  create index if not exists ended_sessions_ended_at_idx on auth.ended_sessions (ended_at);
  revoke all on auth.ended_sessions from public;

  -- The time is taken when the row goes, not when its transaction began: a refresh holding the
  -- session's lock may have issued a token in between.
  create or replace function auth.record_ended_session() returns trigger
    language plpgsql security definer set search_path = pg_catalog, auth
  as $function$
  begin
    insert into auth.ended_sessions (session_id, ended_at) values (old.id, clock_timestamp())
      on conflict (session_id) do update set ended_at = excluded.ended_at;
    perform pg_notify('auth_session_ended', old.id::text);
    return null;
  end
  $function$;
  revoke execute on function auth.record_ended_session() from public;

  create or replace trigger record_ended_session after delete on auth.sessions
    for each row execute function auth.record_ended_session();
end
$migration$;
