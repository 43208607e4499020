-- The share dashboard's reads. Who may open it is the database's answer, not the page's: editors
-- of the project see its links and exports; the activity log and the share events are for the
-- project's owner and admins only.

create function public.can_administer_project(p_project_id uuid) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select p_project_id in (select public.administered_project_ids());
$$;
revoke execute on function public.can_administer_project(uuid) from public, anon;
grant execute on function public.can_administer_project(uuid) to authenticated, service_role;

-- The caller's standing for the share dashboard of one project, in one round trip.
create function public.share_dashboard_access(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'can_edit', public.can_edit_project(p_project_id),
    'is_admin', public.can_administer_project(p_project_id));
$$;
revoke execute on function public.share_dashboard_access(uuid) from public, anon;
grant execute on function public.share_dashboard_access(uuid) to authenticated, service_role;

drop policy project_activity_readers on public.project_activity_log;
create policy project_activity_admins_read on public.project_activity_log for select to authenticated
  using (project_id in (select public.administered_project_ids()));

drop policy share_events_read on public.share_events;
create policy share_events_admins_read on public.share_events for select to authenticated
  using (project_id in (select public.administered_project_ids()));

-- One page of a project's activity, newest first by (created_at, id). The cursor is the last
-- row's own created_at and id, passed back as typed arguments: the comparison runs on the
-- stored microseconds, so a cursor never skips rows that share a millisecond and never comes
-- back empty because a timestamp lost precision or its "+" on the way.
create function public.project_activity_page(
  p_project_id uuid,
  p_before_created_at timestamptz default null,
  p_before_id uuid default null,
  p_limit integer default 50
) returns setof public.project_activity_log
language sql
stable
security invoker
set search_path = ''
as $$
  select a.*
  from public.project_activity_log a
  where a.project_id = p_project_id
    and (p_before_created_at is null
         or (a.created_at, a.id) < (p_before_created_at, coalesce(p_before_id, 'ffffffff-ffff-ffff-ffff-ffffffffffff'::uuid)))
  order by a.created_at desc, a.id desc
  limit least(greatest(coalesce(p_limit, 50), 1), 200);
$$;
revoke execute on function public.project_activity_page(uuid, timestamptz, uuid, integer) from public, anon;
grant execute on function public.project_activity_page(uuid, timestamptz, uuid, integer) to authenticated, service_role;

-- A brief import keeps the logline it found beside the project's other production facts.
alter table public.projects
  add column logline text check (pg_catalog.char_length(logline) <= 1000);
grant update (logline) on table public.projects to authenticated;
