-- Workspaces deleted more than 30 days ago are removed for good, with their projects and
-- everything in them. The server runs this at start and then periodically as its own role.
create function public.purge_deleted_workspaces() returns integer
language sql
volatile
set search_path = ''
as $$
  with gone as (
    delete from public.workspaces
    where deleted_at is not null and deleted_at <= pg_catalog.now() - interval '30 days'
    returning 1)
  select pg_catalog.count(*)::integer from gone;
$$;

revoke execute on function public.purge_deleted_workspaces() from public, anon, authenticated;
grant execute on function public.purge_deleted_workspaces() to service_role;
