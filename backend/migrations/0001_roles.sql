-- Request roles, the auth schema's claim functions and the rules every public table follows.
-- Each request runs as anon, authenticated or service_role with the caller's token claims in
-- request.jwt.claims, so row-level security decides what it may read and write. Written to
-- apply unchanged where these roles, schemas and functions already exist.

do $$
begin
  if not exists (select from pg_roles where rolname = 'anon') then
    create role anon nologin noinherit;
  end if;
  if not exists (select from pg_roles where rolname = 'authenticated') then
    create role authenticated nologin noinherit;
  end if;
  -- The service role is the backend's own trusted callers: it passes every policy.
  if not exists (select from pg_roles where rolname = 'service_role') then
    create role service_role nologin noinherit bypassrls;
  end if;
end
$$;

-- The server's login role switches to the request roles with SET LOCAL ROLE. Where it is
-- already a member (hosted databases grant this up front) nothing is granted, since granting
-- again would need an admin option it may not have.
do $$
declare
  request_role text;
begin
  foreach request_role in array array['anon', 'authenticated', 'service_role'] loop
    if not pg_has_role(current_user, request_role, 'member') then
      execute format('grant %I to %I', request_role, current_user);
    end if;
  end loop;
end
$$;

create schema if not exists auth;
grant usage on schema auth to anon, authenticated, service_role;

-- The claims of the request's token; empty settings (no token) read as null.
do $$
begin
  if to_regprocedure('auth.jwt()') is null then
    create function auth.jwt() returns jsonb
      language sql stable
      as $f$
        select nullif(current_setting('request.jwt.claims', true), '')::jsonb
      $f$;
  end if;
  if to_regprocedure('auth.uid()') is null then
    create function auth.uid() returns uuid
      language sql stable
      as $f$
        select coalesce(
          nullif(current_setting('request.jwt.claim.sub', true), ''),
          nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'sub'
        )::uuid
      $f$;
  end if;
  if to_regprocedure('auth.role()') is null then
    create function auth.role() returns text
      language sql stable
      as $f$
        select coalesce(
          nullif(current_setting('request.jwt.claim.role', true), ''),
          nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'role'
        )::text
      $f$;
  end if;
end
$$;

grant execute on function auth.jwt(), auth.uid(), auth.role() to anon, authenticated, service_role;

-- Tables, sequences and functions in public are usable by the request roles; row-level
-- security (on for every table, below) and the policies decide which rows.
grant usage on schema public to anon, authenticated, service_role;
grant all on all tables in schema public to anon, authenticated, service_role;
grant all on all sequences in schema public to anon, authenticated, service_role;
grant all on all functions in schema public to anon, authenticated, service_role;
alter default privileges in schema public grant all on tables to anon, authenticated, service_role;
alter default privileges in schema public grant all on sequences to anon, authenticated, service_role;
alter default privileges in schema public grant all on functions to anon, authenticated, service_role;

-- Every table created in public gets row-level security at once, so a table without
-- policies is closed rather than open to every caller. Internal functions live outside the
-- schemas the table API exposes.
create schema if not exists reelmark_private;
revoke all on schema reelmark_private from public;
create or replace function reelmark_private.enable_rls_on_new_tables()
  returns event_trigger
  language plpgsql
  set search_path = pg_catalog
  as $$
declare
  created record;
begin
  for created in
    select object_identity from pg_event_trigger_ddl_commands()
    where command_tag in ('CREATE TABLE', 'CREATE TABLE AS', 'SELECT INTO')
      and object_type = 'table' and schema_name = 'public'
  loop
    execute format('alter table %s enable row level security', created.object_identity);
  end loop;
end
$$;
revoke execute on function reelmark_private.enable_rls_on_new_tables() from public;

-- Event triggers need more rights than some hosted databases give their login role; there the
-- migrations still enable row-level security table by table.
do $$
begin
  if not exists (select from pg_event_trigger where evtname = 'reelmark_enable_rls') then
    create event trigger reelmark_enable_rls on ddl_command_end
      when tag in ('CREATE TABLE', 'CREATE TABLE AS', 'SELECT INTO')
      execute function reelmark_private.enable_rls_on_new_tables();
  end if;
exception when insufficient_privilege then
  raise notice 'row-level security is not switched on automatically here: %', sqlerrm;
end
$$;
