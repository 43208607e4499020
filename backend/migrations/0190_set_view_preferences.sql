-- Where each user left the set view of a project: the day they follow and the shot they were on,
-- so a reload or another device of the same user opens there again. A user reads and writes only
-- their own row, and only for projects whose set view they may open.

create table public.set_view_preferences (
  user_id uuid not null references public.profiles (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  active_shoot_day_id uuid,
  current_shot_id uuid,
  updated_at timestamptz not null default pg_catalog.now(),
  primary key (user_id, project_id),
  foreign key (project_id, active_shoot_day_id) references public.shoot_days (project_id, id)
    on delete set null (active_shoot_day_id),
  foreign key (project_id, current_shot_id) references public.shots (project_id, id)
    on delete set null (current_shot_id)
);
comment on table public.set_view_preferences is 'The shoot day and shot one user last had open in a project''s set view.';

create trigger set_view_preferences_updated_at before update on public.set_view_preferences
  for each row execute function public.set_updated_at();

revoke all on table public.set_view_preferences from anon, authenticated;
grant all on table public.set_view_preferences to service_role;
grant select, insert, update, delete on table public.set_view_preferences to authenticated;

alter table public.set_view_preferences enable row level security;

create policy own_row_read on public.set_view_preferences for select to authenticated
  using (user_id = (select auth.uid()));
create policy own_row_write on public.set_view_preferences for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid())
              and project_id in (select public.viewable_page_project_ids('set-view')));
