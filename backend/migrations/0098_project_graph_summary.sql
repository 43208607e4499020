-- How many scenes and shots a project holds, for the project cards of the dashboard. It runs with
-- the caller's rights, so a project the caller cannot read counts nothing.
create function public.get_project_graph_summary(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'scenes', (select pg_catalog.count(*) from public.scenes s where s.project_id = p_project_id),
    'shots', (select pg_catalog.count(*) from public.shots s where s.project_id = p_project_id))
$$;

revoke execute on function public.get_project_graph_summary(uuid) from public, anon;
grant execute on function public.get_project_graph_summary(uuid) to authenticated, service_role;
