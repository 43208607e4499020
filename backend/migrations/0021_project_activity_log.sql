-- project_activity_log: who did what in a project, newest first, written only through
-- log_project_activity so the actor is always the session's user.

create table public.project_activity_log (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  actor_id uuid references public.profiles (id) on delete set null,
  surface text not null check (pg_catalog.char_length(surface) between 1 and 64),
  action text not null check (pg_catalog.char_length(action) between 1 and 64),
  target_type text check (pg_catalog.char_length(target_type) <= 64),
  target_id text check (pg_catalog.char_length(target_id) <= 200),
  target_label text check (pg_catalog.char_length(target_label) <= 200),
  metadata jsonb,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_activity_log is 'One entry of a project''s activity: the acting user, the page (surface), what happened (action) and the object acted on.';

-- The share dashboard pages newest first by (created_at, id) within a project.
create index project_activity_log_project_recent
  on public.project_activity_log (project_id, created_at desc, id desc);
create index project_activity_log_actor_id on public.project_activity_log (actor_id);

revoke all on table public.project_activity_log from anon, authenticated;
grant all on table public.project_activity_log to service_role;
grant select on table public.project_activity_log to authenticated;

alter table public.project_activity_log enable row level security;

create policy project_activity_readers on public.project_activity_log for select to authenticated
  using (public.can_read_project(project_id));

-- Records one entry for the caller. Editors of the project may log; a collaborator may also log
-- that they left while they can still read it. Anyone else is refused with 42501, like a
-- row-level security refusal of a direct write.
create function public.log_project_activity(
  p_project_id uuid,
  p_surface text,
  p_action text,
  p_target_type text default null,
  p_target_id text default null,
  p_target_label text default null,
  p_metadata jsonb default null
) returns void
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_actor uuid := (select auth.uid());
begin
  if v_actor is null
     or not (public.can_edit_project(p_project_id)
             or (p_action = 'collaborator_left' and public.can_read_project(p_project_id))) then
    raise exception 'permission denied to log activity in this project'
      using errcode = '42501';
  end if;
  insert into public.project_activity_log
    (project_id, actor_id, surface, action, target_type, target_id, target_label, metadata)
  values (p_project_id, v_actor, p_surface, p_action, p_target_type, p_target_id,
          pg_catalog.left(p_target_label, 200), p_metadata);
end;
$$;

revoke execute on function public.log_project_activity(uuid, text, text, text, text, text, jsonb)
  from public, anon;
grant execute on function public.log_project_activity(uuid, text, text, text, text, text, jsonb)
  to authenticated, service_role;
