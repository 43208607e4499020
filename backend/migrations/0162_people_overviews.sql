-- The people page's lists: each cast or crew member with the number of shoot days they are on
-- (and, for cast, the number of shots they appear in) as one object per member, read with the
-- caller's own rights.

-- A cast member is on a day when a shot of the day features them or they were called by hand,
-- unless they were taken off that day.
create function public.get_cast_overview(p_project_id uuid)
returns setof jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  select pg_catalog.to_jsonb(c) || pg_catalog.jsonb_build_object(
    'shoot_day_count', (select pg_catalog.count(*) from (
       select d.shoot_day_id from public.shoot_day_shots d
       join public.shot_cast_links l on l.shot_id = d.shot_id and l.cast_id = c.id
       union
       select sc.shoot_day_id from public.shoot_day_cast sc where sc.cast_id = c.id and not sc.is_removed
       except
       select sc.shoot_day_id from public.shoot_day_cast sc where sc.cast_id = c.id and sc.is_removed
     ) as days),
    'shot_count', (select pg_catalog.count(*) from public.shot_cast_links l where l.cast_id = c.id))
  from public.project_cast c
  where c.project_id = p_project_id
  order by c.character_name;
$$;

-- A crew member is on a day when they answered available or tentative or were called by hand,
-- unless they were taken off that day.
create function public.get_crew_overview(p_project_id uuid)
returns setof jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  select pg_catalog.to_jsonb(c) || pg_catalog.jsonb_build_object(
    'shoot_day_count', (select pg_catalog.count(*) from (
       select a.shoot_day_id from public.crew_availability a
       where a.crew_id = c.id and a.status in ('available', 'tentative')
       union
       select sc.shoot_day_id from public.shoot_day_crew sc where sc.crew_id = c.id and not sc.is_removed
       except
       select sc.shoot_day_id from public.shoot_day_crew sc where sc.crew_id = c.id and sc.is_removed
     ) as days))
  from public.project_crew c
  where c.project_id = p_project_id
  order by c.name;
$$;

revoke execute on function public.get_cast_overview(uuid), public.get_crew_overview(uuid) from public, anon;
grant execute on function public.get_cast_overview(uuid), public.get_crew_overview(uuid) to authenticated, service_role;
