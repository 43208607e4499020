-- The shot list's versions in full: the frozen copy a saved version keeps, the one insert-or-get
-- of the working version, saving the working version and restoring a saved one as single
-- database calls. Also the links of scenes and shots into the parsed screenplay.
--
-- What deleting does: a deleted scene leaves its shots in the shot list without a scene
-- ("Unassigned", kept by 0080's foreign key); a deleted shot takes its cast links, script links
-- and custom-field values with it; a deleted screenplay scene only clears the links to it.

alter table public.shotlist_versions
  add column snapshot_data jsonb not null default '{}'::jsonb
    check (pg_catalog.jsonb_typeof(snapshot_data) = 'object');

alter table public.scenes
  add constraint scenes_script_scene_id_fkey foreign key (script_scene_id)
    references public.script_scenes (id) on delete set null not valid;
alter table public.shots
  add constraint shots_scene_id_fkey foreign key (scene_id)
    references public.script_scenes (id) on delete set null not valid;
-- The name by which readers embed a shot's scene.
alter table public.shots rename constraint shots_project_id_shotlist_scene_id_fkey to shots_shotlist_scene_id_fkey;

-- The frozen copy of a project's working shot list: every scene, every shot of the version.
create function reelmark_private.shotlist_snapshot(p_project_id uuid, p_version_id uuid) returns jsonb
language sql
stable
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'scenes', coalesce((select pg_catalog.jsonb_agg(pg_catalog.to_jsonb(s) order by s.position)
                        from public.scenes s where s.project_id = p_project_id), '[]'::jsonb),
    'shots', coalesce((select pg_catalog.jsonb_agg(pg_catalog.to_jsonb(t) - 'id_text' order by t.position)
                       from public.shots t where t.project_id = p_project_id and t.version_id = p_version_id), '[]'::jsonb),
    'saved_at', pg_catalog.to_char(pg_catalog.now() at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'));
$$;

-- The project's working version; the first caller with edit rights makes it. Two first visits at
-- once get the same row: the unique partial index of 0080 lets only one insert win.
create function public.ensure_shotlist_version(p_project_id uuid) returns public.shotlist_versions
language plpgsql
volatile
security invoker
set search_path = ''
as $$
declare
  v_row public.shotlist_versions;
begin
  select v.* into v_row from public.shotlist_versions v where v.project_id = p_project_id and v.is_active;
  if found then
    return v_row;
  end if;
  if not public.can_edit_page(p_project_id, 'shotlist') then
    raise exception 'permission denied: only editors of the shot list start its version' using errcode = '42501';
  end if;
  insert into public.shotlist_versions (project_id, is_active, snapshot_data)
  values (p_project_id, true, '{}'::jsonb)
  on conflict (project_id) where is_active do nothing
  returning * into v_row;
  if v_row.id is null then
    select v.* into v_row from public.shotlist_versions v where v.project_id = p_project_id and v.is_active;
  end if;
  return v_row;
end
$$;

-- Saves the working version's scenes and shots as an inactive version. Save and restore run as the
-- owner after checking the caller's edit rights, so the frozen copy holds every row of the project.
create function public.save_shotlist_version(p_project_id uuid, p_label text default null) returns public.shotlist_versions
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_active uuid;
  v_row public.shotlist_versions;
begin
  if not public.can_edit_page(p_project_id, 'shotlist') then
    raise exception 'permission denied: only editors of the shot list save versions' using errcode = '42501';
  end if;
  select v.id into v_active from public.shotlist_versions v where v.project_id = p_project_id and v.is_active;
  if v_active is null then
    raise exception 'No active version to snapshot' using errcode = 'P0002';
  end if;
  insert into public.shotlist_versions (project_id, is_active, label, snapshot_data)
  values (p_project_id, false, nullif(pg_catalog.btrim(coalesce(p_label, '')), ''),
          reelmark_private.shotlist_snapshot(p_project_id, v_active))
  returning * into v_row;
  return v_row;
end
$$;

-- Puts a saved version's shots back into the working version, in one transaction. The working
-- version is first saved as "Before restore", so a restore can itself be undone. Shots whose
-- scene or screenplay scene is gone come back without it and are counted as moved; shots made
-- after the snapshot leave. Scenes are never restored.
create function public.restore_shotlist_version(p_version_id uuid) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_version public.shotlist_versions;
  v_target uuid;
  v_backup uuid;
  v_moved integer;
begin
  select v.* into v_version from public.shotlist_versions v where v.id = p_version_id;
  if not found or not public.can_view_page(v_version.project_id, 'shotlist') then
    raise exception 'This version does not exist.' using errcode = 'P0002';
  end if;
  if not public.can_edit_page(v_version.project_id, 'shotlist') then
    raise exception 'permission denied: only editors of the shot list restore versions' using errcode = '42501';
  end if;
  if pg_catalog.jsonb_typeof(v_version.snapshot_data -> 'shots') is distinct from 'array'
     or pg_catalog.jsonb_array_length(v_version.snapshot_data -> 'shots') = 0 then
    raise exception 'This version has no saved shots to restore.' using errcode = '22023';
  end if;
  -- One restore or save of a project at a time.
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('shotlist:' || v_version.project_id::text, 0));

  select v.id into v_target from public.shotlist_versions v where v.project_id = v_version.project_id and v.is_active;
  if v_target is null then
    update public.shotlist_versions set is_active = false where project_id = v_version.project_id and is_active;
    update public.shotlist_versions set is_active = true where id = v_version.id;
    v_target := v_version.id;
  elsif v_target <> v_version.id then
    insert into public.shotlist_versions (project_id, is_active, label, snapshot_data)
    values (v_version.project_id, false, 'Before restore', reelmark_private.shotlist_snapshot(v_version.project_id, v_target))
    returning id into v_backup;
  end if;

  select pg_catalog.count(*) into v_moved
  from pg_catalog.jsonb_populate_recordset(null::public.shots, v_version.snapshot_data -> 'shots') r
  where r.id is not null
    and ((r.shotlist_scene_id is not null
          and not exists (select 1 from public.scenes s where s.id = r.shotlist_scene_id and s.project_id = v_version.project_id))
      or (r.scene_id is not null and not exists (select 1 from public.script_scenes c where c.id = r.scene_id)));

  insert into public.shots as t (id, project_id, version_id, shotlist_scene_id, scene_id, shot_number, type, angle,
                                 movement, camera, lens, frame_rate, aspect_ratio, sound, vfx, description, notes,
                                 duration, cast_members, status, completed_at, storyboard_url, storyboard_snapshot,
                                 position, created_at)
  select r.id, v_version.project_id, v_target,
         (select s.id from public.scenes s where s.id = r.shotlist_scene_id and s.project_id = v_version.project_id),
         (select c.id from public.script_scenes c where c.id = r.scene_id), r.shot_number,
         coalesce(r.type, 'Close Up'), coalesce(r.angle, 'Eye level'), coalesce(r.movement, 'Static'),
         r.camera, r.lens, r.frame_rate, r.aspect_ratio, coalesce(r.sound, false), coalesce(r.vfx, false),
         r.description, r.notes, r.duration, r.cast_members, coalesce(r.status, 'planned'), r.completed_at,
         r.storyboard_url, r.storyboard_snapshot, coalesce(r.position, 0), coalesce(r.created_at, pg_catalog.now())
  from pg_catalog.jsonb_populate_recordset(null::public.shots, v_version.snapshot_data -> 'shots') r
  where r.id is not null
  on conflict (id) do update
    set version_id = excluded.version_id, shotlist_scene_id = excluded.shotlist_scene_id,
        scene_id = excluded.scene_id, shot_number = excluded.shot_number, type = excluded.type,
        angle = excluded.angle, movement = excluded.movement, camera = excluded.camera, lens = excluded.lens,
        frame_rate = excluded.frame_rate, aspect_ratio = excluded.aspect_ratio, sound = excluded.sound,
        vfx = excluded.vfx, description = excluded.description, notes = excluded.notes,
        duration = excluded.duration, cast_members = excluded.cast_members, status = excluded.status,
        completed_at = excluded.completed_at, storyboard_url = excluded.storyboard_url,
        storyboard_snapshot = excluded.storyboard_snapshot, position = excluded.position
    where t.project_id = excluded.project_id;

  delete from public.shots t
  where t.project_id = v_version.project_id and t.version_id = v_target
    and t.id not in (select r.id from pg_catalog.jsonb_populate_recordset(null::public.shots, v_version.snapshot_data -> 'shots') r
                     where r.id is not null);

  return pg_catalog.jsonb_build_object('moved', v_moved, 'before_restore_version_id', v_backup, 'version_id', v_target);
end
$$;

revoke execute on function reelmark_private.shotlist_snapshot(uuid, uuid) from public;
revoke execute on function public.ensure_shotlist_version(uuid), public.save_shotlist_version(uuid, text),
  public.restore_shotlist_version(uuid) from public, anon;
grant execute on function public.ensure_shotlist_version(uuid), public.save_shotlist_version(uuid, text),
  public.restore_shotlist_version(uuid) to authenticated, service_role;
