-- The schedule's rows: a project's shoot days and what hangs off each day (scene strips, scheduled
-- shots, events, the day's cast and crew calls, locations and weather). Every child row names its
-- project and points at its day, scene, shot or member through (project_id, id), so a row can never
-- join a day of one project to a scene or person of another; deleting a day deletes its rows.
-- Reading needs access to the schedule, the call sheets or the people page; writing needs edit
-- access to the schedule. Events are written only through the day functions (0161).

-- Clock texts are kept as "HH:MM" (24-hour), so sorting and comparing them as text is sorting by
-- time: "6:30" and "06:30:00" are both stored as "06:30"; blank text is stored as null.
create function reelmark_private.clock_text(p_value text) returns text
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_match text[];
begin
  if p_value is null or pg_catalog.btrim(p_value) = '' then
    return null;
  end if;
  v_match := pg_catalog.regexp_match(pg_catalog.btrim(p_value), '^(\d{1,2}):(\d{2})(?::(\d{2}))?$');
  if v_match is null or v_match[1]::integer > 23 or v_match[2]::integer > 59 then
    raise exception 'not a clock time: "%" (use HH:MM)', p_value using errcode = '22007';
  end if;
  return pg_catalog.lpad(v_match[1], 2, '0') || ':' || v_match[2];
end
$$;

create table public.shoot_days (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  date date not null,
  label text not null default '' check (pg_catalog.length(label) <= 200),
  notes text,
  general_call_time text,
  walkie_channels jsonb not null default '[]'::jsonb,
  dept_notes jsonb not null default '{}'::jsonb,
  position double precision not null default 0,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint shoot_days_project_date_unique unique (project_id, date)
);
comment on table public.shoot_days is 'One shooting day of a project; its number is its place by date.';
create unique index shoot_days_project_id on public.shoot_days (project_id, id);

-- A scene scheduled on a day. Strips and events of a day share one order_index sequence.
create table public.shoot_day_scenes (
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  scene_id uuid not null,
  order_index integer not null default 0,
  duration_override integer check (duration_override is null or duration_override >= 0),
  created_at timestamptz not null default pg_catalog.now(),
  primary key (shoot_day_id, scene_id),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade,
  foreign key (project_id, scene_id) references public.scenes (project_id, id) on delete cascade
);
comment on table public.shoot_day_scenes is 'A scene strip of a shoot day, placed in the day''s timeline sequence.';
create index shoot_day_scenes_project on public.shoot_day_scenes (project_id);

create table public.shoot_day_shots (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  shot_id uuid not null,
  position double precision not null default 0,
  call_time_override text,
  notes text,
  duration_override integer check (duration_override is null or duration_override > 0),
  created_at timestamptz not null default pg_catalog.now(),
  constraint shoot_day_shots_day_shot unique (shoot_day_id, shot_id),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade,
  foreign key (project_id, shot_id) references public.shots (project_id, id) on delete cascade
);
comment on table public.shoot_day_shots is 'A shot scheduled on a shoot day; a shot may be on several days.';
create index shoot_day_shots_project on public.shoot_day_shots (project_id, position);
create index shoot_day_shots_shot on public.shoot_day_shots (shot_id);

create table public.shoot_day_locations (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  position integer not null default 0,
  name text,
  address text,
  lat double precision check (lat is null or lat between -90 and 90),
  lon double precision check (lon is null or lon between -180 and 180),
  kind text not null default 'location',
  parking_detail text,
  hospital_detail text,
  description text,
  show_map boolean not null default true,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade
);
comment on table public.shoot_day_locations is 'A location of a shoot day, in the day''s order.';
create unique index shoot_day_locations_project_id on public.shoot_day_locations (project_id, id);
create index shoot_day_locations_day on public.shoot_day_locations (shoot_day_id, position);

create table public.shoot_day_events (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  kind text not null check (kind in ('bump_in', 'crew_call', 'cast_call', 'lunch', 'dinner', 'company_move',
                                     'bump_out', 'wrap', 'custom')),
  label text not null default '' check (pg_catalog.length(label) <= 200),
  duration_minutes integer check (duration_minutes is null or duration_minutes >= 0),
  order_index integer not null default 0,
  notes text,
  color text,
  icon_id text,
  location_id uuid,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade,
  foreign key (project_id, location_id) references public.shoot_day_locations (project_id, id)
    on delete set null (location_id)
);
comment on table public.shoot_day_events is 'A break, move, call or other non-shooting item of a shoot day''s timeline.';
create index shoot_day_events_day on public.shoot_day_events (shoot_day_id, order_index);
create index shoot_day_events_project on public.shoot_day_events (project_id);

-- The people of a project: the cast gains its contract and contact columns, the crew its table.
alter table public.project_cast
  add column phone text,
  add column notes text,
  add column pay_rate numeric check (pay_rate is null or pay_rate >= 0),
  add column pay_rate_unit text check (pay_rate_unit is null or pay_rate_unit in ('hour', 'day', 'flat')),
  add column pay_rate_currency text,
  add column payment_terms text check (payment_terms is null or payment_terms in ('Net 7', 'Net 14', 'Net 30', 'Net 60', 'On Wrap')),
  add column manual_days_override numeric,
  add column manual_hours_override numeric,
  add column deal_memo text,
  add column agent_name text,
  add column union_status text,
  add column role_type text check (role_type is null or role_type in ('lead', 'supporting', 'featured', 'featured_extra', 'background')),
  add column contact_id uuid;

create table public.project_crew (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 200),
  role text not null default '',
  status text not null default 'pending' check (status in ('pending', 'confirmed', 'declined')),
  email text,
  phone text,
  notes text,
  is_archived boolean not null default false,
  pay_rate numeric check (pay_rate is null or pay_rate >= 0),
  pay_rate_unit text check (pay_rate_unit is null or pay_rate_unit in ('hour', 'day', 'flat')),
  pay_rate_currency text,
  payment_terms text check (payment_terms is null or payment_terms in ('Net 7', 'Net 14', 'Net 30', 'Net 60', 'On Wrap')),
  manual_days_override numeric,
  manual_hours_override numeric,
  deal_memo text,
  contact_id uuid,
  photo_url text,
  social_links jsonb not null default '{}'::jsonb,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_crew is 'A crew member of a project: a named person with a role.';
create unique index project_crew_project_id on public.project_crew (project_id, id);
create index project_crew_project_name on public.project_crew (project_id, name);

create table public.shoot_day_cast (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  cast_id uuid not null,
  call_time text,
  hmu_time text,
  pickup_time text,
  status text,
  role_override text,
  notes text,
  is_removed boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint shoot_day_cast_day_member unique (shoot_day_id, cast_id),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade,
  foreign key (project_id, cast_id) references public.project_cast (project_id, id) on delete cascade
);
comment on table public.shoot_day_cast is 'A cast member''s call on a shoot day, or their removal from it.';
create index shoot_day_cast_project on public.shoot_day_cast (project_id);

create table public.shoot_day_crew (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  crew_id uuid not null,
  call_time text,
  wrap_time text,
  role_override text,
  notes text,
  is_removed boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint shoot_day_crew_day_member unique (shoot_day_id, crew_id),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade,
  foreign key (project_id, crew_id) references public.project_crew (project_id, id) on delete cascade
);
comment on table public.shoot_day_crew is 'A crew member''s call on a shoot day, or their removal from it.';
create index shoot_day_crew_project on public.shoot_day_crew (project_id);

create table public.shoot_day_weather (
  shoot_day_id uuid primary key,
  project_id uuid not null references public.projects (id) on delete cascade,
  resolved_lat double precision,
  resolved_lon double precision,
  weather_date date,
  last_known jsonb,
  last_known_source text check (last_known_source is null or last_known_source in ('google', 'open-meteo')),
  last_known_captured_at timestamptz,
  manual_override jsonb,
  updated_at timestamptz not null default pg_catalog.now(),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade
);
comment on table public.shoot_day_weather is 'A shoot day''s last fetched forecast and the user''s manual weather entry.';

create table public.cast_availability (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  cast_id uuid not null,
  shoot_day_id uuid not null,
  status text not null check (status in ('available', 'unavailable', 'tentative')),
  notes text,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint cast_availability_member_day unique (project_id, cast_id, shoot_day_id),
  foreign key (project_id, cast_id) references public.project_cast (project_id, id) on delete cascade,
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade
);
comment on table public.cast_availability is 'A cast member''s answer for one shoot day; no row means no answer.';

create table public.crew_availability (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  crew_id uuid not null,
  shoot_day_id uuid not null,
  status text not null check (status in ('available', 'unavailable', 'tentative')),
  notes text,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint crew_availability_member_day unique (project_id, crew_id, shoot_day_id),
  foreign key (project_id, crew_id) references public.project_crew (project_id, id) on delete cascade,
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade
);
comment on table public.crew_availability is 'A crew member''s answer for one shoot day; no row means no answer.';

-- Clock columns are normalised on every write.
create function reelmark_private.normalise_day_clocks() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  case tg_table_name
    when 'shoot_days' then
      new.general_call_time := reelmark_private.clock_text(new.general_call_time);
      if new.walkie_channels is null or pg_catalog.jsonb_typeof(new.walkie_channels) <> 'array' then
        new.walkie_channels := '[]'::jsonb;
      end if;
      if new.dept_notes is null or pg_catalog.jsonb_typeof(new.dept_notes) <> 'object' then
        new.dept_notes := '{}'::jsonb;
      end if;
    when 'shoot_day_shots' then
      new.call_time_override := reelmark_private.clock_text(new.call_time_override);
    when 'shoot_day_cast' then
      new.call_time := reelmark_private.clock_text(new.call_time);
      new.hmu_time := reelmark_private.clock_text(new.hmu_time);
      new.pickup_time := reelmark_private.clock_text(new.pickup_time);
    when 'shoot_day_crew' then
      new.call_time := reelmark_private.clock_text(new.call_time);
      new.wrap_time := reelmark_private.clock_text(new.wrap_time);
  end case;
  return new;
end
$$;

create trigger shoot_days_clocks before insert or update on public.shoot_days
  for each row execute function reelmark_private.normalise_day_clocks();
create trigger shoot_day_shots_clocks before insert or update on public.shoot_day_shots
  for each row execute function reelmark_private.normalise_day_clocks();
create trigger shoot_day_cast_clocks before insert or update on public.shoot_day_cast
  for each row execute function reelmark_private.normalise_day_clocks();
create trigger shoot_day_crew_clocks before insert or update on public.shoot_day_crew
  for each row execute function reelmark_private.normalise_day_clocks();

create trigger shoot_days_updated_at before update on public.shoot_days
  for each row execute function public.set_updated_at();
create trigger shoot_day_locations_updated_at before update on public.shoot_day_locations
  for each row execute function public.set_updated_at();
create trigger shoot_day_events_updated_at before update on public.shoot_day_events
  for each row execute function public.set_updated_at();
create trigger project_crew_updated_at before update on public.project_crew
  for each row execute function public.set_updated_at();
create trigger shoot_day_cast_updated_at before update on public.shoot_day_cast
  for each row execute function public.set_updated_at();
create trigger shoot_day_crew_updated_at before update on public.shoot_day_crew
  for each row execute function public.set_updated_at();
create trigger shoot_day_weather_updated_at before update on public.shoot_day_weather
  for each row execute function public.set_updated_at();
create trigger cast_availability_updated_at before update on public.cast_availability
  for each row execute function public.set_updated_at();
create trigger crew_availability_updated_at before update on public.crew_availability
  for each row execute function public.set_updated_at();

-- The projects whose schedule data a caller may read: the schedule, the call sheets and the people
-- page all show days and calls.
create function public.schedule_reader_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select public.viewable_page_project_ids('schedule')
  union select public.viewable_page_project_ids('callsheet')
  union select public.viewable_page_project_ids('people');
$$;
revoke execute on function public.schedule_reader_project_ids() from public, anon;
grant execute on function public.schedule_reader_project_ids() to authenticated, service_role;

revoke all on table public.shoot_days, public.shoot_day_scenes, public.shoot_day_shots, public.shoot_day_locations,
  public.shoot_day_events, public.project_crew, public.shoot_day_cast, public.shoot_day_crew, public.shoot_day_weather,
  public.cast_availability, public.crew_availability from anon, authenticated;
grant all on table public.shoot_days, public.shoot_day_scenes, public.shoot_day_shots, public.shoot_day_locations,
  public.shoot_day_events, public.project_crew, public.shoot_day_cast, public.shoot_day_crew, public.shoot_day_weather,
  public.cast_availability, public.crew_availability to service_role;
grant select, insert, update, delete on table public.shoot_days, public.shoot_day_scenes, public.shoot_day_shots,
  public.shoot_day_locations, public.project_crew, public.shoot_day_cast, public.shoot_day_crew, public.shoot_day_weather,
  public.cast_availability, public.crew_availability to authenticated;
grant select on table public.shoot_day_events to authenticated;

alter table public.shoot_days enable row level security;
alter table public.shoot_day_scenes enable row level security;
alter table public.shoot_day_shots enable row level security;
alter table public.shoot_day_locations enable row level security;
alter table public.shoot_day_events enable row level security;
alter table public.project_crew enable row level security;
alter table public.shoot_day_cast enable row level security;
alter table public.shoot_day_crew enable row level security;
alter table public.shoot_day_weather enable row level security;
alter table public.cast_availability enable row level security;
alter table public.crew_availability enable row level security;

create policy schedule_readers_read on public.shoot_days for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_write on public.shoot_days for all to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));
-- The call sheet keeps the day's walkie channels and department notes.
create policy callsheet_editors_change on public.shoot_days for update to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')))
  with check (project_id in (select public.editable_page_project_ids('callsheet')));

