-- A stamp that changes with every schema change, so the backend can keep the table API's view
-- of the schema between starts and know when it must read the catalog again.
--
-- An event trigger writes a new random stamp at the end of every DDL command. The write is part
-- of the DDL's transaction: a reader sees the new stamp exactly when it sees the new catalog.
-- The stamp is random rather than counted, so a database restored from a backup and changed
-- differently never repeats a stamp that went with another schema.
--
-- Event triggers need more rights than some hosted databases give their login role; there the
-- trigger is left out, the backend finds no enabled trigger and reads the catalog at every start.

create schema if not exists reelmark_catalog;
revoke all on schema reelmark_catalog from public;

-- The one row: the stamp of the last schema change.
create table if not exists reelmark_catalog.stamp (
  one boolean primary key default true check (one),
  stamp uuid not null default gen_random_uuid()
);
revoke all on reelmark_catalog.stamp from public;
insert into reelmark_catalog.stamp default values on conflict do nothing;

create or replace function reelmark_catalog.restamp()
  returns event_trigger
  language plpgsql
  security definer
  set search_path = ''
  as $$
begin
  -- Triggers, policies, privileges and comments are not part of what the table API learns of
  -- the schema; the capture trigger realtime puts on a table at its first subscription would
  -- otherwise cost the next start a catalog read.
  if tg_tag in ('CREATE TRIGGER', 'ALTER TRIGGER', 'DROP TRIGGER', 'CREATE POLICY', 'ALTER POLICY',
                'DROP POLICY', 'GRANT', 'REVOKE', 'COMMENT') then
    return;
  end if;
  update reelmark_catalog.stamp set stamp = pg_catalog.gen_random_uuid();
end
$$;
revoke execute on function reelmark_catalog.restamp() from public;

do $$
begin
  if not exists (select from pg_catalog.pg_event_trigger where evtname = 'reelmark_catalog_restamp') then
    create event trigger reelmark_catalog_restamp on ddl_command_end
      execute function reelmark_catalog.restamp();
    -- Also under session_replication_role = replica, which skips ordinary event triggers.
    alter event trigger reelmark_catalog_restamp enable always;
  end if;
exception when insufficient_privilege then
  raise notice 'no catalog stamp here, the schema is read at every start: %', sqlerrm;
end
$$;
