-- The figures the project overview's widgets show. Every function runs with the caller's rights,
-- so rows the caller may not read count nothing.

-- The project's own screenplay: scripts held by a script document do not count; of the rest the
-- newest with text, else the newest.
create function public.project_canonical_script_id(p_project_id uuid) returns uuid
language sql
stable
security invoker
set search_path = ''
as $$
  select s.id
  from public.scripts s
  where s.project_id = p_project_id
    and s.deleted_at is null
    and not exists (select 1 from public.documents d where d.script_id = s.id)
  order by (pg_catalog.btrim(s.raw_content) <> '') desc, s.updated_at desc, s.id desc
  limit 1
$$;

-- The shots that count as the project's shot list: those of its active version, or every shot
-- while no version is active.
create function public.project_current_shots(p_project_id uuid) returns setof public.shots
language sql
stable
security invoker
set search_path = ''
as $$
  with active as (
    select v.id from public.shotlist_versions v where v.project_id = p_project_id and v.is_active limit 1
  )
  select t.*
  from public.shots t
  where t.project_id = p_project_id
    and (not exists (select 1 from active) or t.version_id = (select id from active))
$$;

create function public.get_shot_completion(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with counts as (
    select pg_catalog.count(*) as total,
           pg_catalog.count(*) filter (where t.status in ('completed', 'done')) as completed
    from public.project_current_shots(p_project_id) t
  )
  select pg_catalog.jsonb_build_object(
    'total_shots', total,
    'completed_shots', completed,
    'completion_percent', case when total = 0 then 0 else pg_catalog.round(completed * 100.0 / total, 1) end)
  from counts
$$;

-- The shots of each scene of the canonical screenplay: linked directly, or through the shot-list
-- scene that stands for it.
create function public.script_scene_shots(p_project_id uuid)
returns table (script_scene_id uuid, scene_number text, heading text, order_index integer, shot_id uuid, status text, duration text)
language sql
stable
security invoker
set search_path = ''
as $$
  select ss.id, ss.scene_number, ss.heading, ss.order_index, t.id, t.status, t.duration
  from public.script_scenes ss
  left join public.project_current_shots(p_project_id) t
    on t.scene_id = ss.id
    or t.shotlist_scene_id in (select sc.id from public.scenes sc where sc.project_id = p_project_id and sc.script_scene_id = ss.id)
  where ss.script_id = public.project_canonical_script_id(p_project_id)
$$;

create function public.get_scene_readiness(p_project_id uuid)
returns table (scene_number text, heading text, shot_count integer, has_duration boolean, is_ready boolean)
language sql
stable
security invoker
set search_path = ''
as $$
  select r.scene_number, r.heading, r.shot_count, r.has_duration, r.shot_count > 0 and r.has_duration
  from (
    select x.scene_number, x.heading, x.order_index,
           pg_catalog.count(x.shot_id)::integer as shot_count,
           coalesce(bool_or(pg_catalog.btrim(coalesce(x.duration, '')) <> ''), false) as has_duration
    from public.script_scene_shots(p_project_id) x
    group by x.script_scene_id, x.scene_number, x.heading, x.order_index
  ) r
  order by r.order_index
$$;

-- Shots completed per shooting day over the last p_days days, days without completions left out.
create function public.get_efficiency_trend(p_project_id uuid, p_days integer default 30)
returns table (day text, completed_count integer)
language sql
stable
security invoker
set search_path = ''
as $$
  select pg_catalog.to_char(e.completed_at, 'YYYY-MM-DD'), pg_catalog.count(*)::integer
  from public.shot_execution_state e
  where e.project_id = p_project_id
    and e.execution_status = 'completed'
    and e.completed_at is not null
    and e.completed_at >= pg_catalog.now() - pg_catalog.make_interval(days => greatest(coalesce(p_days, 30), 1))
  group by 1
  order by 1
$$;

-- Per scene: its shots, those completed, and the completed shots per day they were shot on (all of
-- them count as one day until the set has recorded when they were finished).
create function public.get_scene_velocity(p_project_id uuid)
returns table (scene_number text, shots_completed integer, shots_total integer, velocity numeric)
language sql
stable
security invoker
set search_path = ''
as $$
  with x as (
    select * from public.script_scene_shots(p_project_id)
  ), shot_days as (
    select x.script_scene_id, pg_catalog.count(distinct (e.completed_at)::date) as days
    from x
    join public.shot_execution_state e
      on e.shot_id = x.shot_id and e.project_id = p_project_id and e.execution_status = 'completed' and e.completed_at is not null
    group by x.script_scene_id
  ), scenes as (
    select x.script_scene_id, x.scene_number, x.order_index,
           pg_catalog.count(x.shot_id)::integer as total,
           (pg_catalog.count(x.shot_id) filter (where x.status in ('completed', 'done')))::integer as completed
    from x
    group by x.script_scene_id, x.scene_number, x.order_index
  )
  select r.scene_number, r.completed, r.total,
         pg_catalog.round(r.completed::numeric / greatest(coalesce(d.days, 0), 1), 1)
  from scenes r
  left join shot_days d on d.script_scene_id = r.script_scene_id
  where r.total > 0
  order by r.order_index
$$;

create function public.get_crew_status(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with crew as (
    select coalesce(nullif(pg_catalog.btrim(c.role), ''), 'unassigned') as role, c.status
    from public.project_crew c
    where c.project_id = p_project_id and not c.is_archived
  ), roles as (
    select role, pg_catalog.count(*) as count, pg_catalog.count(*) filter (where status = 'confirmed') as confirmed
    from crew group by role
  )
  select pg_catalog.jsonb_build_object(
    'total', (select pg_catalog.count(*) from crew),
    'confirmed', (select pg_catalog.count(*) from crew where status = 'confirmed'),
    'by_role', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('role', role, 'count', count, 'confirmed', confirmed)
                                                     order by count desc, role)
                         from roles), '[]'::jsonb))
