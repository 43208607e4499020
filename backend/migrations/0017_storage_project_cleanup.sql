-- A deleted project takes its stored files with it. Once the project row is gone its readers
-- and editors are no longer known, so no caller could list or remove the files under its
-- prefixes any more; the rows go in the same transaction instead, and the storage service
-- removes the files that no row names.
create function reelmark_private.remove_project_objects() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  delete from storage.objects
  where (bucket_id = 'reelmark-assets' and pg_catalog.starts_with(name, 'project/' || old.id::text || '/'))
     or (bucket_id in ('shot-storyboards', 'markup-pages') and pg_catalog.starts_with(name, old.id::text || '/'))
     or (bucket_id = 'project-covers'
         and pg_catalog.starts_with(name, old.user_id::text || '/' || old.id::text || '/'));
  return old;
end
$$;
revoke execute on function reelmark_private.remove_project_objects() from public;

create trigger projects_remove_objects after delete on public.projects
  for each row execute function reelmark_private.remove_project_objects();
