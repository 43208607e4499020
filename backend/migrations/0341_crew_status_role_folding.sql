-- Crew confirmations per role count one role however it was typed: "Gaffer", "gaffer" and
-- " Gaffer " are one role. Roles are grouped by their trimmed, lower-case text with inner runs of
-- white space taken as one blank; a role is named by its most common spelling (the first one in
-- sort order on a tie).
create or replace function public.get_crew_status(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with crew as (
    select coalesce(nullif(pg_catalog.regexp_replace(pg_catalog.btrim(c.role), '\s+', ' ', 'g'), ''), 'unassigned') as spelling,
           c.status
    from public.project_crew c
    where c.project_id = p_project_id and not c.is_archived
  ), roles as (
    select pg_catalog.mode() within group (order by spelling) as role,
           pg_catalog.count(*) as count,
           pg_catalog.count(*) filter (where status = 'confirmed') as confirmed
    from crew group by pg_catalog.lower(spelling)
  )
  select pg_catalog.jsonb_build_object(
    'total', (select pg_catalog.count(*) from crew),
    'confirmed', (select pg_catalog.count(*) from crew where status = 'confirmed'),
    'by_role', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('role', role, 'count', count, 'confirmed', confirmed)
                                                     order by count desc, role)
                         from roles), '[]'::jsonb))
$$;
