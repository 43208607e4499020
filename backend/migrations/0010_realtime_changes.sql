-- Row changes for realtime subscribers.
--
-- Changes are captured by a row trigger rather than by logical decoding: the trigger runs in
-- the writing transaction, so a change is recorded exactly when it commits, needs no
-- replication slot per backend (which a killed backend would leave behind, holding WAL), and
-- works the same on a database where the login role may not replicate. The trigger is put on
-- a table the first time someone subscribes to it (realtime.watch), so tables nobody listens
-- to pay nothing.
--
-- The trigger stores the row images in realtime.changes and notifies only the change's id on
-- the channel "realtime_changes" (NOTIFY payloads are capped at 8000 bytes; rows are not).
-- Every backend listens, fetches the change and asks realtime.visible_subscribers which of its
-- subscribers may see it: each subscriber's filter is evaluated on the row, and the row is read
-- as the subscriber's role with its claims, so row-level security decides, as for the table API.

create schema if not exists realtime;
revoke all on schema realtime from public;
grant usage on schema realtime to anon, authenticated, service_role;

-- One captured row change. Unlogged: a change only lives until every backend has fetched it
-- (seconds); after a crash of the database nobody is waiting for old ones.
create unlogged table if not exists realtime.changes (
  id bigint generated always as identity primary key,
  table_oid oid not null,
  schema_name text not null,
  table_name text not null,
  kind text not null check (kind in ('INSERT', 'UPDATE', 'DELETE')),
  record jsonb,
  old_record jsonb,
  committed_at timestamptz not null default clock_timestamp()
);
create index if not exists changes_committed_at on realtime.changes (committed_at);
revoke all on realtime.changes from public, anon, authenticated, service_role;

-- Runs with the rights of its owner, so writers need no rights on realtime.changes.
create or replace function realtime.capture_change()
  returns trigger
  language plpgsql
  security definer
  set search_path = ''
  as $$
declare
  change_id bigint;
begin
  insert into realtime.changes (table_oid, schema_name, table_name, kind, record, old_record)
  values (tg_relid, tg_table_schema, tg_table_name, tg_op,
          case when tg_op <> 'DELETE' then to_jsonb(new) end,
          case when tg_op <> 'INSERT' then to_jsonb(old) end)
  returning id into change_id;
  -- The table's oid first, so a backend with no subscriber on it skips the fetch.
  perform pg_notify('realtime_changes', tg_relid::text || ':' || change_id::text);
  return null;
end
$$;
revoke execute on function realtime.capture_change() from public, anon, authenticated, service_role;

-- Puts the capture trigger on a table once; a concurrent backend doing the same is no error.
create or replace function realtime.watch(rel regclass)
  returns void
  language plpgsql
  set search_path = ''
  as $$
begin
  if not exists (select from pg_catalog.pg_trigger
                 where tgrelid = rel and tgname = 'realtime_capture_change') then
    execute format('create trigger realtime_capture_change after insert or update or delete on %s '
                   'for each row execute function realtime.capture_change()', rel);
  end if;
exception when duplicate_object then
  null;
end
$$;
revoke execute on function realtime.watch(regclass) from public, anon, authenticated, service_role;

-- What a subscription to a table needs to know, or an error naming what is wrong: the table
-- (in schema public), its primary key, the type of every filtered column, and whether the
-- subscriber's role may select from it at all.
create or replace function realtime.describe_table(table_name text, filter_columns text[], subscriber_role text)
  returns jsonb
  language plpgsql
  stable
  set search_path = ''
  as $$
declare
  rel regclass := to_regclass(format('public.%I', table_name));
  missing text;
