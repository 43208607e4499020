-- A project's archive state changes only through archive_project and restore_project (and the
-- deletion of a folder with its projects, below), which check that the caller administers the
-- project and move its collaborators with it. Written directly, by anyone who may edit the row,
-- the flags would hide the project while every collaborator kept their access.
--
-- Restoring no longer brings the removed collaborators back: archiving ends all shared access
-- and the people who had it come back only through a new invitation, as the owner is told when
-- archiving. The copies archiving kept for that are dropped with it.

create function public.guard_project_archive_state() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  -- current_user is the request's role for a direct write; inside the archive functions (which
  -- run as their owner) and for the service role it is not.
  if current_user not in ('anon', 'authenticated') then
    return new;
  end if;
  if tg_op = 'INSERT' then
    if new.is_archived or new.archived_at is not null then
      raise exception 'a new project cannot start archived'
        using errcode = '42501', hint = 'Create the project, then archive it with archive_project.';
    end if;
  elsif (new.is_archived, new.archived_at) is distinct from (old.is_archived, old.archived_at) then
    raise exception 'a project is archived and restored only by archive_project and restore_project'
      using errcode = '42501', hint = 'Call archive_project or restore_project instead of writing is_archived or archived_at.';
  end if;
  return new;
end;
$$;

create trigger projects_archive_state before insert or update of is_archived, archived_at on public.projects
  for each row execute function public.guard_project_archive_state();

create or replace function public.archive_project(p_project_id uuid) returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform public.assert_administers_project(p_project_id);

  delete from public.project_collaborators where project_id = p_project_id;

  update public.projects
  set is_archived = true, archived_at = pg_catalog.now(), is_starred = false
  where id = p_project_id;
end;
$$;

-- Returns the project to its owner's lists; collaborators removed by archiving stay removed.
create or replace function public.restore_project(p_project_id uuid) returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform public.assert_administers_project(p_project_id);

  update public.projects
  set is_archived = false, archived_at = null
  where id = p_project_id;
end;
$$;

drop table public.archived_project_collaborators;

-- Deletes one of the caller's folders. Its projects become unfiled (the folder reference is
-- cleared by the foreign key); with p_archive_projects those the caller administers are also
-- archived, keeping their star, collaborators and archive time as they were. A project someone
-- else administers is never archived this way, even when it was filed into the caller's folder.
create function public.delete_folder(p_folder_id uuid, p_archive_projects boolean) returns void
language plpgsql
security definer
set search_path = ''
as $$
begin
  if not exists (select 1 from public.folders f where f.id = p_folder_id and f.user_id = (select auth.uid())) then
    raise exception 'Folder not found' using errcode = 'P0002';
  end if;

  if p_archive_projects then
    update public.projects p
    set is_archived = true
    where p.folder_id = p_folder_id
      and p.id in (select public.administered_project_ids());
  end if;

  delete from public.folders f where f.id = p_folder_id;
end;
$$;

revoke execute on function public.guard_project_archive_state() from public;
revoke execute on function public.delete_folder(uuid, boolean) from public, anon;
grant execute on function public.delete_folder(uuid, boolean) to authenticated, service_role;
