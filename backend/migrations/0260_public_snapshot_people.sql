-- What a public call-sheet or schedule link hands an anonymous visitor is cut down, when it is
-- answered, to what the public page draws. The page stores a published call sheet's whole live
-- data (every project crew member and cast member with their contact fields) and a schedule
-- link's whole export record; a visitor gets only the people on the sheet with the fields the
-- sheet prints, and only the schedule columns the link shares. Stored copies stay as they were,
-- so older versions and links are cut the same way.

-- The object with only the given keys; anything that is not an object gives null.
create function reelmark_private.jsonb_pick(p_value jsonb, p_keys text[]) returns jsonb
language sql
immutable
set search_path = ''
as $$
  select case when pg_catalog.jsonb_typeof(p_value) = 'object' then
    coalesce((select pg_catalog.jsonb_object_agg(e.key, e.value)
              from pg_catalog.jsonb_each(p_value) e where e.key = any (p_keys)), '{}'::jsonb)
  end;
$$;
revoke execute on function reelmark_private.jsonb_pick(jsonb, text[]) from public, anon, authenticated;

-- The elements of a list that are objects, in order; anything that is not a list gives none.
create function reelmark_private.jsonb_objects(p_list jsonb) returns table (value jsonb, ord bigint)
language sql
immutable
set search_path = ''
as $$
  select e.value, e.ord
  from pg_catalog.jsonb_array_elements(case when pg_catalog.jsonb_typeof(p_list) = 'array' then p_list else '[]'::jsonb end)
       with ordinality as e(value, ord)
  where pg_catalog.jsonb_typeof(e.value) = 'object';
$$;
revoke execute on function reelmark_private.jsonb_objects(jsonb) from public, anon, authenticated;

-- Each object of a list with only the given keys, in order.
create function reelmark_private.jsonb_pick_each(p_list jsonb, p_keys text[]) returns jsonb
language sql
immutable
set search_path = ''
as $$
  select coalesce(pg_catalog.jsonb_agg(reelmark_private.jsonb_pick(o.value, p_keys) order by o.ord), '[]'::jsonb)
  from reelmark_private.jsonb_objects(p_list) o;
$$;
revoke execute on function reelmark_private.jsonb_pick_each(jsonb, text[]) from public, anon, authenticated;

-- The named roles that the sheet's masthead ("header") and production block ("production_info")
-- print: per label, the first crew member whose whole trimmed role matches, ignoring case. The
-- same list drives the page's key-staff lines.
create function reelmark_private.callsheet_key_roles() returns table (block text, label text, pattern text)
language sql
immutable
set search_path = ''
as $$
  values
    ('header', 'Client', 'client'),
    ('header', 'Exec Producer', 'executive producer|exec producer|exec\. producer'),
    ('header', 'Producer', 'producer'),
    ('header', 'Director', 'director'),
    ('header', '1st AD', '1st\s*ad|first ad|assistant director'),
    ('header', 'UPM', 'upm|unit production manager|production manager'),
    ('production_info', 'Director', 'director'),
    ('production_info', 'Producer', 'producer|executive producer'),
    ('production_info', '1st AD', '1st\s*ad|assistant director|first ad'),
    ('production_info', 'DP', 'dp|director of photography|cinematographer'),
    ('production_info', 'Production Designer', 'production designer'),
    ('production_info', 'Sound Mixer', 'sound mixer|production sound');
$$;
revoke execute on function reelmark_private.callsheet_key_roles() from public, anon, authenticated;

-- A published call sheet as its public page draws it. A native snapshot keeps its layout and
-- plan; its live data keeps only the cast and crew that its blocks show (the day's roster, else
-- the sheet's own talent calls and included crew, plus the key staff its masthead and production
-- block name), each with the fields printed: a crew member's e-mail only where a shown crew block
-- has its e-mail column on or the production block shows contacts, a phone only where a crew
-- block has its phone column on. Pay, deal, availability and every other field never leave. The
-- page draws a native sheet from its live data alone, so the flat people lists are left out; an
-- older flat snapshot keeps its lists with the fields its view reads, and no live data.
create function reelmark_private.public_callsheet_snapshot(p_snapshot jsonb) returns jsonb
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_live jsonb := p_snapshot -> 'liveData';
  v_meta jsonb;
  v_roster jsonb;
  v_blocks jsonb;
  v_cast_ids text[];
  v_crew_ids text[];
  v_named_ids text[];
  v_contact_ids text[];
  v_crew_email boolean;
  v_crew_phone boolean;
  v_crew jsonb;
  v_cast jsonb;