begin
  if rel is null then
    return jsonb_build_object('error', format('table public.%s does not exist', table_name));
  end if;
  if not exists (select from pg_catalog.pg_index where indrelid = rel and indisprimary) then
    return jsonb_build_object('error', format('table public.%s has no primary key', table_name));
  end if;
  select c into missing from unnest(filter_columns) c
  where not exists (select from pg_catalog.pg_attribute a
                    where a.attrelid = rel and a.attname = c and a.attnum > 0 and not a.attisdropped)
  limit 1;
  if missing is not null then
    return jsonb_build_object('error', format('column %s does not exist on table public.%s', missing, table_name));
  end if;
  if not pg_catalog.has_table_privilege(subscriber_role, rel, 'select') then
    return jsonb_build_object('error', format('role %s may not select from public.%s', subscriber_role, table_name));
  end if;
  return jsonb_build_object('oid', rel::oid);
end
$$;
revoke execute on function realtime.describe_table(text, text[], text) from public, anon, authenticated, service_role;

-- The SQL condition of one filter on the row r: {column, op, negated, values}. Values are
-- quoted literals, so PostgreSQL converts them to the column's type.
create or replace function realtime.filter_condition(filter jsonb)
  returns text
  language plpgsql
  immutable
  set search_path = ''
  as $$
declare
  col text := format('r.%I', filter->>'column');
  first_value text := filter->'values'->>0;
  condition text;
begin
  condition := case filter->>'op'
    when 'eq' then format('%s = %L', col, first_value)
    when 'neq' then format('%s <> %L', col, first_value)
    when 'lt' then format('%s < %L', col, first_value)
    when 'lte' then format('%s <= %L', col, first_value)
    when 'gt' then format('%s > %L', col, first_value)
    when 'gte' then format('%s >= %L', col, first_value)
    when 'like' then format('%s::text like %L', col, first_value)
    when 'ilike' then format('%s::text ilike %L', col, first_value)
    when 'match' then format('%s::text ~ %L', col, first_value)
    when 'imatch' then format('%s::text ~* %L', col, first_value)
    when 'isdistinct' then format('%s is distinct from %L', col, first_value)
    when 'is' then format('%s is %s', col,
                          case lower(first_value) when 'null' then 'null' when 'true' then 'true'
                                                  when 'false' then 'false' else 'unknown' end)
    when 'in' then format('%s in (%s)', col,
                          (select string_agg(quote_nullable(v), ', ') from jsonb_array_elements_text(filter->'values') v))
  end;
  if condition is null then
    raise exception 'unsupported filter operator %', filter->>'op' using errcode = '22023';
  end if;
  if (filter->>'negated')::boolean then
    condition := format('not (%s)', condition);
  end if;
  return format('coalesce(%s, false)', condition);
end
$$;
revoke execute on function realtime.filter_condition(jsonb) from public, anon, authenticated, service_role;

-- Which of the given subscribers may receive change change_id. callers is
--   [{"role": …, "claims": {…}, "subscriptions": [{"id": 7, "filters": [{column, op, negated, values}]}]}]
-- A subscription passes when every filter holds on the row (the new row, or the old one for a
-- delete) and its caller can read the row: the row is selected by its primary key as the
-- caller's role with the caller's claims, so the table's policies decide. A deleted row is put
-- back inside a subtransaction that is rolled back, so the policies can be asked about it too.
-- Runs as the server's own role and switches role per caller; the settings it makes are local
-- to this function (it has a SET clause), so the caller's transaction gets its role back.
create or replace function realtime.visible_subscribers(change_id bigint, callers jsonb)
  returns bigint[]
  language plpgsql
  set search_path = ''
  as $$
declare
  change realtime.changes;
  rel regclass;
  image jsonb;
  key_match text;
  column_list text;
  caller jsonb;
  subscription jsonb;
  passing bigint[];
  candidates jsonb := '[]';
  allowed bigint[] := '{}';
  matches boolean;