create policy schedule_readers_read on public.shoot_day_scenes for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_write on public.shoot_day_scenes for all to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));

create policy schedule_readers_read on public.shoot_day_shots for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_write on public.shoot_day_shots for all to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));

create policy schedule_readers_read on public.shoot_day_locations for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_write on public.shoot_day_locations for all to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));

create policy schedule_readers_read on public.shoot_day_events for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));

create policy schedule_readers_read on public.shoot_day_cast for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_write on public.shoot_day_cast for all to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));

create policy schedule_readers_read on public.shoot_day_crew for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_write on public.shoot_day_crew for all to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));

create policy schedule_readers_read on public.shoot_day_weather for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
-- Anyone who reads the day may remember the forecast the page fetched for it.
create policy schedule_readers_remember on public.shoot_day_weather for insert to authenticated
  with check (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_readers_refresh on public.shoot_day_weather for update to authenticated
  using (project_id in (select public.schedule_reader_project_ids()))
  with check (project_id in (select public.schedule_reader_project_ids()));
create policy schedule_editors_delete on public.shoot_day_weather for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')));
-- Only schedule editors set or clear the manual entry.
create function reelmark_private.guard_weather_override() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if (tg_op = 'INSERT' and new.manual_override is not null
      or tg_op = 'UPDATE' and new.manual_override is distinct from old.manual_override)
     and (select auth.role()) = 'authenticated'
     and not public.can_edit_page(new.project_id, 'schedule') then
    raise exception 'permission denied: only schedule editors set the weather' using errcode = '42501';
  end if;
  return new;
end
$$;
create trigger shoot_day_weather_override_guard before insert or update on public.shoot_day_weather
  for each row execute function reelmark_private.guard_weather_override();

create policy people_readers_read on public.project_crew for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy people_editors_write on public.project_crew for all to authenticated
  using (project_id in (select public.editable_page_project_ids('people')))
  with check (project_id in (select public.editable_page_project_ids('people')));

-- Availability is answered on the people page and on the schedule.
create policy people_readers_read on public.cast_availability for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy people_editors_write on public.cast_availability for all to authenticated
  using (project_id in (select public.editable_page_project_ids('people'))
         or project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('people'))
              or project_id in (select public.editable_page_project_ids('schedule')));
create policy people_readers_read on public.crew_availability for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids()));
create policy people_editors_write on public.crew_availability for all to authenticated
  using (project_id in (select public.editable_page_project_ids('people'))
         or project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('people'))
              or project_id in (select public.editable_page_project_ids('schedule')));
