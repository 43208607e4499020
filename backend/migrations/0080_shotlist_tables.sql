-- The shot list's rows: scenes of a project, the saved versions of its shot list and the shots
-- of each version. Reading needs access to the project's "shotlist" page, writing needs edit
-- access to it (page_level).

create table public.shotlist_versions (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  label text,
  is_active boolean not null default false,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.shotlist_versions is 'A saved or published state of a project''s shot list; one row per project is the active one.';

create index shotlist_versions_project on public.shotlist_versions (project_id, created_at desc);
create unique index shotlist_versions_project_id on public.shotlist_versions (project_id, id);
create unique index shotlist_versions_one_active on public.shotlist_versions (project_id) where is_active;

create table public.scenes (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  name text not null default '',
  setting text not null default 'INT',
  time_of_day text not null default 'Day',
  position double precision not null default 0,
  page_eighths integer check (page_eighths is null or page_eighths >= 0),
  story_day text,
  location_name text,
  address text,
  lat double precision,
  lon double precision,
  -- The linked scene of the parsed screenplay, once the screenplay's tables exist.
  script_scene_id uuid,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.scenes is 'A scene of a project''s shot list, ordered by its fractional position.';

create index scenes_project_position on public.scenes (project_id, position);
create unique index scenes_project_id on public.scenes (project_id, id);

create table public.shots (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  version_id uuid,
  shotlist_scene_id uuid,
  -- Older link to a scene of the screenplay.
  scene_id uuid,
  shot_number text,
  type text not null default 'Close Up',
  angle text not null default 'Eye level',
  movement text not null default 'Static',
  camera text,
  lens text,
  frame_rate text,
  aspect_ratio text,
  sound boolean not null default false,
  vfx boolean not null default false,
  description text,
  notes text,
  duration text,
  cast_members text,
  status text not null default 'planned',
  completed_at timestamptz,
  storyboard_url text,
  storyboard_snapshot jsonb,
  position double precision not null default 0,
  id_text text generated always as (id::text) stored,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  -- A shot's version and scene belong to its own project.
  foreign key (project_id, version_id) references public.shotlist_versions (project_id, id) on delete cascade,
  foreign key (project_id, shotlist_scene_id) references public.scenes (project_id, id) on delete set null (shotlist_scene_id)
);
comment on table public.shots is 'A shot of a project''s shot list: its scene, shot ID, camera fields and order within the scene.';

create index shots_project_scene on public.shots (project_id, shotlist_scene_id, position);
create index shots_version on public.shots (version_id);

create trigger shotlist_versions_updated_at before update on public.shotlist_versions
  for each row execute function public.set_updated_at();
create trigger scenes_updated_at before update on public.scenes
  for each row execute function public.set_updated_at();
create trigger shots_updated_at before update on public.shots
  for each row execute function public.set_updated_at();

revoke all on table public.shotlist_versions, public.scenes, public.shots from anon, authenticated;
grant all on table public.shotlist_versions, public.scenes, public.shots to service_role;
grant select, insert, update, delete on table public.shotlist_versions, public.scenes, public.shots to authenticated;

alter table public.shotlist_versions enable row level security;
alter table public.scenes enable row level security;
alter table public.shots enable row level security;

create policy shotlist_viewers_read on public.shotlist_versions for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist')));
create policy shotlist_editors_write on public.shotlist_versions for all to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')))
  with check (project_id in (select public.editable_page_project_ids('shotlist')));

create policy shotlist_viewers_read on public.scenes for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist')));
create policy shotlist_editors_write on public.scenes for all to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')))
  with check (project_id in (select public.editable_page_project_ids('shotlist')));

create policy shotlist_viewers_read on public.shots for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist')));
create policy shotlist_editors_write on public.shots for all to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')))
  with check (project_id in (select public.editable_page_project_ids('shotlist')));
