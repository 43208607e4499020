-- A workspace removed for good takes its files with it. The object rows of its projects already
-- go with the projects (their bytes follow on the storage_released channel); its logo's rows go
-- here too. The canvas files live in the sync service, which the server asks after the commit:
-- the removal records each project, and each document of the workspace outside any project, to
-- purge there in the same transaction that removes the rows,
-- so a crash leaves either the workspace or the record, and the record stays until the sync
-- service confirms the files gone. Until then the project's deletion log is not stamped purged.

-- canvas_purges: a removed project or document whose canvas files the sync service has still
-- to purge.
create table reelmark_private.canvas_purges (
  id uuid primary key default gen_random_uuid(),
  project_id uuid unique,
  document_id uuid unique,
  -- A project's deletion log and its record of the stored objects, which each attempt's outcome
  -- joins; a document has neither.
  log_id uuid references public.project_deletion_log (id) on delete cascade,
  storage_purge jsonb,
  queued_at timestamptz not null default pg_catalog.now(),
  attempts integer not null default 0,
  -- A server working on it holds it until then; another server takes it only afterwards.
  claimed_until timestamptz,
  last_error text,
  check ((project_id is null) <> (document_id is null)),
  check ((project_id is null) = (log_id is null))
);
comment on table reelmark_private.canvas_purges is 'A project or document removed with its workspace whose canvas files are still to purge.';
revoke all on table reelmark_private.canvas_purges from public;

create or replace function public.purge_deleted_workspaces() returns integer
language plpgsql
volatile
set search_path = ''
as $$
declare
  gone uuid[];
  projects uuid[];
  documents uuid[];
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
  select coalesce(pg_catalog.array_agg(d.id), '{}') into documents
  from public.documents d where d.workspace_id = any (gone) and d.project_id is null;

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
  insert into reelmark_private.canvas_purges (document_id)
  select pg_catalog.unnest(documents)
  on conflict (document_id) do nothing;
  return pg_catalog.cardinality(gone);
end;
$$;

-- Takes up to p_limit purges that are due for p_lease_seconds; answers each one's id and its
-- project or document.
create function public.claim_canvas_purges(p_limit integer, p_lease_seconds integer)
returns table (id uuid, project_id uuid, document_id uuid)
language sql
volatile
set search_path = ''
as $$
  update reelmark_private.canvas_purges c
  set claimed_until = pg_catalog.clock_timestamp() + pg_catalog.make_interval(secs => p_lease_seconds),
      attempts = c.attempts + 1
  where c.id in (
    select q.id from reelmark_private.canvas_purges q
    where q.claimed_until is null or q.claimed_until < pg_catalog.clock_timestamp()
    order by q.queued_at
    limit p_limit
    for update skip locked)
  returning c.id, c.project_id, c.document_id
$$;

-- Records one attempt's outcome in the sync service, {attempted, removed, failures, survivors}
-- as in the deletion log: a project's log holds the stored objects' record joined with it; a
-- complete attempt stamps that log purged and ends the purge, any other frees it for the next run.
create function public.finish_canvas_purge(p_purge_id uuid, p_outcome jsonb) returns boolean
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
  select * into pending from reelmark_private.canvas_purges c where c.id = p_purge_id for update;
  if not found then
    return false;
  end if;
  if pending.log_id is not null then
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
  end if;
  if canvas_done then
    delete from reelmark_private.canvas_purges c where c.id = p_purge_id;
  else
    update reelmark_private.canvas_purges c
    set claimed_until = null,
        last_error = coalesce(p_outcome -> 'failures' -> 0 ->> 'message',
                              (p_outcome -> 'survivors' -> 0 ->> 'path') || ' remains')
    where c.id = p_purge_id;
  end if;
  return canvas_done;
end;
$$;

-- How many projects and documents still have canvas files to purge, for the server's log.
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
