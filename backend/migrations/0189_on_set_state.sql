-- Progress on set: how far each shot of a shoot day has got, and which of the day's breaks, moves
-- and other blocks have been started or finished. Several devices work on one day at once, so both
-- tables are written by upserts on their natural keys.
--
-- A shot's progress belongs to a day: a shot scheduled on two days (a pick-up, a second unit) can
-- be finished on the first and still waiting on the second, so the key is day and shot, never the
-- shot alone.
--
-- Reading needs access to the set view; writing needs edit access to it. The public live feed
-- reads these rows only through its own token-checked function.

create table public.shot_execution_state (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  shot_id uuid not null,
  execution_status text not null default 'not_started'
    check (execution_status in ('not_started', 'in_progress', 'completed', 'hold', 'skipped')),
  started_at timestamptz,
  completed_at timestamptz,
  on_set_notes text check (on_set_notes is null or pg_catalog.length(on_set_notes) <= 5000),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint shot_execution_state_day_shot unique (project_id, shoot_day_id, shot_id),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade,
  foreign key (project_id, shot_id) references public.shots (project_id, id) on delete cascade
);
comment on table public.shot_execution_state is 'How far one shot has got on one shoot day: started, completed, on hold or skipped.';
create index shot_execution_state_day on public.shot_execution_state (shoot_day_id);
create index shot_execution_state_shot on public.shot_execution_state (shot_id);

-- block_id is the block's identity within its day: "event:<event id>" for an event of the day's
-- timeline, or the id of an item of the day's call-sheet schedule.
create table public.schedule_block_state (
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  block_id text not null check (pg_catalog.btrim(block_id) <> '' and pg_catalog.length(block_id) <= 200),
  block_type text not null default 'custom' check (block_type in ('lunch', 'company_move', 'custom')),
  block_label text not null default '' check (pg_catalog.length(block_label) <= 200),
  duration_minutes integer not null default 0 check (duration_minutes >= 0),
  status text not null default 'not_started' check (status in ('not_started', 'in_progress', 'completed')),
  started_at timestamptz,
  completed_at timestamptz,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  primary key (shoot_day_id, block_id),
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade
);
comment on table public.schedule_block_state is 'Whether one break, move or other block of a shoot day has been started or finished.';
create index schedule_block_state_project on public.schedule_block_state (project_id);

create trigger shot_execution_state_updated_at before update on public.shot_execution_state
  for each row execute function public.set_updated_at();
create trigger schedule_block_state_updated_at before update on public.schedule_block_state
  for each row execute function public.set_updated_at();

revoke all on table public.shot_execution_state, public.schedule_block_state from anon, authenticated;
grant all on table public.shot_execution_state, public.schedule_block_state to service_role;
grant select, insert, update, delete on table public.shot_execution_state, public.schedule_block_state to authenticated;

alter table public.shot_execution_state enable row level security;
alter table public.schedule_block_state enable row level security;

create policy set_view_readers_read on public.shot_execution_state for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('set-view')));
create policy set_view_editors_write on public.shot_execution_state for all to authenticated
  using (project_id in (select public.editable_page_project_ids('set-view')))
  with check (project_id in (select public.editable_page_project_ids('set-view')));

create policy set_view_readers_read on public.schedule_block_state for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('set-view')));
create policy set_view_editors_write on public.schedule_block_state for all to authenticated
  using (project_id in (select public.editable_page_project_ids('set-view')))
  with check (project_id in (select public.editable_page_project_ids('set-view')));
