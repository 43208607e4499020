-- Row changes checked in batches, and kept until every backend has delivered them.
--
-- A backend now asks realtime.visible_changes once per batch of changes and table: the filters
-- of every subscription are evaluated on all the batch's rows in one statement, and the rows
-- are read as each distinct caller in one statement per caller, so the table's policies still
-- decide who gets what.
--
-- Clean-up follows the slowest live backend instead of a fixed age. Each change remembers the
-- transaction that wrote it. Every few seconds a backend sends itself a fence on
-- "realtime_changes" carrying the oldest transaction still running; notifications arrive in
-- commit order, so once the backend has delivered everything up to its fence, it has seen every
-- change of the transactions older than that, and it records that horizon in
-- realtime.feed_positions. Changes behind the lowest horizon of the backends that reported
-- recently are removed.

alter table realtime.changes add column if not exists xact xid8 not null default pg_current_xact_id();
create index if not exists changes_xact on realtime.changes (xact);

-- Where each backend's delivery stands. Unlogged like the changes it guards.
create unlogged table if not exists realtime.feed_positions (
  instance text primary key,
  -- Every change written by a transaction older than this has been delivered by the backend.
  delivered_before xid8 not null,
  seen_at timestamptz not null default now()
);
revoke all on realtime.feed_positions from public, anon, authenticated, service_role;

-- The per-change check is replaced by the batched one below.
drop function if exists realtime.visible_subscribers(bigint, jsonb);
drop function if exists realtime.readers(regclass, text, jsonb, jsonb);

-- The changes among images ([{id, image}]) whose row the caller ({role, claims}) can select: the
-- row is looked up by its primary key as the caller's role with the caller's claims. The role is
-- switched back before returning.
create or replace function realtime.readable_changes(rel regclass, key_match text, images jsonb, caller jsonb)
  returns bigint[]
  language plpgsql
  set search_path = ''
  -- Compiling these short statements would take longer than running them.
  set jit = off
  as $$
declare
  readable bigint[];
begin
  if images is null or jsonb_array_length(images) = 0 then
    return '{}';
  end if;
  perform set_config('role', caller->>'role', true);
  perform set_config('request.jwt.claims', (caller->'claims')::text, true);
  perform set_config('request.jwt.claim.sub', coalesce(caller->'claims'->>'sub', ''), true);
  perform set_config('request.jwt.claim.role', caller->>'role', true);
  execute format('select coalesce(array_agg((rt_change->>''id'')::bigint), ''{}'') '
                 'from pg_catalog.jsonb_array_elements($1) rt_change '
                 'cross join lateral pg_catalog.jsonb_populate_record(null::%1$s, rt_change->''image'') r '
                 'where exists (select from %1$s t where %2$s)',
                 rel, key_match)
    into readable using images;
  perform set_config('role', 'none', true);
  return readable;
end
$$;
revoke execute on function realtime.readable_changes(regclass, text, jsonb, jsonb) from public, anon, authenticated, service_role;

-- The entries of images ([{id, …}]) with the given ids.
create or replace function realtime.images_of(images jsonb, ids bigint[])
  returns jsonb
  language sql
  immutable
  set search_path = ''
  as $$
  select coalesce(pg_catalog.jsonb_agg(i.image), '[]')
  from pg_catalog.jsonb_array_elements(images) i(image)
  join pg_catalog.unnest(ids) w(id) on w.id = (i.image->>'id')::bigint
$$;
revoke execute on function realtime.images_of(jsonb, bigint[]) from public, anon, authenticated, service_role;

-- Which subscriptions may receive which of the given changes of one table. callers is
--   [{"role": …, "claims": {…}, "subscriptions": [{"id": 7, "event": "*", "filters": [{column, op, negated, values}]}]}]
-- A subscription passes a change when its event matches, every filter holds on the row (the new
-- row, or the old one for a delete) and its caller can read the row: the row is selected by its
-- primary key as the caller, so the table's policies decide. A row that is gone (a delete, or a
-- later change) is put back inside a subtransaction that is rolled back, so the policies can be
-- asked about it too; changes of one row that is gone are put back one round at a time. Returns
-- one row per change that some subscription passes. Sets of ids are kept as jsonb objects and
-- arrays keyed by caller and test, so every step is a hash or a scan, never a product.
create or replace function realtime.visible_changes(rel regclass, change_ids bigint[], callers jsonb)
  returns table (change_id bigint, subscription_ids bigint[])
  language plpgsql
  set search_path = ''
  set jit = off
  as $$
