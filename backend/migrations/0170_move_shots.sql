-- Moving several shots at once (a drag of a selection on the shot board or in the Gantt view) as
-- one call: the changed days' shot orders are written together, a day that receives a shot gets a
-- strip for its scene, and a day a shot was moved away from loses the scene's strip once none of
-- the scene's shots is left there, as a single move does.

-- p_columns maps every day the move changes to its new order of shot ids; p_to_day null sends
-- the shots to no day at all.
create function public.move_shots(p_project_id uuid, p_shot_ids uuid[], p_to_day uuid, p_columns jsonb) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_day text;
  v_ids jsonb;
  v_day_id uuid;
  v_shot uuid;
  v_order uuid[];
  v_sources text[];
  v_scenes uuid[];
  v_emptied uuid;
  v_scene uuid;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  if p_shot_ids is null or pg_catalog.cardinality(p_shot_ids) = 0 then
    raise exception 'move_shots needs at least one shot' using errcode = '22023';
  end if;
  if p_columns is null or pg_catalog.jsonb_typeof(p_columns) <> 'object' then
    raise exception 'the day columns must be an object of day ids to shot ids' using errcode = '22023';
  end if;
  if p_to_day is not null and not p_columns ? p_to_day::text then
    raise exception 'the target day % has no column in the move', p_to_day using errcode = '22023';
  end if;
  foreach v_shot in array p_shot_ids loop
    v_scene := reelmark_private.scene_of_shot(p_project_id, v_shot);
    if v_scene is not null and not v_scene = any (coalesce(v_scenes, '{}')) then
      v_scenes := coalesce(v_scenes, '{}') || v_scene;
    end if;
  end loop;

  -- Which day held which of the moved scenes before the move: only those strips may go.
  select pg_catalog.array_agg(distinct d.shoot_day_id::text || ':' || t.shotlist_scene_id::text) into v_sources
  from public.shoot_day_shots d join public.shots t on t.id = d.shot_id
  where d.project_id = p_project_id and d.shot_id = any (p_shot_ids) and t.shotlist_scene_id is not null;

  for v_day, v_ids in select key, value from pg_catalog.jsonb_each(p_columns) loop
    begin
      v_day_id := v_day::uuid;
    exception when invalid_text_representation then
      raise exception 'day column % is not a day id', v_day using errcode = '22023';
    end;
    perform reelmark_private.require_day(p_project_id, v_day_id);
    if pg_catalog.jsonb_typeof(v_ids) <> 'array' then
      raise exception 'the column of day % must be a list of shot ids', v_day_id using errcode = '22023';
    end if;
    begin
      select coalesce(pg_catalog.array_agg(value::uuid order by ordinality), '{}') into v_order
      from pg_catalog.jsonb_array_elements_text(v_ids) with ordinality;
    exception when invalid_text_representation then
      raise exception 'the column of day % holds something that is not a shot id', v_day_id using errcode = '22023';
    end;
    delete from public.shoot_day_shots d
    where d.shoot_day_id = v_day_id and d.shot_id = any (p_shot_ids) and not d.shot_id = any (v_order);
    insert into public.shoot_day_shots (project_id, shoot_day_id, shot_id, position)
    select p_project_id, v_day_id, c.shot_id, (c.ordinality - 1)::double precision
    from pg_catalog.unnest(v_order) with ordinality as c (shot_id, ordinality)
    on conflict (shoot_day_id, shot_id) do update set position = excluded.position;
  end loop;

  if p_to_day is null then
    delete from public.shoot_day_shots d where d.project_id = p_project_id and d.shot_id = any (p_shot_ids);
    return;
  end if;

  foreach v_scene in array coalesce(v_scenes, '{}') loop
    perform reelmark_private.ensure_strip(p_project_id, p_to_day, v_scene);
  end loop;
  for v_emptied in
    with gone as (
      delete from public.shoot_day_scenes s
      where s.project_id = p_project_id and s.shoot_day_id <> p_to_day
        and (s.shoot_day_id::text || ':' || s.scene_id::text) = any (coalesce(v_sources, '{}'))
        and not exists (
          select 1 from public.shoot_day_shots d join public.shots t on t.id = d.shot_id
          where d.shoot_day_id = s.shoot_day_id and t.shotlist_scene_id = s.scene_id)
      returning s.shoot_day_id
    )
    select distinct shoot_day_id from gone
  loop
    perform reelmark_private.compact_day_timeline(v_emptied);
  end loop;
end
$$;

revoke execute on function public.move_shots(uuid, uuid[], uuid, jsonb) from public, anon;
grant execute on function public.move_shots(uuid, uuid[], uuid, jsonb) to authenticated, service_role;
