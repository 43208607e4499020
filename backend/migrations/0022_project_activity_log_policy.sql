-- Activity entries are checked by row-level security like any other write: log_project_activity
-- runs as its caller and the insert policy decides. Editors of the project may log; a
-- collaborator may also log that they left while they can still read the project.

grant insert (project_id, surface, action, target_type, target_id, target_label, metadata)
  on table public.project_activity_log to authenticated;

alter table public.project_activity_log
  alter column actor_id set default auth.uid();

create policy project_activity_editors_log on public.project_activity_log for insert to authenticated
  with check (actor_id = (select auth.uid())
              and (public.can_edit_project(project_id)
                   or (action = 'collaborator_left' and public.can_read_project(project_id))));

create or replace function public.log_project_activity(
  p_project_id uuid,
  p_surface text,
  p_action text,
  p_target_type text default null,
  p_target_id text default null,
  p_target_label text default null,
  p_metadata jsonb default null
) returns void
language sql
security invoker
set search_path = ''
as $$
  insert into public.project_activity_log
    (project_id, surface, action, target_type, target_id, target_label, metadata)
  values (p_project_id, p_surface, p_action, p_target_type, p_target_id,
          pg_catalog.left(p_target_label, 200), p_metadata);
$$;
