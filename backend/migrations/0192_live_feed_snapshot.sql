-- What a live feed's public page shows, read by token: the feed and, while it runs, its one day's
-- plan and progress; nothing of the project's other days. Progress written on set (shot and block
-- states) and the day's plan tell the feed's channel to read again.

-- The planning record inside a call sheet's notes: the last marker block that holds a JSON object
-- (a broken block before a mended one is skipped, as the page's own parser does); null without one.
create function reelmark_private.callsheet_notes_meta(p_notes text) returns jsonb
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_block text[];
  v_meta jsonb;
  v_found jsonb;
begin
  if p_notes is null then
    return null;
  end if;
  for v_block in select pg_catalog.regexp_matches(p_notes, '<RK_CALLSHEET_V5>(.*?)</RK_CALLSHEET_V5>', 'gs') loop
    begin
      v_meta := v_block[1]::jsonb;
      if pg_catalog.jsonb_typeof(v_meta) = 'object' then
        v_found := v_meta;
      end if;
    exception when others then
      null;
    end;
  end loop;
  return v_found;
end
$$;
revoke execute on function reelmark_private.callsheet_notes_meta(text) from public, anon, authenticated;

-- The schedule part of a planning record, as the feed reads it.
create function reelmark_private.feed_schedule_meta(p_meta jsonb, p_schedule jsonb) returns jsonb
language sql
immutable
set search_path = ''
as $$
  select case when p_meta is null and p_schedule is null then null else pg_catalog.jsonb_build_object(
    'schedule', coalesce(case when pg_catalog.jsonb_typeof(p_schedule) = 'array' then p_schedule end, '[]'::jsonb),
    'sceneShotOrder', coalesce(case when pg_catalog.jsonb_typeof(p_meta -> 'sceneShotOrder') = 'object'
                                    then p_meta -> 'sceneShotOrder' end, '{}'::jsonb),
    'selectedSceneIds', coalesce(case when pg_catalog.jsonb_typeof(p_meta -> 'selectedSceneIds') = 'array'
                                      then p_meta -> 'selectedSceneIds' end, '[]'::jsonb)) end;
$$;
revoke execute on function reelmark_private.feed_schedule_meta(jsonb, jsonb) from public, anon, authenticated;

create function public.get_live_feed_snapshot(p_token text) returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_feed public.live_set_feeds;
  v_sheet public.callsheets;
  v_draft jsonb;
  v_published jsonb;
  v_version jsonb;
  v_scene_ids text[];
  v_shot_ids text[];
  v_feed_json jsonb;
begin
  select * into v_feed from public.live_set_feeds f where f.token = p_token;
  if not found then
    return '{"error": "invalid_feed_token"}'::jsonb;
  end if;
  select pg_catalog.jsonb_build_object(
           'id', v_feed.id, 'status', v_feed.status, 'shoot_day_id', v_feed.shoot_day_id,
           'project_id', v_feed.project_id, 'started_at', v_feed.started_at, 'wrapped_at', v_feed.wrapped_at,
           'projects', pg_catalog.jsonb_build_object('title', p.title),
           'shoot_days', pg_catalog.jsonb_build_object('date', d.date, 'label', d.label))
    into v_feed_json
    from public.projects p, public.shoot_days d
   where p.id = v_feed.project_id and d.id = v_feed.shoot_day_id;
  -- An ended feed shows only that it ended.
  if v_feed.status = 'wrapped' then
    return pg_catalog.jsonb_build_object('feed', v_feed_json);
  end if;

  -- The day's call sheet: its draft's planning record and its newest published version's.
  select * into v_sheet from public.callsheets c
   where c.shoot_day_id = v_feed.shoot_day_id and c.project_id = v_feed.project_id
   order by c.updated_at desc limit 1;
  if found then
    v_draft := reelmark_private.callsheet_notes_meta(v_sheet.notes);
    v_draft := reelmark_private.feed_schedule_meta(v_draft, v_draft -> 'schedule');
    select v.snapshot into v_version from public.callsheet_versions v
     where v.callsheet_id = v_sheet.id order by v.version_number desc limit 1;
    if v_version is not null then
      v_published := reelmark_private.feed_schedule_meta(
        v_version -> 'meta',
        case when pg_catalog.jsonb_array_length(coalesce(case when pg_catalog.jsonb_typeof(v_version -> 'meta' -> 'schedule') = 'array'
                                                              then v_version -> 'meta' -> 'schedule' end, '[]'::jsonb)) > 0
             then v_version -> 'meta' -> 'schedule' else v_version -> 'schedule' end);
    end if;
  end if;

  -- The shots the day names: its scheduled shots, and those its call-sheet schedules pick out.
  select coalesce(pg_catalog.array_agg(distinct x), '{}') into v_scene_ids from (
    select pg_catalog.jsonb_array_elements_text(coalesce(m -> 'selectedSceneIds', '[]')) x from pg_catalog.unnest(array[v_draft, v_published]) m
    union all
    select i ->> 'sceneId' from pg_catalog.unnest(array[v_draft, v_published]) m,
           pg_catalog.jsonb_array_elements(coalesce(m -> 'schedule', '[]')) i
     where pg_catalog.jsonb_typeof(i) = 'object' and i ->> 'sceneId' is not null) s;
  select coalesce(pg_catalog.array_agg(distinct i ->> 'shotId'), '{}') into v_shot_ids
    from pg_catalog.unnest(array[v_draft, v_published]) m,
         pg_catalog.jsonb_array_elements(coalesce(m -> 'schedule', '[]')) i
   where pg_catalog.jsonb_typeof(i) = 'object' and i ->> 'shotId' is not null;

  return pg_catalog.jsonb_build_object(
    'feed', v_feed_json,
    'general_call_time', (select d.general_call_time from public.shoot_days d where d.id = v_feed.shoot_day_id),
    'shoot_day_shots', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', r.id, 'shot_id', r.shot_id, 'position', r.position,
               'call_time_override', r.call_time_override, 'duration_override', r.duration_override)
             order by r.position, r.created_at)
        from public.shoot_day_shots r where r.shoot_day_id = v_feed.shoot_day_id), '[]'),
    'shots', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', s.id, 'shot_number', s.shot_number, 'description', s.description, 'type', s.type,
               'angle', s.angle, 'movement', s.movement, 'camera', s.camera, 'lens', s.lens,
               'duration', s.duration, 'shotlist_scene_id', s.shotlist_scene_id, 'scene_id', s.scene_id,
               'position', s.position)
             order by s.position, s.created_at)
        from public.shots s
       where s.project_id = v_feed.project_id
         and (s.id in (select r.shot_id from public.shoot_day_shots r where r.shoot_day_id = v_feed.shoot_day_id)
              or s.id::text = any (v_shot_ids)
              or s.shotlist_scene_id::text = any (v_scene_ids)
              or s.scene_id::text = any (v_scene_ids)
              or s.scene_id in (select sc.script_scene_id from public.scenes sc
                                 where sc.project_id = v_feed.project_id and sc.id::text = any (v_scene_ids)))), '[]'),
    'scenes', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', sc.id, 'name', sc.name, 'script_scene_id', sc.script_scene_id)
             order by sc.position)
        from public.scenes sc
       where sc.project_id = v_feed.project_id
         and (sc.id in (select st.scene_id from public.shoot_day_scenes st where st.shoot_day_id = v_feed.shoot_day_id)
              or sc.id::text = any (v_scene_ids))), '[]'),
    'shoot_day_scenes', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'shoot_day_id', st.shoot_day_id, 'scene_id', st.scene_id, 'order_index', st.order_index,
               'duration_override', st.duration_override)
             order by st.order_index)
        from public.shoot_day_scenes st where st.shoot_day_id = v_feed.shoot_day_id), '[]'),
    'shoot_day_events', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', e.id, 'kind', e.kind, 'label', e.label, 'duration_minutes', e.duration_minutes,
               'order_index', e.order_index)
             order by e.order_index)
        from public.shoot_day_events e where e.shoot_day_id = v_feed.shoot_day_id), '[]'),
    'shot_execution_state', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'shot_id', x.shot_id, 'shoot_day_id', x.shoot_day_id, 'execution_status', x.execution_status,
               'started_at', x.started_at, 'completed_at', x.completed_at))
        from public.shot_execution_state x
       where x.project_id = v_feed.project_id and x.shoot_day_id = v_feed.shoot_day_id), '[]'),
    'schedule_meta', pg_catalog.jsonb_build_object('draft', v_draft, 'published', v_published),
    'schedule_block_state', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'block_id', b.block_id, 'block_type', b.block_type, 'block_label', b.block_label,
               'duration_minutes', b.duration_minutes, 'status', b.status,
               'started_at', b.started_at, 'completed_at', b.completed_at))
        from public.schedule_block_state b where b.shoot_day_id = v_feed.shoot_day_id), '[]'));