$$;

-- Gear counts as confirmed once it is confirmed or ready to go.
create function public.get_equipment_status(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'total', pg_catalog.count(*),
    'confirmed', pg_catalog.count(*) filter (where e.status in ('confirmed', 'ready')))
  from public.project_equipment e
  where e.project_id = p_project_id
$$;

-- Elements of the canonical screenplay's last parse, and those no shot is linked to.
create function public.get_incomplete_tags(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with blocks as (
    select b.id,
           exists (select 1 from public.shot_script_links l where l.script_block_id = b.id) as linked
    from public.script_blocks b
    where b.script_id = public.project_canonical_script_id(p_project_id)
  ), counts as (
    select pg_catalog.count(*) as total, pg_catalog.count(*) filter (where not linked) as unlinked from blocks
  )
  select pg_catalog.jsonb_build_object(
    'total_blocks', total,
    'unlinked_blocks', unlinked,
    'incomplete_percent', case when total = 0 then 0 else pg_catalog.round(unlinked * 100.0 / total, 1) end)
  from counts
$$;

-- The canonical screenplay at its last parse: title, speaking characters in order of first cue,
-- scenes, elements and an estimate of pages (56 elements a page). Null without a screenplay.
create function public.get_script_snapshot(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with script as (
    select s.id, s.title from public.scripts s where s.id = public.project_canonical_script_id(p_project_id)
  ), cues as (
    select pg_catalog.upper(pg_catalog.btrim(b.character)) as name, pg_catalog.min(b.order_index) as first_at
    from public.script_blocks b
    where b.script_id = (select id from script) and b.type = 'character' and pg_catalog.btrim(coalesce(b.character, '')) <> ''
    group by 1
  ), blocks as (
    select pg_catalog.count(*) as n from public.script_blocks b where b.script_id = (select id from script)
  )
  select pg_catalog.jsonb_build_object(
    'script_title', s.title,
    'characters', coalesce((select pg_catalog.jsonb_agg(name order by first_at) from cues), '[]'::jsonb),
    'scene_count', (select pg_catalog.count(*) from public.script_scenes ss where ss.script_id = s.id),
    'block_count', (select n from blocks),
    'page_est', pg_catalog.round((select n from blocks) / 56.0, 1))
  from script s
$$;

revoke execute on function
  public.project_canonical_script_id(uuid), public.project_current_shots(uuid), public.script_scene_shots(uuid),
  public.get_shot_completion(uuid), public.get_scene_readiness(uuid), public.get_efficiency_trend(uuid, integer),
  public.get_scene_velocity(uuid), public.get_crew_status(uuid), public.get_equipment_status(uuid),
  public.get_incomplete_tags(uuid), public.get_script_snapshot(uuid)
  from public, anon;
grant execute on function
  public.project_canonical_script_id(uuid), public.project_current_shots(uuid), public.script_scene_shots(uuid),
  public.get_shot_completion(uuid), public.get_scene_readiness(uuid), public.get_efficiency_trend(uuid, integer),
  public.get_scene_velocity(uuid), public.get_crew_status(uuid), public.get_equipment_status(uuid),
  public.get_incomplete_tags(uuid), public.get_script_snapshot(uuid)
  to authenticated, service_role;
