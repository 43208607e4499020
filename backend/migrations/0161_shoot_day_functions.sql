-- The day functions: every move of scenes, shots and events between and within shoot days is one
-- call, run as the owner after checking that the caller edits the project's schedule and that every
-- day, scene, shot and event named belongs to that project. Strips and events of a day share one
-- order_index sequence, which every function leaves gap-free (0, 1, 2 ...).

create function reelmark_private.require_schedule_editor(p_project_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if p_project_id is null or not public.can_edit_page(p_project_id, 'schedule') then
    raise exception 'permission denied: only editors of the schedule change shoot days' using errcode = '42501';
  end if;
end
$$;

create function reelmark_private.require_day(p_project_id uuid, p_day_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if not exists (select 1 from public.shoot_days d where d.id = p_day_id and d.project_id = p_project_id) then
    raise exception 'shoot day % is not in this project', p_day_id using errcode = 'P0002';
  end if;
end
$$;

create function reelmark_private.require_scene(p_project_id uuid, p_scene_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if not exists (select 1 from public.scenes s where s.id = p_scene_id and s.project_id = p_project_id) then
    raise exception 'scene % is not in this project', p_scene_id using errcode = 'P0002';
  end if;
end
$$;

-- The shot's scene (null when it has none); refuses a shot of another project.
create function reelmark_private.scene_of_shot(p_project_id uuid, p_shot_id uuid) returns uuid
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_scene uuid;
begin
  select s.shotlist_scene_id into v_scene from public.shots s where s.id = p_shot_id and s.project_id = p_project_id;
  if not found then
    raise exception 'shot % is not in this project', p_shot_id using errcode = 'P0002';
  end if;
  return v_scene;
end
$$;

-- Renumbers a day's strips and events 0, 1, 2 ... keeping their order; at one index a strip
-- comes before an event.
create function reelmark_private.compact_day_timeline(p_day_id uuid) returns void
language sql
volatile
security definer
set search_path = ''
as $$
  with items as (
    select 'scene' as kind, s.scene_id as id, s.order_index, 0 as rank, s.created_at
    from public.shoot_day_scenes s where s.shoot_day_id = p_day_id
    union all
    select 'event', e.id, e.order_index, 1, e.created_at
    from public.shoot_day_events e where e.shoot_day_id = p_day_id
  ),
  ranked as (
    select kind, id, (pg_catalog.row_number() over (order by order_index, rank, created_at, id) - 1)::integer as idx
    from items
  ),
  strips as (
    update public.shoot_day_scenes s set order_index = r.idx
    from ranked r
    where r.kind = 'scene' and s.shoot_day_id = p_day_id and s.scene_id = r.id and s.order_index <> r.idx
    returning 1
  )
  update public.shoot_day_events e set order_index = r.idx
  from ranked r
  where r.kind = 'event' and e.id = r.id and e.order_index <> r.idx;
$$;

create function reelmark_private.next_day_index(p_day_id uuid) returns integer
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(pg_catalog.max(i), -1) + 1 from (
    select s.order_index as i from public.shoot_day_scenes s where s.shoot_day_id = p_day_id
    union all
    select e.order_index from public.shoot_day_events e where e.shoot_day_id = p_day_id
  ) as items;
$$;

-- Moves every item at or after the slot one place on, so a new item can take the slot.
create function reelmark_private.open_day_slot(p_day_id uuid, p_slot integer) returns void
language sql
volatile
security definer
set search_path = ''
as $$
  with strips as (
    update public.shoot_day_scenes s set order_index = s.order_index + 1
    where s.shoot_day_id = p_day_id and s.order_index >= p_slot
    returning 1
  )
  update public.shoot_day_events e set order_index = e.order_index + 1
  where e.shoot_day_id = p_day_id and e.order_index >= p_slot;
$$;

create function reelmark_private.next_shot_position(p_day_id uuid) returns double precision
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(pg_catalog.max(d.position), -1) + 1 from public.shoot_day_shots d where d.shoot_day_id = p_day_id;
$$;

-- A strip for the scene at the end of the day, unless the day has one.
create function reelmark_private.ensure_strip(p_project_id uuid, p_day_id uuid, p_scene_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  if p_scene_id is null
     or exists (select 1 from public.shoot_day_scenes s where s.shoot_day_id = p_day_id and s.scene_id = p_scene_id) then
    return;
  end if;
  perform reelmark_private.compact_day_timeline(p_day_id);
  insert into public.shoot_day_scenes (project_id, shoot_day_id, scene_id, order_index)
  values (p_project_id, p_day_id, p_scene_id, reelmark_private.next_day_index(p_day_id));
end
$$;

-- Puts the scene's strip on the day (at the end) and schedules the scene's shots that are on no day.
create function public.assign_scene_to_day(p_project_id uuid, p_shoot_day_id uuid, p_scene_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_base double precision;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_shoot_day_id);
  perform reelmark_private.require_scene(p_project_id, p_scene_id);
  perform reelmark_private.ensure_strip(p_project_id, p_shoot_day_id, p_scene_id);
  v_base := reelmark_private.next_shot_position(p_shoot_day_id);
  insert into public.shoot_day_shots (project_id, shoot_day_id, shot_id, position)
  select p_project_id, p_shoot_day_id, s.id,
         v_base + pg_catalog.row_number() over (order by s.position, s.created_at, s.id) - 1
  from public.shots s
  where s.project_id = p_project_id and s.shotlist_scene_id = p_scene_id
    and (s.version_id is null
         or s.version_id in (select v.id from public.shotlist_versions v where v.project_id = p_project_id and v.is_active))
    and not exists (select 1 from public.shoot_day_shots d where d.shot_id = s.id)
  on conflict (shoot_day_id, shot_id) do nothing;
end
$$;

-- Takes the scene's strip and the scene's shots off the day.
create function public.remove_scene_from_day(p_project_id uuid, p_shoot_day_id uuid, p_scene_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_shoot_day_id);
  perform reelmark_private.require_scene(p_project_id, p_scene_id);
  delete from public.shoot_day_scenes s where s.shoot_day_id = p_shoot_day_id and s.scene_id = p_scene_id;
  delete from public.shoot_day_shots d
  using public.shots s
  where d.shoot_day_id = p_shoot_day_id and d.shot_id = s.id and s.shotlist_scene_id = p_scene_id;
  perform reelmark_private.compact_day_timeline(p_shoot_day_id);
end
$$;

-- Moves the scene's strip, and its shots on the source day, to the target day, placing the strip
-- before the target's strip at p_to_index (counting strips only), or after its last strip.
create function public.move_scene_to_day(p_project_id uuid, p_scene_id uuid, p_from_day uuid, p_to_day uuid,
                                         p_to_index integer) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_override integer;
  v_slot integer;
  v_base double precision;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_from_day);
  perform reelmark_private.require_day(p_project_id, p_to_day);
  perform reelmark_private.require_scene(p_project_id, p_scene_id);

  select coalesce(t.duration_override, f.duration_override) into v_override
  from (select 1) as one
  left join public.shoot_day_scenes f on f.shoot_day_id = p_from_day and f.scene_id = p_scene_id
  left join public.shoot_day_scenes t on t.shoot_day_id = p_to_day and t.scene_id = p_scene_id;

  if p_from_day <> p_to_day then
    delete from public.shoot_day_shots d
    using public.shots s
    where d.shoot_day_id = p_from_day and d.shot_id = s.id and s.shotlist_scene_id = p_scene_id
      and exists (select 1 from public.shoot_day_shots t where t.shoot_day_id = p_to_day and t.shot_id = d.shot_id);
    v_base := reelmark_private.next_shot_position(p_to_day);
    with moving as (
      select d.id, pg_catalog.row_number() over (order by d.position, d.id) - 1 as k
      from public.shoot_day_shots d join public.shots s on s.id = d.shot_id
      where d.shoot_day_id = p_from_day and s.shotlist_scene_id = p_scene_id
    )
    update public.shoot_day_shots d set shoot_day_id = p_to_day, position = v_base + m.k
    from moving m where d.id = m.id;
    delete from public.shoot_day_scenes s where s.shoot_day_id = p_from_day and s.scene_id = p_scene_id;
    perform reelmark_private.compact_day_timeline(p_from_day);
  end if;

  delete from public.shoot_day_scenes s where s.shoot_day_id = p_to_day and s.scene_id = p_scene_id;
  perform reelmark_private.compact_day_timeline(p_to_day);
  select s.order_index into v_slot
  from public.shoot_day_scenes s where s.shoot_day_id = p_to_day
  order by s.order_index offset greatest(coalesce(p_to_index, 2147483647), 0) limit 1;
  if v_slot is null then
    select coalesce(pg_catalog.max(s.order_index) + 1, reelmark_private.next_day_index(p_to_day)) into v_slot
    from public.shoot_day_scenes s where s.shoot_day_id = p_to_day;
  end if;
  perform reelmark_private.open_day_slot(p_to_day, v_slot);
  insert into public.shoot_day_scenes (project_id, shoot_day_id, scene_id, order_index, duration_override)
  values (p_project_id, p_to_day, p_scene_id, v_slot, v_override);
  perform reelmark_private.compact_day_timeline(p_to_day);
end
$$;

-- Schedules the shot on the day (after the day's last shot) with a strip for its scene.
create function public.add_shot_to_day(p_project_id uuid, p_shoot_day_id uuid, p_shot_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_scene uuid;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_shoot_day_id);
  v_scene := reelmark_private.scene_of_shot(p_project_id, p_shot_id);
  insert into public.shoot_day_shots (project_id, shoot_day_id, shot_id, position)
  values (p_project_id, p_shoot_day_id, p_shot_id, reelmark_private.next_shot_position(p_shoot_day_id))
  on conflict (shoot_day_id, shot_id) do nothing;
  perform reelmark_private.ensure_strip(p_project_id, p_shoot_day_id, v_scene);
end
$$;

create function public.remove_shot_from_day(p_project_id uuid, p_shoot_day_id uuid, p_shot_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_shoot_day_id);
  perform reelmark_private.scene_of_shot(p_project_id, p_shot_id);
  delete from public.shoot_day_shots d where d.shoot_day_id = p_shoot_day_id and d.shot_id = p_shot_id;
end
$$;

-- Moves the shot from one day to another: the target gets a strip for its scene when it has none,
-- the source loses the scene's strip when none of the scene's shots is left there.
create function public.move_shot_to_day(p_project_id uuid, p_shot_id uuid, p_from_day uuid, p_to_day uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_scene uuid;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_from_day);
  perform reelmark_private.require_day(p_project_id, p_to_day);
  v_scene := reelmark_private.scene_of_shot(p_project_id, p_shot_id);
  if p_from_day = p_to_day then
    return;
  end if;
  if exists (select 1 from public.shoot_day_shots d where d.shoot_day_id = p_to_day and d.shot_id = p_shot_id) then
    delete from public.shoot_day_shots d where d.shoot_day_id = p_from_day and d.shot_id = p_shot_id;
  else
    update public.shoot_day_shots d set shoot_day_id = p_to_day, position = reelmark_private.next_shot_position(p_to_day)
    where d.shoot_day_id = p_from_day and d.shot_id = p_shot_id;
    if not found then
      insert into public.shoot_day_shots (project_id, shoot_day_id, shot_id, position)
      values (p_project_id, p_to_day, p_shot_id, reelmark_private.next_shot_position(p_to_day));
    end if;
  end if;
  perform reelmark_private.ensure_strip(p_project_id, p_to_day, v_scene);
  if v_scene is not null and not exists (
    select 1 from public.shoot_day_shots d join public.shots s on s.id = d.shot_id
    where d.shoot_day_id = p_from_day and s.shotlist_scene_id = v_scene) then
    delete from public.shoot_day_scenes s where s.shoot_day_id = p_from_day and s.scene_id = v_scene;
    perform reelmark_private.compact_day_timeline(p_from_day);
  end if;
end
$$;

create function reelmark_private.require_day_location(p_project_id uuid, p_day_id uuid, p_location_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if p_location_id is not null and not exists (
    select 1 from public.shoot_day_locations l
    where l.id = p_location_id and l.project_id = p_project_id and l.shoot_day_id = p_day_id) then
    raise exception 'location % is not a location of this shoot day', p_location_id using errcode = 'P0002';
  end if;
end
$$;

-- Adds an event at p_position of the day's sequence (the items from there on move one place on),
-- or at the end without a position.
create function public.add_event_to_day(p_project_id uuid, p_shoot_day_id uuid, p_kind text, p_label text,
                                        p_duration_minutes integer, p_position integer default null,
                                        p_notes text default null, p_color text default null,
                                        p_icon_id text default null, p_location_id uuid default null)
returns public.shoot_day_events
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_slot integer;
  v_row public.shoot_day_events;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_shoot_day_id);
  perform reelmark_private.require_day_location(p_project_id, p_shoot_day_id, p_location_id);
  perform reelmark_private.compact_day_timeline(p_shoot_day_id);
  v_slot := reelmark_private.next_day_index(p_shoot_day_id);
  if p_position is not null and p_position < v_slot then
    v_slot := greatest(p_position, 0);
    perform reelmark_private.open_day_slot(p_shoot_day_id, v_slot);
  end if;
  insert into public.shoot_day_events (project_id, shoot_day_id, kind, label, duration_minutes, order_index,
                                       notes, color, icon_id, location_id)
  values (p_project_id, p_shoot_day_id, p_kind, coalesce(pg_catalog.btrim(p_label), ''), p_duration_minutes, v_slot,
          p_notes, p_color, p_icon_id, p_location_id)
  returning * into v_row;
  return v_row;
end
$$;

-- Changes the given fields of an event; a null argument leaves its field as it is.
create function public.update_event(p_project_id uuid, p_event_id uuid, p_label text default null,
                                    p_duration_minutes integer default null, p_notes text default null,
                                    p_color text default null, p_icon_id text default null,
                                    p_location_id uuid default null)
returns public.shoot_day_events
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_day uuid;
  v_row public.shoot_day_events;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  select e.shoot_day_id into v_day from public.shoot_day_events e where e.id = p_event_id and e.project_id = p_project_id;
  if not found then
    raise exception 'event % is not in this project', p_event_id using errcode = 'P0002';
  end if;
  perform reelmark_private.require_day_location(p_project_id, v_day, p_location_id);
  update public.shoot_day_events e set
    label = coalesce(pg_catalog.btrim(p_label), e.label),
    duration_minutes = coalesce(p_duration_minutes, e.duration_minutes),
    notes = coalesce(p_notes, e.notes),
    color = coalesce(p_color, e.color),
    icon_id = coalesce(p_icon_id, e.icon_id),
    location_id = coalesce(p_location_id, e.location_id)
  where e.id = p_event_id
  returning * into v_row;
  return v_row;
end
$$;

create function public.remove_event_from_day(p_project_id uuid, p_event_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_day uuid;
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  delete from public.shoot_day_events e where e.id = p_event_id and e.project_id = p_project_id
  returning e.shoot_day_id into v_day;
  if v_day is null then
    raise exception 'event % is not in this project', p_event_id using errcode = 'P0002';
  end if;
  perform reelmark_private.compact_day_timeline(v_day);
end
$$;

-- Gives the day's strips and events the order of the list: [{kind: "scene", id: scene id} or
-- {kind: "event", id: event id}, ...]; each item's place becomes its order_index. Items of the day
-- that the list leaves out follow, in their old order.
create function public.reorder_day_timeline(p_project_id uuid, p_shoot_day_id uuid, p_ordered_items jsonb) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_item jsonb;
  v_place integer := 0;
  v_id uuid;
  v_seen text[] := '{}';
begin
  perform reelmark_private.require_schedule_editor(p_project_id);
  perform reelmark_private.require_day(p_project_id, p_shoot_day_id);
  if p_ordered_items is null or pg_catalog.jsonb_typeof(p_ordered_items) <> 'array' then
    raise exception 'the ordered items must be a list' using errcode = '22023';
  end if;
  perform reelmark_private.compact_day_timeline(p_shoot_day_id);
  -- Leave room in front for the listed items, keeping the others' order behind them.
  update public.shoot_day_scenes s set order_index = s.order_index + pg_catalog.jsonb_array_length(p_ordered_items)
  where s.shoot_day_id = p_shoot_day_id;
  update public.shoot_day_events e set order_index = e.order_index + pg_catalog.jsonb_array_length(p_ordered_items)
  where e.shoot_day_id = p_shoot_day_id;
  for v_item in select value from pg_catalog.jsonb_array_elements(p_ordered_items) loop
    begin
      v_id := (v_item ->> 'id')::uuid;
    exception when invalid_text_representation then
      raise exception 'timeline item % has no valid id', v_place using errcode = '22023';
    end;
    if v_id is null or (v_item ->> 'kind') is null then
      raise exception 'timeline item % needs a kind and an id', v_place using errcode = '22023';
    end if;
    if (v_item ->> 'kind') || ':' || v_id::text = any (v_seen) then
      raise exception 'timeline item % is listed twice', v_id using errcode = '22023';
    end if;
    v_seen := v_seen || ((v_item ->> 'kind') || ':' || v_id::text);
    if v_item ->> 'kind' = 'scene' then
      update public.shoot_day_scenes s set order_index = v_place
      where s.shoot_day_id = p_shoot_day_id and s.scene_id = v_id;
      if not found then
        raise exception 'scene % has no strip on this shoot day', v_id using errcode = 'P0002';
      end if;
    elsif v_item ->> 'kind' = 'event' then
      update public.shoot_day_events e set order_index = v_place
      where e.shoot_day_id = p_shoot_day_id and e.id = v_id;
      if not found then
        raise exception 'event % is not on this shoot day', v_id using errcode = 'P0002';
      end if;
    else
      raise exception 'timeline item kind must be "scene" or "event", not "%"', v_item ->> 'kind' using errcode = '22023';
    end if;
    v_place := v_place + 1;
  end loop;
  perform reelmark_private.compact_day_timeline(p_shoot_day_id);
end
$$;

revoke execute on function
  reelmark_private.require_schedule_editor(uuid), reelmark_private.require_day(uuid, uuid),
  reelmark_private.require_scene(uuid, uuid), reelmark_private.scene_of_shot(uuid, uuid),
  reelmark_private.compact_day_timeline(uuid), reelmark_private.next_day_index(uuid),
  reelmark_private.open_day_slot(uuid, integer), reelmark_private.next_shot_position(uuid),
  reelmark_private.ensure_strip(uuid, uuid, uuid), reelmark_private.require_day_location(uuid, uuid, uuid)
  from public, anon, authenticated;

revoke execute on function
  public.assign_scene_to_day(uuid, uuid, uuid), public.remove_scene_from_day(uuid, uuid, uuid),
  public.move_scene_to_day(uuid, uuid, uuid, uuid, integer), public.add_shot_to_day(uuid, uuid, uuid),
  public.remove_shot_from_day(uuid, uuid, uuid), public.move_shot_to_day(uuid, uuid, uuid, uuid),
  public.add_event_to_day(uuid, uuid, text, text, integer, integer, text, text, text, uuid),
  public.update_event(uuid, uuid, text, integer, text, text, text, uuid),
  public.remove_event_from_day(uuid, uuid), public.reorder_day_timeline(uuid, uuid, jsonb)
  from public, anon;
grant execute on function
  public.assign_scene_to_day(uuid, uuid, uuid), public.remove_scene_from_day(uuid, uuid, uuid),
  public.move_scene_to_day(uuid, uuid, uuid, uuid, integer), public.add_shot_to_day(uuid, uuid, uuid),
  public.remove_shot_from_day(uuid, uuid, uuid), public.move_shot_to_day(uuid, uuid, uuid, uuid),
  public.add_event_to_day(uuid, uuid, text, text, integer, integer, text, text, text, uuid),
  public.update_event(uuid, uuid, text, integer, text, text, text, uuid),
  public.remove_event_from_day(uuid, uuid), public.reorder_day_timeline(uuid, uuid, jsonb)
  to authenticated, service_role;