end
$$;
revoke execute on function public.get_live_feed_snapshot(text) from public;
grant execute on function public.get_live_feed_snapshot(text) to anon, authenticated, service_role;

-- Progress on a day reaches the day's running feeds.
create function reelmark_private.announce_day_progress() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_days uuid[] := '{}';
  v_token text;
begin
  if tg_op <> 'DELETE' then
    v_days := v_days || new.shoot_day_id;
  end if;
  if tg_op <> 'INSERT' then
    v_days := v_days || old.shoot_day_id;
  end if;
  for v_token in
    select f.token from public.live_set_feeds f where f.status <> 'wrapped' and f.shoot_day_id = any (v_days)
  loop
    perform reelmark_private.announce_feed_update(v_token);
  end loop;
  return null;
end
$$;

create trigger shot_execution_state_announce_feeds after insert or update or delete on public.shot_execution_state
  for each row execute function reelmark_private.announce_day_progress();
create trigger schedule_block_state_announce_feeds after insert or update or delete on public.schedule_block_state
  for each row execute function reelmark_private.announce_day_progress();
create trigger shoot_day_events_announce_feeds after insert or update or delete on public.shoot_day_events
  for each row execute function reelmark_private.announce_day_progress();
create trigger shoot_day_shots_announce_feeds after insert or update or delete on public.shoot_day_shots
  for each row execute function reelmark_private.announce_day_progress();
