-- The shot list's scenes with the numbers of their screenplay scenes, in one statement.
--
-- Read through the table API with the screenplay scene embedded, every scene row asked the
-- screenplay's access function twice (the two policies of script_scenes), which cost about a
-- millisecond a row: 180 scenes took longer than all the project's 1,200 shots. Here the
-- caller's right to the shot list is asked once, and the right to each linked screenplay once
-- per screenplay; a number whose screenplay the caller cannot read is left out, as the
-- screenplay's own policies leave it out of the embedded read.

create function public.shotlist_scenes(p_project_id uuid) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  with linked as (
    select sc.id as scene_id, ss.script_id, ss.scene_number
    from public.scenes sc
    join public.script_scenes ss on ss.id = sc.script_scene_id
    where sc.project_id = p_project_id
  ),
  -- Materialized apart, so the access function runs once per screenplay, not once per scene.
  linked_scripts as materialized (
    select distinct script_id from linked
  ),
  readable_scripts as materialized (
    select script_id from linked_scripts where public.script_access(script_id) in ('view', 'edit')
  )
  select coalesce(pg_catalog.jsonb_agg(
           pg_catalog.to_jsonb(sc) || pg_catalog.jsonb_build_object(
             'script_scene',
             case when r.script_id is null then null
                  else pg_catalog.jsonb_build_object('scene_number', l.scene_number) end)
           order by sc.position), '[]'::jsonb)
  from public.scenes sc
  left join linked l on l.scene_id = sc.id
  left join readable_scripts r on r.script_id = l.script_id
  where sc.project_id = p_project_id
    and (select public.page_level(p_project_id, 'shotlist')) in ('view', 'edit');
$$;
comment on function public.shotlist_scenes(uuid) is
  'A project''s scenes in order, each with script_scene {scene_number} of its linked screenplay scene when the caller may read that screenplay; [] for a caller who may not read the shot list.';
revoke execute on function public.shotlist_scenes(uuid) from public, anon;
grant execute on function public.shotlist_scenes(uuid) to authenticated, service_role;