begin
  select * into change from realtime.changes where id = change_id;
  if not found then
    return allowed;
  end if;
  rel := change.table_oid::regclass;
  image := case when change.kind = 'DELETE' then change.old_record else change.record end;

  -- Filters first, as the server's role: they are no question of rights.
  for caller in select * from jsonb_array_elements(callers) loop
    passing := '{}';
    for subscription in select * from jsonb_array_elements(caller->'subscriptions') loop
      execute format('select %s from jsonb_populate_record(null::%s, $1) r',
                     coalesce((select string_agg(realtime.filter_condition(f), ' and ')
                               from jsonb_array_elements(subscription->'filters') f), 'true'),
                     rel)
        into matches using image;
      if matches then
        passing := passing || (subscription->>'id')::bigint;
      end if;
    end loop;
    if cardinality(passing) > 0 then
      candidates := candidates || jsonb_build_array(jsonb_build_object(
        'role', caller->>'role', 'claims', caller->'claims', 'ids', to_jsonb(passing)));
    end if;
  end loop;
  if jsonb_array_length(candidates) = 0 then
    return allowed;
  end if;

  select string_agg(format('t.%1$I is not distinct from r.%1$I', a.attname), ' and ')
    into key_match
  from pg_catalog.pg_index i
  join pg_catalog.pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey)
  where i.indrelid = rel and i.indisprimary;

  execute format('select exists (select from %s t, jsonb_populate_record(null::%s, $1) r where %s)',
                 rel, rel, key_match)
    into matches using image;

  if matches then
    allowed := realtime.readers(rel, key_match, image, candidates);
  else
    -- The row is gone (a delete, or a later change): put its image back for the question only.
    select string_agg(format('%I', attname), ', ' order by attnum) into column_list
    from pg_catalog.pg_attribute
    where attrelid = rel and attnum > 0 and not attisdropped and attgenerated = '';
    begin
      begin
        -- Where the server's role may, no triggers or foreign-key checks run for the copy.
        perform set_config('session_replication_role', 'replica', true);
      exception when insufficient_privilege then
        null;
      end;
      execute format('insert into %1$s (%2$s) overriding system value select %2$s from jsonb_populate_record(null::%1$s, $1)',
                     rel, column_list)
        using image;
      allowed := realtime.readers(rel, key_match, image, candidates);
      raise exception using errcode = 'RTCHK', message = 'undo the copy';
    exception
      when sqlstate 'RTCHK' then
        null;
      when others then
        -- The image cannot be put back (a conflicting new row, a failing constraint): only
        -- callers that pass every policy anyway get it.
        allowed := (select coalesce(array_agg(id), '{}')
                    from jsonb_array_elements(candidates) c, jsonb_array_elements_text(c->'ids') id_text,
                         lateral (select id_text::bigint as id) ids
                    where c->>'role' = 'service_role');
    end;
  end if;
  return allowed;
end
$$;
revoke execute on function realtime.visible_subscribers(bigint, jsonb) from public, anon, authenticated, service_role;

-- The candidates' subscriptions whose caller can select the row, asked as each caller.
create or replace function realtime.readers(rel regclass, key_match text, image jsonb, candidates jsonb)
  returns bigint[]
  language plpgsql
  set search_path = ''
  as $$
declare
  candidate jsonb;
  readable boolean;
  allowed bigint[] := '{}';
begin
  for candidate in select * from jsonb_array_elements(candidates) loop
    perform set_config('role', candidate->>'role', true);
    perform set_config('request.jwt.claims', (candidate->'claims')::text, true);
    perform set_config('request.jwt.claim.sub', coalesce(candidate->'claims'->>'sub', ''), true);
    perform set_config('request.jwt.claim.role', candidate->>'role', true);
    execute format('select exists (select from %s t, jsonb_populate_record(null::%s, $1) r where %s)',
                   rel, rel, key_match)
      into readable using image;
    perform set_config('role', 'none', true);
    if readable then
      allowed := allowed || (select array_agg(id::bigint) from jsonb_array_elements_text(candidate->'ids') id);
    end if;
  end loop;
  return allowed;
end
$$;
revoke execute on function realtime.readers(regclass, text, jsonb, jsonb) from public, anon, authenticated, service_role;