declare
  images jsonb;             -- [{id, kind, image}]
  subscriptions jsonb;      -- [{caller, id, test}]
  test_values text;         -- "(1, <condition>), (2, <condition>)"
  test_changes jsonb;       -- {"<test>": [change ids passing it]}
  candidates jsonb;         -- {"<caller>": [change ids passing one of its tests]}
  readable jsonb := '{}';   -- {"<caller>": [change ids it may read]}
  key_match text;
  key_of text;
  column_list text;
  source_list text;
  present bigint[];
  gone jsonb;               -- [{id, image, round}]
  rounds int;
  round_ids bigint[];
  put_back_failed boolean;
  single bigint;
  caller_no text;
  caller jsonb;
  ids bigint[];
  asked_ids bigint[];
  asked_images jsonb;
begin
  select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'id', c.id, 'kind', c.kind,
           'image', case when c.kind = 'DELETE' then c.old_record else c.record end) order by c.id)
    into images
  from realtime.changes c
  where c.id = any(change_ids) and c.table_oid = rel::oid;
  if images is null then
    return;
  end if;

  -- Filters first, as the server's role: they are no question of rights. Each distinct test
  -- (event and filters) is one column of one statement over all the rows.
  with listed as (
    select c.pos::text as caller_no, (s->>'id')::bigint as id,
           coalesce(nullif(pg_catalog.concat_ws(' and ',
             case when coalesce(s->>'event', '*') <> '*' then pg_catalog.format('rt_change->>''kind'' = %L', s->>'event') end,
             (select pg_catalog.string_agg(realtime.filter_condition(f), ' and ')
              from pg_catalog.jsonb_array_elements(s->'filters') f)), ''), 'true') as test
    from pg_catalog.jsonb_array_elements(callers) with ordinality c(caller, pos),
         pg_catalog.jsonb_array_elements(c.caller->'subscriptions') s
  ), tests as (
    select test, (row_number() over (order by test))::text as pos from listed group by test
  )
  select pg_catalog.string_agg(pg_catalog.format('(%s, %s)', t.pos, t.test), ', '),
         (select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('caller', l.caller_no, 'id', l.id, 'test', t2.pos))
          from listed l join tests t2 using (test))
    into test_values, subscriptions
  from tests t;
  if test_values is null then
    return;
  end if;
  execute pg_catalog.format(
    'select coalesce(pg_catalog.jsonb_object_agg(p.pos, p.changes), ''{}'') '
    'from (select t.pos, pg_catalog.jsonb_agg((rt_change->>''id'')::bigint) as changes '
    '      from pg_catalog.jsonb_array_elements($1) rt_change '
    '      cross join lateral pg_catalog.jsonb_populate_record(null::%1$s, rt_change->''image'') r '
    '      cross join lateral (values %2$s) t(pos, ok) where t.ok group by t.pos) p',
    rel, test_values)
    into test_changes using images;

  select coalesce(pg_catalog.jsonb_object_agg(q.caller_no, q.changes) filter (where q.changes is not null), '{}')
    into candidates
  from (select l.caller_no,
               case when cardinality(l.tests) = 1 then test_changes->l.tests[1]
                    else (select pg_catalog.jsonb_agg(distinct ch.value)
                          from pg_catalog.unnest(l.tests) t(test), pg_catalog.jsonb_array_elements(test_changes->t.test) ch(value))
               end as changes
        from (select s->>'caller' as caller_no, pg_catalog.array_agg(distinct s->>'test') as tests
              from pg_catalog.jsonb_array_elements(subscriptions) s group by 1) l) q;
  if candidates = '{}' then
    return;
  end if;

  -- Key columns are never null, so plain equality says the same and can use the key's index.
  select pg_catalog.string_agg(pg_catalog.format('t.%1$I = r.%1$I', a.attname), ' and '),
         pg_catalog.string_agg(pg_catalog.format('rt_change->''image''->%L', a.attname), ', ')
    into key_match, key_of
  from pg_catalog.pg_index i
  join pg_catalog.pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey)
  where i.indrelid = rel and i.indisprimary;

  -- Which candidate rows are still there, and which are gone, numbered in rounds so that no
  -- round puts back two images of one row.
  execute pg_catalog.format(
    'select coalesce(pg_catalog.array_agg(i.id) filter (where i.here), ''{}''), '
    '       coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(''id'', i.id, ''image'', i.image, ''round'', i.round)) filter (where not i.here), ''[]'') '
    'from (select (rt_change->>''id'')::bigint as id, rt_change->''image'' as image, '
    '             exists (select from %1$s t where %2$s) as here, '
    '             row_number() over (partition by pg_catalog.jsonb_build_array(%3$s) order by (rt_change->>''id'')::bigint) as round '
    '      from pg_catalog.jsonb_array_elements($1) rt_change '
    '      cross join lateral pg_catalog.jsonb_populate_record(null::%1$s, rt_change->''image'') r '
    '      where (rt_change->>''id'')::bigint in (select pg_catalog.jsonb_array_elements_text(v)::bigint '
    '                                     from pg_catalog.jsonb_each($2) e(k, v))) i',
    rel, key_match, key_of)
    into present, gone using images, candidates;

  -- Rows that are there, asked once per caller. Callers mostly share their candidates (the
  -- sessions of one user), so the images to ask about are narrowed once per distinct set.
  for caller_no, caller in select c.pos::text, c.caller from pg_catalog.jsonb_array_elements(callers) with ordinality c(caller, pos) loop
    if jsonb_array_length(gone) = 0 then
      ids := array(select pg_catalog.jsonb_array_elements_text(candidates->caller_no)::bigint);
    else
      ids := array(select pg_catalog.jsonb_array_elements_text(candidates->caller_no)::bigint
                   intersect select pg_catalog.unnest(present));
    end if;
    if asked_ids is distinct from ids then
      asked_ids := ids;
      asked_images := realtime.images_of(images, ids);
    end if;
    readable := readable || pg_catalog.jsonb_build_object(caller_no,
      pg_catalog.to_jsonb(realtime.readable_changes(rel, key_match, asked_images, caller)));
  end loop;

  select coalesce(max((g->>'round')::int), 0) into rounds from pg_catalog.jsonb_array_elements(gone) g;
  if rounds > 0 then
    select pg_catalog.string_agg(pg_catalog.format('%I', attname), ', ' order by attnum),
           pg_catalog.string_agg(pg_catalog.format('r.%I', attname), ', ' order by attnum)
      into column_list, source_list
    from pg_catalog.pg_attribute
    where attrelid = rel and attnum > 0 and not attisdropped and attgenerated = '';
  end if;
  for round_no in 1..rounds loop
    round_ids := array(select (g->>'id')::bigint from pg_catalog.jsonb_array_elements(gone) g where (g->>'round')::int = round_no);
    begin
      begin
        -- Where the server's role may, no triggers or foreign-key checks run for the copies.
        perform set_config('session_replication_role', 'replica', true);
      exception when insufficient_privilege then
        null;
      end;
      put_back_failed := false;
      begin
        execute pg_catalog.format(
          'insert into %1$s (%2$s) overriding system value '
          'select %3$s from pg_catalog.jsonb_array_elements($1) rt_copy, '
          'pg_catalog.jsonb_populate_record(null::%1$s, rt_copy->''image'') r where (rt_copy->>''id'')::bigint = any($2)',
          rel, column_list, source_list)
          using gone, round_ids;
      exception when others then
        put_back_failed := true;
      end;
      if put_back_failed then
        -- Some image cannot be put back (a conflicting new row, a failing constraint): each is
        -- tried on its own, and one that still fails goes only to callers that pass every
        -- policy anyway.
        ids := round_ids;
        round_ids := '{}';
        foreach single in array ids loop
          begin
            execute pg_catalog.format(
              'insert into %1$s (%2$s) overriding system value '
              'select %3$s from pg_catalog.jsonb_array_elements($1) rt_copy, '
              'pg_catalog.jsonb_populate_record(null::%1$s, rt_copy->''image'') r where (rt_copy->>''id'')::bigint = $2',
              rel, column_list, source_list)
              using gone, single;
            round_ids := round_ids || single;
          exception when others then
            for caller_no in select c.pos::text from pg_catalog.jsonb_array_elements(callers) with ordinality c(caller, pos)
                             where c.caller->>'role' = 'service_role' loop
              readable := readable || pg_catalog.jsonb_build_object(caller_no,
                coalesce(readable->caller_no, '[]') || pg_catalog.to_jsonb(single));
            end loop;
          end;
        end loop;
      end if;
      for caller_no, caller in select c.pos::text, c.caller from pg_catalog.jsonb_array_elements(callers) with ordinality c(caller, pos) loop
        ids := array(select pg_catalog.jsonb_array_elements_text(candidates->caller_no)::bigint
                     intersect select pg_catalog.unnest(round_ids));
        readable := readable || pg_catalog.jsonb_build_object(caller_no,
          coalesce(readable->caller_no, '[]') ||
          pg_catalog.to_jsonb(realtime.readable_changes(rel, key_match, realtime.images_of(images, ids), caller)));
      end loop;
      raise exception using errcode = 'RTCHK', message = 'undo the copies';
    exception when sqlstate 'RTCHK' then
      null;
    end;
  end loop;

  return query
    select q.change_id, pg_catalog.array_agg(distinct q.subscription_id order by q.subscription_id)
    from (select (s->>'id')::bigint as subscription_id, passed.id::bigint as change_id
          from pg_catalog.jsonb_array_elements(subscriptions) s
          cross join lateral (select pg_catalog.jsonb_array_elements_text(test_changes->(s->>'test')) as id
                              intersect
                              select pg_catalog.jsonb_array_elements_text(readable->(s->>'caller'))) passed) q
    group by q.change_id;
end
$$;
revoke execute on function realtime.visible_changes(regclass, bigint[], jsonb) from public, anon, authenticated, service_role;
