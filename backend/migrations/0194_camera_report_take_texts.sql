-- insert_camera_report_take stores empty texts as null with the nullif expression; the first
-- version named it as a catalog function, which does not exist, so every take was refused. The
-- function keeps its signature, so its grants stay as they are.

-- Adds a take to a shot entry with the entry's next take number. Runs as the caller, so the
-- camera-report policies decide who may add; takes of one entry are numbered one at a time (a lock per
-- entry held to the end of the transaction), so devices logging takes at once get 1, 2, 3 without
-- gaps or clashes. Empty texts are stored as null.
create or replace function public.insert_camera_report_take(
  p_camera_report_shot_id uuid,
  p_project_id uuid,
  p_clip_number text default null,
  p_is_good boolean default false,
  p_is_preferred boolean default false,
  p_notes text default null,
  p_issue_flags jsonb default '[]'::jsonb,
  p_lens text default null,
  p_aperture text default null,
  p_shutter_angle text default null,
  p_frame_rate text default null,
  p_iso text default null
) returns public.camera_report_takes
language plpgsql
security invoker
set search_path = ''
as $$
declare
  v_take public.camera_report_takes;
begin
  if p_camera_report_shot_id is null or p_project_id is null then
    raise exception 'a take needs its shot entry and project' using errcode = '22004';
  end if;
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('camera_report_take:' || p_camera_report_shot_id::text, 0));
  insert into public.camera_report_takes (camera_report_shot_id, project_id, take_number, clip_number, is_good,
                                          is_preferred, notes, issue_flags, lens, aperture, shutter_angle, frame_rate, iso)
  values (p_camera_report_shot_id, p_project_id,
          coalesce((select pg_catalog.max(t.take_number) from public.camera_report_takes t
                    where t.camera_report_shot_id = p_camera_report_shot_id), 0) + 1,
          nullif(p_clip_number, ''), coalesce(p_is_good, false), coalesce(p_is_preferred, false),
          nullif(p_notes, ''), coalesce(p_issue_flags, '[]'::jsonb), nullif(p_lens, ''),
          nullif(p_aperture, ''), nullif(p_shutter_angle, ''),
          nullif(p_frame_rate, ''), nullif(p_iso, ''))
  returning * into v_take;
  return v_take;
end
$$;