begin
  if pg_catalog.jsonb_typeof(p_snapshot) is distinct from 'object' then
    return p_snapshot;
  end if;
  -- Native as the page tells it: the format's name, and a layout and live data that are objects
  -- or lists.
  if not coalesce(pg_catalog.jsonb_typeof(p_snapshot -> 'snapshot_format') = 'string'
                  and pg_catalog.starts_with(p_snapshot ->> 'snapshot_format', 'rk-callsheet-v6-native')
                  and pg_catalog.jsonb_typeof(p_snapshot -> 'layout') in ('object', 'array')
                  and pg_catalog.jsonb_typeof(v_live) in ('object', 'array'), false) then
    return (p_snapshot - 'liveData')
      || case when p_snapshot ? 'crew' then pg_catalog.jsonb_build_object('crew', reelmark_private.jsonb_pick_each(
           p_snapshot -> 'crew', array['name', 'role', 'department', 'call_time'])) else '{}'::jsonb end
      || case when p_snapshot ? 'talent' then pg_catalog.jsonb_build_object('talent', reelmark_private.jsonb_pick_each(
           p_snapshot -> 'talent', array['character_name', 'character', 'actor_name', 'name', 'call_time', 'status'])) else '{}'::jsonb end;
  end if;

  if pg_catalog.jsonb_typeof(v_live) <> 'object' then
    v_live := '{}'::jsonb;
  end if;
  v_meta := case when pg_catalog.jsonb_typeof(v_live -> 'meta') = 'object' then v_live -> 'meta' else '{}'::jsonb end;
  v_roster := case when pg_catalog.jsonb_typeof(v_live -> 'currentDayRoster') = 'object' then v_live -> 'currentDayRoster' end;

  -- The blocks a visitor sees: every block of every page that is not hidden.
  select coalesce(pg_catalog.jsonb_agg(b.value), '[]'::jsonb) into v_blocks
  from reelmark_private.jsonb_objects(p_snapshot -> 'layout' -> 'pages') p,
       reelmark_private.jsonb_objects(p.value -> 'blocks') b
  where (b.value -> 'config' -> 'hidden') is distinct from 'true'::jsonb;

  -- Who is on the sheet.
  if v_roster is not null then
    select coalesce(pg_catalog.array_agg(e.value ->> 'castId'), '{}') into v_cast_ids
    from reelmark_private.jsonb_objects(v_roster -> 'cast') e
    where (e.value -> 'removed') is distinct from 'true'::jsonb;
    select coalesce(pg_catalog.array_agg(e.value ->> 'crewId'), '{}') into v_crew_ids
    from reelmark_private.jsonb_objects(v_roster -> 'crew') e
    where (e.value -> 'removed') is distinct from 'true'::jsonb;
  else
    select coalesce(pg_catalog.array_agg(t.value ->> 'castId'), '{}') into v_cast_ids
    from reelmark_private.jsonb_objects(v_meta -> 'talentCalls') t;
    select coalesce(pg_catalog.array_agg(c.value ->> 'id'), '{}') into v_crew_ids
    from reelmark_private.jsonb_objects(v_live -> 'crew') c
    where not exists (select from reelmark_private.jsonb_objects(v_meta -> 'crewOverrides') o
                      where o.value ->> 'crewId' = c.value ->> 'id' and (o.value -> 'included') = 'false'::jsonb);
  end if;

  -- The key staff the shown masthead and production block name; the production block's may
  -- show their e-mail.
  with shown_roles as (
    select r.block, r.label, r.pattern from reelmark_private.callsheet_key_roles() r
    where exists (select from pg_catalog.jsonb_array_elements(v_blocks) b
                  where b.value ->> 'type' = r.block
                    and (r.block <> 'header' or (b.value -> 'config' -> 'sections' -> 'staff') is distinct from 'false'::jsonb))
  ), named as (
    select distinct on (r.block, r.label) r.block, c.value ->> 'id' as id
    from shown_roles r
    join reelmark_private.jsonb_objects(v_live -> 'crew') c
      on coalesce(c.value ->> 'role', '') ~* ('^\s*(?:' || r.pattern || ')\s*$')
    order by r.block, r.label, c.ord
  )
  select coalesce(pg_catalog.array_agg(n.id), '{}'),
         coalesce(pg_catalog.array_agg(n.id) filter (
           where n.block = 'production_info'
             and exists (select from pg_catalog.jsonb_array_elements(v_blocks) b
                         where b.value ->> 'type' = 'production_info'
                           and (b.value -> 'config' -> 'showContact') is distinct from 'false'::jsonb)), '{}')
    into v_named_ids, v_contact_ids
  from named n;

  select coalesce(pg_catalog.bool_or((b.value -> 'config' -> 'columns' -> 'email') = 'true'::jsonb), false),
         coalesce(pg_catalog.bool_or((b.value -> 'config' -> 'columns' -> 'phone') = 'true'::jsonb), false)
    into v_crew_email, v_crew_phone
  from pg_catalog.jsonb_array_elements(v_blocks) b
  where b.value ->> 'type' = 'crew_list';

  select coalesce(pg_catalog.jsonb_agg(
           reelmark_private.jsonb_pick(c.value, array['id', 'name', 'role']
             || case when (v_crew_email and c.value ->> 'id' = any (v_crew_ids)) or c.value ->> 'id' = any (v_contact_ids)
                     then array['email'] else '{}'::text[] end
             || case when v_crew_phone and c.value ->> 'id' = any (v_crew_ids) then array['phone'] else '{}'::text[] end)
           order by c.ord), '[]'::jsonb)
    into v_crew
  from reelmark_private.jsonb_objects(v_live -> 'crew') c
  where c.value ->> 'id' = any (v_crew_ids || v_named_ids);

  select coalesce(pg_catalog.jsonb_agg(reelmark_private.jsonb_pick(c.value, array['id', 'character_name', 'actor_name'])
                                       order by c.ord), '[]'::jsonb)
    into v_cast
  from reelmark_private.jsonb_objects(v_live -> 'cast') c
  where c.value ->> 'id' = any (v_cast_ids);

  v_live := v_live || pg_catalog.jsonb_build_object('crew', v_crew, 'cast', v_cast);
  if v_roster is not null then
    v_live := v_live || pg_catalog.jsonb_build_object('currentDayRoster', pg_catalog.jsonb_build_object(
      'cast', coalesce((select pg_catalog.jsonb_agg(reelmark_private.jsonb_pick(e.value,
                              array['castId', 'actorName', 'characterName', 'callTime', 'removed']) order by e.ord)
                        from reelmark_private.jsonb_objects(v_roster -> 'cast') e
                        where e.value ->> 'castId' = any (v_cast_ids)), '[]'::jsonb),
      'crew', coalesce((select pg_catalog.jsonb_agg(reelmark_private.jsonb_pick(e.value,
                              array['crewId', 'name', 'role', 'callTime', 'removed']) order by e.ord)
                        from reelmark_private.jsonb_objects(v_roster -> 'crew') e
                        where e.value ->> 'crewId' = any (v_crew_ids)), '[]'::jsonb)));
  end if;
  if pg_catalog.jsonb_typeof(v_live -> 'currentDayCastRows') = 'object' then
    v_live := v_live || pg_catalog.jsonb_build_object('currentDayCastRows', coalesce((
      select pg_catalog.jsonb_object_agg(r.key, reelmark_private.jsonb_pick(r.value,
               array['is_removed', 'call_time', 'hmu_time', 'pickup_time', 'status']))
      from pg_catalog.jsonb_each(v_live -> 'currentDayCastRows') r where r.key = any (v_cast_ids)), '{}'::jsonb));
  end if;
  if pg_catalog.jsonb_typeof(v_live -> 'currentDayCrewRows') = 'object' then
    v_live := v_live || pg_catalog.jsonb_build_object('currentDayCrewRows', coalesce((
      select pg_catalog.jsonb_object_agg(r.key, reelmark_private.jsonb_pick(r.value, array['is_removed', 'call_time']))
      from pg_catalog.jsonb_each(v_live -> 'currentDayCrewRows') r where r.key = any (v_crew_ids)), '{}'::jsonb));
  end if;
  return (p_snapshot - 'crew' - 'talent') || pg_catalog.jsonb_build_object('liveData', v_live);
