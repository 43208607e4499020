-- Archiving a project ends everyone's shared access to it; restoring gives that access back.
-- Both run as one database function each, so the collaborators and the project's flags change
-- together in one transaction: a failure anywhere leaves the project and its collaborators as
-- they were, and the rows archiving removes are kept for restore rather than lost.

-- archived_project_collaborators: a collaborator of an archived project as it stood when the
-- project was archived (role, page levels, when they joined), kept until the project is restored.
create table public.archived_project_collaborators (
  project_id uuid not null references public.projects (id) on delete cascade,
  user_id uuid not null references public.profiles (id) on delete cascade,
  role text not null,
  page_permissions jsonb not null,
  joined_at timestamptz not null,
  archived_at timestamptz not null default pg_catalog.now(),
  primary key (project_id, user_id)
);
comment on table public.archived_project_collaborators is 'A collaborator of an archived project, kept so restoring the project brings their access back.';

-- Only the two functions below read and write it.
alter table public.archived_project_collaborators enable row level security;
revoke all on table public.archived_project_collaborators from anon, authenticated;
grant all on table public.archived_project_collaborators to service_role;

-- The same people who may remove collaborators may archive and restore: the owner, the
-- workspace's owners and admins, and the project's admins.
create function public.assert_administers_project(p_project_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if not exists (select 1 from public.projects p where p.id = p_project_id) then
    raise exception 'Project not found' using errcode = 'P0002';
  end if;
  if p_project_id not in (select public.administered_project_ids()) then
    raise exception 'Only the project''s owner or an admin can archive or restore it'
      using errcode = '42501';
  end if;
end;
$$;
revoke execute on function public.assert_administers_project(uuid) from public, anon, authenticated;

create function public.archive_project(p_project_id uuid) returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform public.assert_administers_project(p_project_id);

  insert into public.archived_project_collaborators (project_id, user_id, role, page_permissions, joined_at)
  select c.project_id, c.user_id, c.role, c.page_permissions, c.created_at
  from public.project_collaborators c
  where c.project_id = p_project_id
  on conflict (project_id, user_id) do update
    set role = excluded.role,
        page_permissions = excluded.page_permissions,
        joined_at = excluded.joined_at,
        archived_at = pg_catalog.now();

  delete from public.project_collaborators where project_id = p_project_id;

  update public.projects
  set is_archived = true, archived_at = pg_catalog.now(), is_starred = false
  where id = p_project_id;
end;
$$;

create function public.restore_project(p_project_id uuid) returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform public.assert_administers_project(p_project_id);

  update public.projects
  set is_archived = false, archived_at = null
  where id = p_project_id;

  -- Someone invited again while the project was archived keeps the access they were given since.
  insert into public.project_collaborators (project_id, user_id, role, page_permissions, created_at)
  select a.project_id, a.user_id, a.role, a.page_permissions, a.joined_at
  from public.archived_project_collaborators a
  where a.project_id = p_project_id
  on conflict (project_id, user_id) do nothing;

  delete from public.archived_project_collaborators where project_id = p_project_id;
end;
$$;

revoke execute on function public.archive_project(uuid), public.restore_project(uuid) from public, anon;
grant execute on function public.archive_project(uuid), public.restore_project(uuid) to authenticated, service_role;
