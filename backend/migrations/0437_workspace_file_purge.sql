-- A workspace removed for good takes its files with it. The object rows of its projects already
-- go with the projects (their bytes follow on the storage_released channel); its logo's rows go
-- here too. The canvas files live in the sync service, which the server asks after the commit:
-- the removal records each project to purge there in the same transaction that removes the rows,
-- so a crash leaves either the workspace or the record, and the record stays until the sync
-- service confirms the files gone. Until then the project's deletion log is not stamped purged.

-- canvas_purges: a removed project whose canvas files the sync service has still to purge.
create table reelmark_private.canvas_purges (
  project_id uuid primary key,
  log_id uuid not null references public.project_deletion_log (id) on delete cascade,
  -- The deletion log's record of the stored objects, which each attempt's outcome joins.
  storage_purge jsonb not null,
  queued_at timestamptz not null default pg_catalog.now(),
  attempts integer not null default 0,
  -- A server working on it holds it until then; another server takes it only afterwards.
  claimed_until timestamptz,
  last_error text
);
comment on table reelmark_private.canvas_purges is 'A project removed with its workspace whose canvas files are still to purge.';
revoke all on table reelmark_private.canvas_purges from public;

create or replace function public.purge_deleted_workspaces() returns integer
language plpgsql
volatile
set search_path = ''
as $$
declare
  gone uuid[];
  projects uuid[];
begin
  -- Servers purging at the same time each take other workspaces, or none.
  select coalesce(pg_catalog.array_agg(w.id), '{}') into gone
  from (select x.id from public.workspaces x
        where x.deleted_at is not null and x.deleted_at <= pg_catalog.now() - interval '30 days'
        for update skip locked) w;
  if pg_catalog.cardinality(gone) = 0 then
    return 0;
  end if;
  select coalesce(pg_catalog.array_agg(p.id), '{}') into projects
  from public.projects p where p.workspace_id = any (gone);

  delete from storage.objects o
  where o.bucket_id = 'workspace-logos'
    and reelmark_private.uuid_or_null(pg_catalog.split_part(o.name, '/', 1)) = any (gone);
  delete from public.workspaces w where w.id = any (gone);

  -- The logs the projects' deletion just wrote count the stored objects only.
  with logged as (
    update public.project_deletion_log l set purged_at = null
    where l.project_id = any (projects) and l.created_at = pg_catalog.now()
    returning l.id, l.project_id, l.storage_purge)
  insert into reelmark_private.canvas_purges (project_id, log_id, storage_purge)
  select logged.project_id, logged.id, logged.storage_purge from logged
  on conflict (project_id) do nothing;
  return pg_catalog.cardinality(gone);
end;
$$;

-- Takes up to p_limit projects whose canvas purge is due for p_lease_seconds; answers their ids.
create function public.claim_canvas_purges(p_limit integer, p_lease_seconds integer) returns setof uuid
language sql
volatile
set search_path = ''
as $$
  update reelmark_private.canvas_purges c
  set claimed_until = pg_catalog.clock_timestamp() + pg_catalog.make_interval(secs => p_lease_seconds),
      attempts = c.attempts + 1
  where c.project_id in (
    select q.project_id from reelmark_private.canvas_purges q
    where q.claimed_until is null or q.claimed_until < pg_catalog.clock_timestamp()
    order by q.queued_at
    limit p_limit
    for update skip locked)
  returning c.project_id
$$;

-- Records one attempt's outcome in the sync service, {attempted, removed, failures, survivors}
-- as in the deletion log: the log holds the stored objects' record joined with it; a complete
-- attempt stamps the log purged and ends the record, any other frees it for the next run.
create function public.finish_canvas_purge(p_project_id uuid, p_outcome jsonb) returns boolean
language plpgsql
volatile
set search_path = ''
as $$
declare
  pending reelmark_private.canvas_purges%rowtype;
  joined jsonb;
  canvas_done boolean := pg_catalog.jsonb_array_length(p_outcome -> 'failures') = 0
                         and pg_catalog.jsonb_array_length(p_outcome -> 'survivors') = 0;
begin
  select * into pending from reelmark_private.canvas_purges c where c.project_id = p_project_id for update;
  if not found then
    return false;
  end if;
  joined := pending.storage_purge || pg_catalog.jsonb_build_object(
    'attempted', coalesce((pending.storage_purge ->> 'attempted')::integer, 0) + (p_outcome ->> 'attempted')::integer,
    'removed', coalesce((pending.storage_purge ->> 'removed')::integer, 0) + (p_outcome ->> 'removed')::integer,
    'failures', coalesce(pending.storage_purge -> 'failures', '[]') || (p_outcome -> 'failures'),
    'survivors', coalesce(pending.storage_purge -> 'survivors', '[]') || (p_outcome -> 'survivors'));
  update public.project_deletion_log l
  set storage_purge = joined,
      purged_at = case when pg_catalog.jsonb_array_length(joined -> 'failures') = 0
                             and pg_catalog.jsonb_array_length(joined -> 'survivors') = 0
                       then pg_catalog.now() end
  where l.id = pending.log_id;
  if canvas_done then
    delete from reelmark_private.canvas_purges c where c.project_id = p_project_id;
  else
    update reelmark_private.canvas_purges c
    set claimed_until = null, last_error = (p_outcome -> 'failures' -> 0 ->> 'message')
    where c.project_id = p_project_id;
  end if;
  return canvas_done;
end;
$$;

-- How many projects' canvas files are still to purge, for the server's log.
create function public.pending_canvas_purges() returns integer
language sql
stable
set search_path = ''
as $$
  select pg_catalog.count(*)::integer from reelmark_private.canvas_purges
$$;

revoke execute on function public.claim_canvas_purges(integer, integer), public.finish_canvas_purge(uuid, jsonb),
  public.pending_canvas_purges() from public, anon, authenticated;
grant execute on function public.claim_canvas_purges(integer, integer), public.finish_canvas_purge(uuid, jsonb),
  public.pending_canvas_purges() to service_role;