end
$$;
revoke execute on function reelmark_private.public_callsheet_snapshot(jsonb) from public, anon, authenticated;

create or replace function public.get_shared_callsheet(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'snapshot', reelmark_private.public_callsheet_snapshot(v.snapshot),
    'project_title', p.title,
    'callsheet_title', coalesce(v.snapshot ->> 'title', c.title),
    'published_at', v.published_at,
    'version_number', v.version_number)
  from reelmark_private.usable_callsheet_link(p_token) l
  join public.callsheet_versions v on v.id = l.pinned_version_id and v.callsheet_id = l.callsheet_id
  join public.callsheets c on c.id = l.callsheet_id
  join public.projects p on p.id = c.project_id;
$$;

-- A schedule link's export record as its public page draws it: the project's name, the detail
-- level, the brand, the detail columns and each day's timeline. A shot keeps its number, type,
-- description and minutes, and of its fields only the link's detail columns; a compact link
-- shows no shots. Whatever else the record holds stays behind; a key the record lacks stays
-- absent.
create function reelmark_private.public_schedule_snapshot(p_snapshot jsonb) returns jsonb
language sql
immutable
set search_path = ''
as $$
  with settings as (
    select p_snapshot ->> 'detailLevel' = 'detailed' as detailed,
           coalesce((select pg_catalog.array_agg(c.value ->> 'key')
                     from reelmark_private.jsonb_objects(p_snapshot -> 'detailColumns') c), '{}') as columns
  ), shots as (
    select d.ord as day, e.ord as entry,
           pg_catalog.jsonb_agg(
             reelmark_private.jsonb_pick(t.value, array['shotNumber', 'type', 'description', 'durationMinutes'])
             || case when t.value ? 'fields'
                     then pg_catalog.jsonb_build_object('fields', coalesce(reelmark_private.jsonb_pick(t.value -> 'fields', s.columns), '{}'::jsonb))
                     else '{}'::jsonb end
             order by t.ord) as list
    from settings s,
         reelmark_private.jsonb_objects(p_snapshot -> 'days') d,
         reelmark_private.jsonb_objects(d.value -> 'entries') e,
         reelmark_private.jsonb_objects(e.value -> 'shots') t
    where s.detailed
    group by d.ord, e.ord
  ), entries as (
    select d.ord as day,
           pg_catalog.jsonb_agg(
             case when e.value ->> 'kind' = 'strip' then
               reelmark_private.jsonb_pick(e.value, array['kind', 'startTime', 'endTime', 'durationMinutes', 'sceneNumber',
                                                          'sceneNumberDisplay', 'heading', 'setting', 'timeOfDay', 'location',
                                                          'pageEighths', 'shotCount'])
               || case when e.value ? 'shots'
                       then pg_catalog.jsonb_build_object('shots', coalesce((select t.list from shots t where t.day = d.ord and t.entry = e.ord), '[]'::jsonb))
                       else '{}'::jsonb end
             else
               reelmark_private.jsonb_pick(e.value, array['kind', 'startTime', 'endTime', 'durationMinutes', 'label', 'eventKind',
                                                          'color', 'iconId', 'timeLabel'])
             end order by e.ord) as list
    from reelmark_private.jsonb_objects(p_snapshot -> 'days') d,
         reelmark_private.jsonb_objects(d.value -> 'entries') e
    group by d.ord
  )
  select reelmark_private.jsonb_pick(p_snapshot, array['detailLevel'])
    || case when p_snapshot ? 'project'
            then pg_catalog.jsonb_build_object('project', reelmark_private.jsonb_pick(p_snapshot -> 'project', array['name']))
            else '{}'::jsonb end
    || case when p_snapshot ? 'branding'
            then pg_catalog.jsonb_build_object('branding', reelmark_private.jsonb_pick(p_snapshot -> 'branding',
                                                 array['logo_url', 'primary_color', 'font_family', 'name']))
            else '{}'::jsonb end
    || case when p_snapshot ? 'detailColumns'
            then pg_catalog.jsonb_build_object('detailColumns', reelmark_private.jsonb_pick_each(p_snapshot -> 'detailColumns',
                                                 array['key', 'label', 'width']))
            else '{}'::jsonb end
    || case when p_snapshot ? 'days'
            then pg_catalog.jsonb_build_object('days', coalesce((
                   select pg_catalog.jsonb_agg(
                            reelmark_private.jsonb_pick(d.value, array['dayNumber', 'date', 'label', 'callTime', 'wrapTime', 'totalMinutes'])
                            || case when d.value ? 'entries'
                                    then pg_catalog.jsonb_build_object('entries', coalesce((select n.list from entries n where n.day = d.ord), '[]'::jsonb))
                                    else '{}'::jsonb end
                            order by d.ord)
                   from reelmark_private.jsonb_objects(p_snapshot -> 'days') d), '[]'::jsonb))
            else '{}'::jsonb end;
$$;
revoke execute on function reelmark_private.public_schedule_snapshot(jsonb) from public, anon, authenticated;

create or replace function public.get_shared_schedule(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'snapshot', reelmark_private.public_schedule_snapshot(l.snapshot),
    'project_title', p.title,
    'shared_at', l.shared_at,
    'created_at', l.created_at)
  from public.schedule_shares l
  join public.projects p on p.id = l.project_id
  where l.token = p_token and l.is_active and l.revoked_at is null
    and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
