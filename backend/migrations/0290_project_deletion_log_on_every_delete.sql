-- Every deletion of a project writes its deletion log, not only hard_delete_project: the owner may
-- delete the row through the table API, and removing a workspace takes its projects with it. The
-- sync service purges a project's canvas files only for the person its log names, so a deletion
-- without a log row would leave those files served for good. The trigger that takes the
-- project's stored objects with it now also writes the row, with what storage held and what is
-- left; hard_delete_project checks the caller, deletes and answers that row's id.

drop trigger projects_remove_objects on public.projects;
drop function reelmark_private.remove_project_objects();

create function reelmark_private.log_project_deletion() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  -- Before the objects go: the covers of other uploaders are found by their folders.
  targets jsonb := reelmark_private.project_purge_targets(old.id, old.user_id);
  found_objects integer;
  survivors jsonb;
begin
  delete from storage.objects o
  where reelmark_private.is_project_object(o.bucket_id, o.name, old.id);
  get diagnostics found_objects = row_count;

  select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket', o.bucket_id, 'path', o.name) order by o.bucket_id, o.name), '[]'::jsonb)
  into survivors
  from storage.objects o
  where reelmark_private.is_project_object(o.bucket_id, o.name, old.id);

  insert into public.project_deletion_log (project_id, project_title, deleted_by, project_metadata, storage_purge, purged_at)
  values (
    old.id,
    old.title,
    (select auth.uid()),
    pg_catalog.jsonb_build_object(
      'status', old.status, 'type', old.type, 'stage', old.stage,
      'start_date', old.start_date, 'end_date', old.end_date,
      'created_at', old.created_at, 'owner_user_id', old.user_id),
    pg_catalog.jsonb_build_object(
      'targets', targets,
      'r2', pg_catalog.jsonb_build_object('prefix', 'whiteboard/' || old.id::text || '/'),
      'attempted', found_objects + pg_catalog.jsonb_array_length(survivors),
      'removed', found_objects,
      'failures', '[]'::jsonb,
      'survivors', survivors),
    case when pg_catalog.jsonb_array_length(survivors) = 0 then pg_catalog.now() end);
  return old;
end
$$;
revoke execute on function reelmark_private.log_project_deletion() from public;

create trigger projects_log_deletion after delete on public.projects
  for each row execute function reelmark_private.log_project_deletion();

create or replace function public.hard_delete_project(p_project_id uuid) returns uuid
language plpgsql
security definer
set search_path = ''
as $$
declare
  caller uuid := auth.uid();
  project public.projects%rowtype;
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

  delete from public.projects p where p.id = project.id;

  -- The row the delete's trigger just wrote: a project is deleted once, so within this
  -- transaction (one creation time) only that row names it.
  select l.id into log_id
  from public.project_deletion_log l
  where l.project_id = project.id and l.deleted_by = caller and l.created_at = pg_catalog.now();
  return log_id;
end;
$$;
