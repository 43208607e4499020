-- Shots created from a canvas card. The number the card proposed is checked again under a lock
-- on the scene, so two people adding a shot to one scene at the same moment never get the same
-- number: a number already taken in the scene gives way to the next free one in the project's
-- numbering style, and the row is inserted in the same transaction.
create function public.create_canvas_shot(
  p_project_id uuid,
  p_scene_id uuid,
  p_shot_number text,
  p_type text,
  p_status text default 'planned',
  p_description text default null,
  p_lens text default null,
  p_camera text default null,
  p_movement text default null,
  p_angle text default null,
  p_notes text default null,
  p_storyboard_url text default null
) returns table (id uuid, shot_number text)
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_style text;
  v_version uuid;
  v_scene_index integer;
  v_project_count integer;
  v_used text[];
  v_number text := pg_catalog.btrim(coalesce(p_shot_number, ''));
  v_position double precision;
  v_id uuid;
  i integer;
begin
  if not public.can_edit_page(p_project_id, 'shotlist') then
    raise exception 'permission denied: only editors of the shot list add shots' using errcode = '42501';
  end if;
  if pg_catalog.btrim(coalesce(p_type, '')) = '' then
    raise exception 'Shot type is required.' using errcode = '22023';
  end if;
  select v.id into v_version from public.shotlist_versions v where v.project_id = p_project_id and v.is_active limit 1;
  if v_version is null then
    raise exception 'No active shotlist version. Create one in the Shotlist page first.' using errcode = 'P0002';
  end if;
  -- Locking the scene row serialises every canvas insert into this scene.
  perform 1 from public.scenes s where s.id = p_scene_id and s.project_id = p_project_id for update;
  if not found then
    raise exception 'scene % is not a scene of this project', p_scene_id using errcode = '23503';
  end if;

  select coalesce(p.shot_numbering_style, 'usa') into v_style from public.projects p where p.id = p_project_id;
  select o.scene_index into v_scene_index from (
    select s.id, (pg_catalog.row_number() over (order by s.position, s.id) - 1)::integer as scene_index
    from public.scenes s where s.project_id = p_project_id
  ) o where o.id = p_scene_id;
  select coalesce(pg_catalog.array_agg(t.shot_number), '{}'), pg_catalog.max(t.position)
    into v_used, v_position
    from public.shots t
    where t.shotlist_scene_id = p_scene_id and t.version_id = v_version;
  select pg_catalog.count(*)::integer into v_project_count
    from public.shots t where t.project_id = p_project_id and t.version_id = v_version;

  if v_number = '' or v_number = any (v_used) then
    v_number := null;
    for i in 0..999 loop
      v_number := reelmark_private.format_shot_number(v_style, v_scene_index, i, v_project_count + i);
      exit when not (v_number = any (v_used));
      v_number := null;
    end loop;
    if v_number is null then
      v_number := reelmark_private.format_shot_number(v_style, v_scene_index, pg_catalog.cardinality(v_used), v_project_count);
    end if;
  end if;

  insert into public.shots (project_id, shotlist_scene_id, version_id, shot_number, type, status, description, lens, camera,
                            movement, angle, notes, storyboard_url, position)
  values (p_project_id, p_scene_id, v_version, v_number, pg_catalog.btrim(p_type), coalesce(nullif(p_status, ''), 'planned'),
          nullif(pg_catalog.btrim(coalesce(p_description, '')), ''), nullif(pg_catalog.btrim(coalesce(p_lens, '')), ''),
          nullif(pg_catalog.btrim(coalesce(p_camera, '')), ''), nullif(pg_catalog.btrim(coalesce(p_movement, '')), ''),
          nullif(pg_catalog.btrim(coalesce(p_angle, '')), ''), nullif(p_notes, ''), nullif(p_storyboard_url, ''),
          coalesce(v_position, 0) + 1000)
  returning shots.id into v_id;
  return query select v_id, v_number;
end
$$;
revoke execute on function public.create_canvas_shot(uuid, uuid, text, text, text, text, text, text, text, text, text, text) from public, anon;
grant execute on function public.create_canvas_shot(uuid, uuid, text, text, text, text, text, text, text, text, text, text) to authenticated, service_role;
