-- Camera reports: the camera department's log of a shoot day. A report holds shot entries (lens,
-- stop, frame rate and the other camera settings of one set-up), an entry holds its takes. Every
-- row names its project and points at its parent through (project_id, id), so a take can never
-- join an entry of another project; deleting a report deletes its entries and takes. A report
-- outlives its shoot day (the day is then unset): what was shot stays on record.
-- Reading needs access to the camera reports or the set view page; writing needs edit access to
-- one of them. Takes are numbered only by insert_camera_report_take.

create table public.camera_reports (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid,
  report_number integer not null check (report_number >= 1),
  title text check (title is null or pg_catalog.length(title) <= 200),
  status text not null default 'draft' check (status in ('draft', 'completed', 'locked')),
  date date not null default current_date,
  director text,
  camera_operator text,
  first_ac text,
  second_ac text,
  camera_model text,
  notes text,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete set null (shoot_day_id)
);
comment on table public.camera_reports is 'A camera report of a shoot day, numbered from 1 per project and day.';
create unique index camera_reports_project_id on public.camera_reports (project_id, id);
create index camera_reports_project_date on public.camera_reports (project_id, date desc);
create index camera_reports_day on public.camera_reports (shoot_day_id, report_number);

create table public.camera_report_shots (
  id uuid primary key default gen_random_uuid(),
  camera_report_id uuid not null,
  project_id uuid not null references public.projects (id) on delete cascade,
  shot_id uuid,
  scene_number text,
  shot_number text,
  description text,
  roll text,
  lens text,
  focal_length text,
  aperture text,
  shutter_angle text,
  frame_rate text,
  color_temp text,
  iso text,
  filters text,
  focus text,
  lens_height text,
  timecode text,
  tilt text,
  lut text,
  aspect_ratio text,
  format text,
  resolution text,
  order_index integer not null default 0 check (order_index >= 0),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  foreign key (project_id, camera_report_id) references public.camera_reports (project_id, id) on delete cascade,
  foreign key (project_id, shot_id) references public.shots (project_id, id) on delete set null (shot_id)
);
comment on table public.camera_report_shots is 'A shot entry of a camera report: one set-up with its camera settings, in order of addition.';
create unique index camera_report_shots_project_id on public.camera_report_shots (project_id, id);
create index camera_report_shots_report on public.camera_report_shots (camera_report_id, order_index);

create table public.camera_report_takes (
  id uuid primary key default gen_random_uuid(),
  camera_report_shot_id uuid not null,
  project_id uuid not null references public.projects (id) on delete cascade,
  take_number integer not null check (take_number >= 1),
  clip_number text,
  is_good boolean not null default false,
  is_preferred boolean not null default false,
  notes text,
  -- The flags a take may carry, each at most once in meaning; the page lists them in this order.
  issue_flags jsonb not null default '[]'::jsonb
    check (pg_catalog.jsonb_typeof(issue_flags) = 'array'
           and issue_flags <@ '["boom_in_shot", "lens_flare", "sound_issue", "focus_issue", "camera_bump", "continuity_issue"]'::jsonb),
  lens text,
  aperture text,
  shutter_angle text,
  frame_rate text,
  iso text,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint camera_report_takes_entry_number unique (camera_report_shot_id, take_number),
  foreign key (project_id, camera_report_shot_id) references public.camera_report_shots (project_id, id) on delete cascade
);
comment on table public.camera_report_takes is 'A take of a shot entry; its number is the next one within the entry, given by insert_camera_report_take.';
create index camera_report_takes_project on public.camera_report_takes (project_id);

create trigger camera_reports_updated_at before update on public.camera_reports
  for each row execute function public.set_updated_at();
create trigger camera_report_shots_updated_at before update on public.camera_report_shots
  for each row execute function public.set_updated_at();
create trigger camera_report_takes_updated_at before update on public.camera_report_takes
  for each row execute function public.set_updated_at();

-- The projects whose camera reports a caller may read or write: the set view opens the same reports.
create function public.camera_report_reader_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select public.viewable_page_project_ids('camera-reports')
  union select public.viewable_page_project_ids('set-view');
$$;

create function public.camera_report_editor_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select public.editable_page_project_ids('camera-reports')
  union select public.editable_page_project_ids('set-view');
$$;
revoke execute on function public.camera_report_reader_project_ids(), public.camera_report_editor_project_ids()
  from public, anon;
grant execute on function public.camera_report_reader_project_ids(), public.camera_report_editor_project_ids()
  to authenticated, service_role;

revoke all on table public.camera_reports, public.camera_report_shots, public.camera_report_takes from anon, authenticated;
grant all on table public.camera_reports, public.camera_report_shots, public.camera_report_takes to service_role;
grant select, insert, update, delete on table public.camera_reports, public.camera_report_shots,
  public.camera_report_takes to authenticated;

alter table public.camera_reports enable row level security;
alter table public.camera_report_shots enable row level security;
alter table public.camera_report_takes enable row level security;

create policy camera_report_readers_read on public.camera_reports for select to authenticated
  using (project_id in (select public.camera_report_reader_project_ids()));
create policy camera_report_editors_write on public.camera_reports for all to authenticated
  using (project_id in (select public.camera_report_editor_project_ids()))
  with check (project_id in (select public.camera_report_editor_project_ids()));

create policy camera_report_readers_read on public.camera_report_shots for select to authenticated
  using (project_id in (select public.camera_report_reader_project_ids()));
create policy camera_report_editors_write on public.camera_report_shots for all to authenticated
  using (project_id in (select public.camera_report_editor_project_ids()))
  with check (project_id in (select public.camera_report_editor_project_ids()));

create policy camera_report_readers_read on public.camera_report_takes for select to authenticated
  using (project_id in (select public.camera_report_reader_project_ids()));
create policy camera_report_editors_write on public.camera_report_takes for all to authenticated
  using (project_id in (select public.camera_report_editor_project_ids()))
  with check (project_id in (select public.camera_report_editor_project_ids()));

-- Adds a take to a shot entry with the entry's next take number. Runs as the caller, so the
-- policies above decide who may add; takes of one entry are numbered one at a time (a lock per
-- entry held to the end of the transaction), so devices logging takes at once get 1, 2, 3 without
-- gaps or clashes. Empty texts are stored as null.
create function public.insert_camera_report_take(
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
          pg_catalog.nullif(p_clip_number, ''), coalesce(p_is_good, false), coalesce(p_is_preferred, false),
          pg_catalog.nullif(p_notes, ''), coalesce(p_issue_flags, '[]'::jsonb), pg_catalog.nullif(p_lens, ''),
          pg_catalog.nullif(p_aperture, ''), pg_catalog.nullif(p_shutter_angle, ''),
          pg_catalog.nullif(p_frame_rate, ''), pg_catalog.nullif(p_iso, ''))
  returning * into v_take;
  return v_take;
end
$$;
revoke execute on function public.insert_camera_report_take(uuid, uuid, text, boolean, boolean, text, jsonb, text, text,
  text, text, text) from public, anon;
grant execute on function public.insert_camera_report_take(uuid, uuid, text, boolean, boolean, text, jsonb, text, text,
  text, text, text) to authenticated, service_role;
