-- Permanent deletion of a project. One database function writes the audit row, removes the
-- project (its dependent rows follow by cascade, its stored objects by the trigger below) and
-- records what storage held, all in one transaction: a failure anywhere leaves the project, its
-- files and the log as they were. The object rows go with the project; the storage service
-- removes the bytes no row names on its next sweep, and a file it could not remove then is
-- simply tried again on the sweep after, so nothing depends on the deleting window staying open.

-- project_deletion_log: one row per permanent deletion, with what the project was and what
-- its storage purge found.
create table public.project_deletion_log (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null,
  project_title text not null,
  deleted_by uuid references public.profiles (id) on delete set null,
  project_metadata jsonb not null,
  storage_purge jsonb not null,
  purged_at timestamptz,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_deletion_log is 'A permanently deleted project: its title and details as they were, who deleted it and the outcome of purging its stored files.';

create index project_deletion_log_deleted_by on public.project_deletion_log (deleted_by, created_at desc);

-- Rows are written only by hard_delete_project; the person who deleted a project may read its row.
alter table public.project_deletion_log enable row level security;
revoke all on table public.project_deletion_log from anon, authenticated;
grant select on table public.project_deletion_log to authenticated;
grant all on table public.project_deletion_log to service_role;

create policy deleters_read on public.project_deletion_log for select to authenticated
  using (deleted_by = (select auth.uid()));

-- Every stored object of a project, whoever uploaded it: covers lie under the uploader's own
-- folder, so a collaborator's cover of the project is found by the project folder inside it.
create function reelmark_private.is_project_object(p_bucket text, p_name text, p_project_id uuid)
returns boolean
language sql
immutable
set search_path = ''
as $$
  select case p_bucket
    when 'reelmark-assets' then pg_catalog.starts_with(p_name, 'project/' || p_project_id::text || '/')
    when 'shot-storyboards' then pg_catalog.starts_with(p_name, p_project_id::text || '/')
    when 'markup-pages' then pg_catalog.starts_with(p_name, p_project_id::text || '/')
    when 'project-covers' then pg_catalog.split_part(p_name, '/', 2) = p_project_id::text
    when 'script-files' then pg_catalog.split_part(p_name, '/', 2) = p_project_id::text
    else false
  end
$$;
revoke execute on function reelmark_private.is_project_object(text, text, uuid) from public;

-- The deletion trigger of projects now removes every object of the project, not only the
-- owner's covers.
create or replace function reelmark_private.remove_project_objects() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  delete from storage.objects o
  where reelmark_private.is_project_object(o.bucket_id, o.name, old.id);
  return old;
end
$$;

-- The prefixes a project's files lie under: the fixed ones, then every other uploader's cover
-- folder of the project.
create function reelmark_private.project_purge_targets(p_project_id uuid, p_owner_id uuid)
returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_array(
           pg_catalog.jsonb_build_object('bucket', 'project-covers', 'prefix', p_owner_id::text || '/' || p_project_id::text || '/'),
           pg_catalog.jsonb_build_object('bucket', 'reelmark-assets', 'prefix', 'project/' || p_project_id::text || '/'),
           pg_catalog.jsonb_build_object('bucket', 'shot-storyboards', 'prefix', p_project_id::text || '/'),
           pg_catalog.jsonb_build_object('bucket', 'markup-pages', 'prefix', p_project_id::text || '/'),
           pg_catalog.jsonb_build_object('bucket', 'script-files', 'prefix', p_owner_id::text || '/' || p_project_id::text || '/'))
         || coalesce((
           select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket', f.bucket_id, 'prefix', f.folder) order by f.bucket_id, f.folder)
           from (
             select distinct o.bucket_id, pg_catalog.split_part(o.name, '/', 1) || '/' || p_project_id::text || '/' as folder
             from storage.objects o
             where o.bucket_id in ('project-covers', 'script-files')
               and reelmark_private.is_project_object(o.bucket_id, o.name, p_project_id)
               and pg_catalog.split_part(o.name, '/', 1) <> p_owner_id::text
           ) f), '[]'::jsonb)
$$;
revoke execute on function reelmark_private.project_purge_targets(uuid, uuid) from public;

-- Deletes the caller's project for good and returns the id of its log row. Only the owner may;
-- anyone else, or a project that does not exist, gets an error and nothing changes.
create function public.hard_delete_project(p_project_id uuid) returns uuid
language plpgsql
security definer
set search_path = ''
as $$
declare
  caller uuid := auth.uid();
  project public.projects%rowtype;
  targets jsonb;
  found_objects integer;
  survivors jsonb;
  log_id uuid;
begin
  if caller is null then
    raise exception 'Sign in to delete a project' using errcode = '42501';
  end if;

  select * into project from public.projects p where p.id = p_project_id for update;
  if not found or not public.can_read_project(p_project_id) then
    raise exception 'Project not found' using errcode = 'P0002';
  end if;
  if project.user_id <> caller then
    raise exception 'Only the project''s owner can delete it permanently' using errcode = '42501';
  end if;

  targets := reelmark_private.project_purge_targets(project.id, project.user_id);
  select pg_catalog.count(*) into found_objects
  from storage.objects o
  where reelmark_private.is_project_object(o.bucket_id, o.name, project.id);

  delete from public.projects p where p.id = project.id;

  select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket', o.bucket_id, 'path', o.name) order by o.bucket_id, o.name), '[]'::jsonb)
  into survivors
  from storage.objects o
  where reelmark_private.is_project_object(o.bucket_id, o.name, project.id);

  insert into public.project_deletion_log (project_id, project_title, deleted_by, project_metadata, storage_purge, purged_at)
  values (
    project.id,
    project.title,
    caller,
    pg_catalog.jsonb_build_object(
      'status', project.status, 'type', project.type, 'stage', project.stage,
      'start_date', project.start_date, 'end_date', project.end_date,
      'created_at', project.created_at, 'owner_user_id', project.user_id),
    pg_catalog.jsonb_build_object(
      'targets', targets,
      'r2', pg_catalog.jsonb_build_object('prefix', 'whiteboard/' || project.id::text || '/'),
      'attempted', found_objects,
      'removed', found_objects - pg_catalog.jsonb_array_length(survivors),
      'failures', '[]'::jsonb,
      'survivors', survivors),
    case when pg_catalog.jsonb_array_length(survivors) = 0 then pg_catalog.now() end)
  returning id into log_id;

  return log_id;
end;
$$;

revoke execute on function public.hard_delete_project(uuid) from public, anon;
grant execute on function public.hard_delete_project(uuid) to authenticated, service_role;
