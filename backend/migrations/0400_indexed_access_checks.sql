-- Access checks that cost the same however many projects the caller can reach.
--
-- Policies used to ask "is this row's project in the set of every project the caller can
-- read", which builds that whole set on every statement: a caller with thousands of projects
-- (or a member of a workspace with tens of thousands) paid for all of them to read one. They
-- now ask about the row's own project, through the views below: a lookup of the caller's tie
-- to that one project by the membership tables' unique indexes.
--
-- The views describe only the calling user (auth.uid()) and live in a schema the table API
-- does not expose. They belong to the role that runs the migrations and owns the tables, so
-- they read the membership tables without going through those tables' own policies (which ask
-- the same questions) and a policy can use them on any table without recursing.
--
-- Policies wrap each probe as `(select exists (...))`: a bare EXISTS lets the planner swap
-- the probe for a hash of all the caller's ties when it expects many rows, which is the very
-- listing this replaces. New policies take the same form, e.g. for a page's readers:
--   (select exists (select from reelmark_access.project_ties t
--                   where t.project_id = shots.project_id
--                     and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))
-- The set-returning functions (readable_project_ids and the rest) stay for functions that
-- want a whole set, and answer from the same views.

create schema reelmark_access;
comment on schema reelmark_access is 'The calling user''s ties to workspaces and projects, for row policies to probe one row at a time.';
revoke all on schema reelmark_access from public;
grant usage on schema reelmark_access to authenticated, service_role;

-- The caller's memberships of live (not deleted) workspaces.
create view reelmark_access.workspace_memberships as
  select m.workspace_id, m.role
  from public.workspace_members m
  join public.workspaces w on w.id = m.workspace_id
  where m.user_id = (select auth.uid())
    and w.deleted_at is null;

-- The caller's collaborator rows.
create view reelmark_access.collaborations as
  select c.project_id, c.role, c.page_permissions
  from public.project_collaborators c
  where c.user_id = (select auth.uid());

-- Every tie of the caller to a project, one row each: as its owner, as a member of its
-- workspace (role is the workspace role) or as a collaborator (role and page permissions of
-- the collaborator row). A project the caller can read has at least one tie.
--   edits:       may change the project's rows (owner, workspace owner/admin/member,
--                collaborator admin/editor)
--   administers: may manage its collaborators (owner, workspace owner/admin, collaborator admin)
create view reelmark_access.project_ties as
  select p.id as project_id, 'owner'::text as tie, 'owner'::text as role, null::jsonb as page_permissions,
         true as edits, true as administers
  from public.projects p
  where p.user_id = (select auth.uid())
  union all
  select p.id, 'workspace', m.role, null,
         m.role in ('owner', 'admin', 'member'), m.role in ('owner', 'admin')
  from reelmark_access.workspace_memberships m
  join public.projects p on p.workspace_id = m.workspace_id
  union all
  select c.project_id, 'collaborator', c.role, c.page_permissions,
         c.role in ('admin', 'editor'), c.role = 'admin'
  from reelmark_access.collaborations c;

-- People the caller works with: members of the caller's live workspaces, and owners and
-- collaborators of projects the caller can read. Decides whose profiles the caller sees. Asked
-- about one person, each branch walks that person's own memberships and probes the caller's
-- tie to each, so the caller's reach is never listed.
create view reelmark_access.teammates as
  select m.user_id
  from public.workspace_members m
  where (select exists (select from reelmark_access.workspace_memberships mine
                        where mine.workspace_id = m.workspace_id))
  union all
  select c.user_id
  from public.project_collaborators c
  where (select exists (select from reelmark_access.project_ties t where t.project_id = c.project_id))
  union all
  select p.user_id
  from public.projects p
  where (select exists (select from reelmark_access.project_ties t where t.project_id = p.id));

revoke all on table reelmark_access.workspace_memberships, reelmark_access.collaborations,
  reelmark_access.project_ties, reelmark_access.teammates from public, anon;
grant select on table reelmark_access.workspace_memberships, reelmark_access.collaborations,
  reelmark_access.project_ties, reelmark_access.teammates to authenticated, service_role;

-- The level a collaborator row grants on one page, as a rank: 0 none, 1 view, 2 edit.
-- Written as a parsed body without settings so the planner can inline it into policies
-- (its names are resolved now, so the caller's search_path cannot change them).
create or replace function public.collaborator_page_rank(p_role text, p_permissions jsonb, p_page_key text)
returns integer
language sql
immutable
begin atomic
  select case p_role
           when 'admin' then 2
           when 'editor' then
             case coalesce(p_permissions ->> p_page_key, 'edit')
               when 'edit' then 2 when 'view' then 1 else 0 end
           when 'viewer' then
             case coalesce(p_permissions ->> p_page_key, 'edit') when 'none' then 0 else 1 end
           else 0
         end;
end;

-- The rank one tie grants on one page: the owner and workspace owners, admins and members
-- edit, workspace viewers view, collaborators by their row.
create function reelmark_access.page_rank(p_tie text, p_role text, p_permissions jsonb, p_page_key text)
returns integer
language sql
immutable
begin atomic
  select case p_tie
           when 'owner' then 2
           when 'workspace' then case when p_role = 'viewer' then 1 else 2 end
           else public.collaborator_page_rank(p_role, p_permissions, p_page_key)
         end;
end;

-- A path segment as a project or workspace id, or null when it is not one in canonical
-- form (ids are written to paths that way), so a policy can look it up by its index.
create function reelmark_access.uuid_or_null(p_text text) returns uuid
language sql
immutable
begin atomic
  select case when p_text ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
              then p_text::uuid end;
end;

revoke execute on function reelmark_access.page_rank(text, text, jsonb, text),
  reelmark_access.uuid_or_null(text) from public, anon;
grant execute on function reelmark_access.page_rank(text, text, jsonb, text),
  reelmark_access.uuid_or_null(text) to authenticated, service_role;

-- ---------------------------------------------------------------------------------------------
-- The membership functions answer from the same views, so the rules live in one place.

create or replace function public.my_workspace_ids(p_roles text[] default null) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select m.workspace_id
  from reelmark_access.workspace_memberships m
  where p_roles is null or m.role = any (p_roles);
$$;

create or replace function public.collaborator_project_ids(p_roles text[] default null) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select c.project_id
  from reelmark_access.collaborations c
  where p_roles is null or c.role = any (p_roles);
$$;

create or replace function public.readable_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select distinct t.project_id from reelmark_access.project_ties t;
$$;

create or replace function public.editable_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select distinct t.project_id from reelmark_access.project_ties t where t.edits;
$$;

create or replace function public.administered_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select distinct t.project_id from reelmark_access.project_ties t where t.administers;
$$;

create or replace function public.can_read_project(p_project_id uuid) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (select from reelmark_access.project_ties t where t.project_id = p_project_id);
$$;

create or replace function public.can_edit_project(p_project_id uuid) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (select from reelmark_access.project_ties t where t.project_id = p_project_id and t.edits);
$$;

create or replace function public.page_level(p_project_id uuid, p_page_key text) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select case coalesce((
           select max(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, p_page_key))
           from reelmark_access.project_ties t
           where t.project_id = p_project_id), 0)
           when 2 then 'edit'
           when 1 then 'view'
           else 'none'
         end;
$$;

create or replace function public.viewable_page_project_ids(p_page_key text) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select distinct t.project_id
  from reelmark_access.project_ties t
  where reelmark_access.page_rank(t.tie, t.role, t.page_permissions, p_page_key) >= 1;
$$;

create or replace function public.editable_page_project_ids(p_page_key text) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select distinct t.project_id
  from reelmark_access.project_ties t
  where reelmark_access.page_rank(t.tie, t.role, t.page_permissions, p_page_key) = 2;
$$;

-- ---------------------------------------------------------------------------------------------
-- Every policy that asked for a set now probes the row's own project or workspace; who may
-- read and write what is unchanged.

alter policy callsheet_recipient_editors_delete on public.callsheet_email_recipients
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_email_recipients.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_recipient_editors_read on public.callsheet_email_recipients
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_email_recipients.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_share_editors_delete on public.callsheet_share_links
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_share_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_share_editors_insert on public.callsheet_share_links
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_share_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_share_editors_read on public.callsheet_share_links
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_share_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_share_editors_update on public.callsheet_share_links
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_share_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_share_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_members_read on public.callsheet_versions
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheet_versions.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') >= 1))));
alter policy callsheet_editors_write on public.callsheets
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheets.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheets.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy callsheet_members_read on public.callsheets
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = callsheets.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') >= 1))));
alter policy camera_report_editors_write on public.camera_report_shots
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_report_shots.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_report_shots.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) = 2))));
alter policy camera_report_readers_read on public.camera_report_shots
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_report_shots.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) >= 1))));
alter policy camera_report_editors_write on public.camera_report_takes
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_report_takes.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_report_takes.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) = 2))));
alter policy camera_report_readers_read on public.camera_report_takes
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_report_takes.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) >= 1))));
alter policy camera_report_editors_write on public.camera_reports
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_reports.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_reports.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) = 2))));
alter policy camera_report_readers_read on public.camera_reports
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = camera_reports.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'camera-reports'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view')) >= 1))));
alter policy people_editors_write on public.cast_availability
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = cast_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = cast_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2)))))
  with check ((((select exists (select from reelmark_access.project_ties t where t.project_id = cast_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = cast_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2)))));
alter policy people_readers_read on public.cast_availability
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = cast_availability.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy chat_read_receipts_own_insert on public.chat_read_receipts
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = chat_read_receipts.project_id)))));
alter policy chat_read_receipts_own_update on public.chat_read_receipts
  using ((user_id = ( SELECT auth.uid() AS uid)))
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = chat_read_receipts.project_id)))));
alter policy people_editors_write on public.crew_availability
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = crew_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = crew_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2)))))
  with check ((((select exists (select from reelmark_access.project_ties t where t.project_id = crew_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = crew_availability.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2)))));
alter policy people_readers_read on public.crew_availability
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = crew_availability.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy editors_create_folders on public.document_folders
  with check (((created_by = ( SELECT auth.uid() AS uid)) AND
CASE
    WHEN (project_id IS NOT NULL) THEN public.can_edit_page(project_id, 'docs'::text)
    ELSE ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = document_folders.workspace_id and m.role = any (ARRAY['owner', 'admin', 'member']))))
END));
alter policy documents_insert on public.documents
  with check (((created_by = ( SELECT auth.uid() AS uid)) AND
CASE
    WHEN (project_id IS NOT NULL) THEN public.can_edit_page(project_id, 'docs'::text)
    ELSE ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = documents.workspace_id and m.role = any (ARRAY['owner', 'admin', 'member']))))
END));
alter policy finance_editors_read on public.finance_person_rates
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = finance_person_rates.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'finance') = 2))));
alter policy finance_editors_write on public.finance_person_rates
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = finance_person_rates.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'finance') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = finance_person_rates.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'finance') = 2))));
alter policy gear_share_editors_delete on public.gear_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = gear_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))));
alter policy gear_share_editors_insert on public.gear_shares
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = gear_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))));
alter policy gear_share_editors_read on public.gear_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = gear_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))));
alter policy gear_share_editors_update on public.gear_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = gear_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = gear_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))));
alter policy page_editors_write on public.layout_blocks
  using ((((page_key = 'project_overview'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = layout_blocks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') = 2)))) OR ((page_key = 'script'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = layout_blocks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'script') = 2))))))
  with check ((((page_key = 'project_overview'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = layout_blocks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') = 2)))) OR ((page_key = 'script'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = layout_blocks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'script') = 2))))));
alter policy page_viewers_read on public.layout_blocks
  using ((((page_key = 'project_overview'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = layout_blocks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') >= 1)))) OR ((page_key = 'script'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = layout_blocks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'script') >= 1))))));
alter policy live_feed_viewers_own_read on public.live_feed_viewers
  using (((user_id = ( SELECT auth.uid() AS uid)) OR (feed_id IN ( SELECT f.id
   FROM public.live_set_feeds f
  WHERE ((select exists (select from reelmark_access.project_ties t where t.project_id = f.project_id and t.tie = 'owner')))))));
alter policy live_feeds_owner_start on public.live_set_feeds
  with check (((created_by = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = live_set_feeds.project_id and t.tie = 'owner')))));
alter policy live_feeds_owner_steer on public.live_set_feeds
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = live_set_feeds.project_id and t.tie = 'owner'))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = live_set_feeds.project_id and t.tie = 'owner'))));
alter policy live_feeds_schedule_readers_read on public.live_set_feeds
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = live_set_feeds.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = live_set_feeds.project_id and t.tie = 'owner')))));
alter policy members_read on public.pdf_exports
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = pdf_exports.project_id))) OR ((project_id IS NULL) AND (created_by = ( SELECT auth.uid() AS uid)))));
alter policy people_editors_write on public.people_custom_field_values
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_custom_field_values.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = people_custom_field_values.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_viewers_read on public.people_custom_field_values
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_custom_field_values.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1))));
alter policy people_editors_write on public.people_custom_fields
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_custom_fields.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = people_custom_fields.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_viewers_read on public.people_custom_fields
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_custom_fields.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1))));
alter policy people_share_editors_delete on public.people_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_share_editors_insert on public.people_shares
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = people_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_share_editors_read on public.people_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_share_editors_update on public.people_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = people_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = people_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy profiles_read_own_and_team on public.profiles
  using (((id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.teammates m where m.user_id = profiles.id)))));
alter policy project_activity_admins_read on public.project_activity_log
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_activity_log.project_id and t.administers))));
alter policy cast_editors_add on public.project_cast
  with check ((((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'script') = 2))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2)))));
alter policy cast_readers_read on public.project_cast
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'script') >= 1))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1)))));
alter policy people_editors_change on public.project_cast
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_editors_delete on public.project_cast
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy collaborators_admins_or_self_delete on public.project_collaborators
  using (((user_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = project_collaborators.project_id and t.administers)))));
alter policy collaborators_admins_update on public.project_collaborators
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_collaborators.project_id and t.administers))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = project_collaborators.project_id and t.administers))));
alter policy collaborators_read on public.project_collaborators
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_collaborators.project_id))));
alter policy contact_editors_write on public.project_contacts
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = project_contacts.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') = 2))) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_contacts.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1)))))
  with check ((((select exists (select from reelmark_access.project_ties t where t.project_id = project_contacts.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') = 2))) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_contacts.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1)))));
alter policy contact_readers_read on public.project_contacts
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = project_contacts.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') >= 1))) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_contacts.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1)))));
alter policy people_editors_write on public.project_crew
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_crew.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = project_crew.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') = 2))));
alter policy people_readers_read on public.project_crew
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_crew.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy gear_editors_write on public.project_equipment
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_equipment.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = project_equipment.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))));
alter policy gear_viewers_read on public.project_equipment
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_equipment.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') >= 1))));
alter policy gear_editors_write on public.project_gear_owners
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_gear_owners.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = project_gear_owners.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') = 2))));
alter policy gear_viewers_read on public.project_gear_owners
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_gear_owners.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') >= 1))));
alter policy project_invite_links_admins_deactivate on public.project_invite_links
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_invite_links.project_id and t.administers))))
  with check (((NOT is_active) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_invite_links.project_id and t.administers)))));
alter policy project_invite_links_read on public.project_invite_links
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_invite_links.project_id and t.administers))));
alter policy project_invites_admins_revoke on public.project_invites
  using (((status = 'pending'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_invites.project_id and t.administers)))))
  with check (((status = 'revoked'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_invites.project_id and t.administers)))));
alter policy project_invites_read on public.project_invites
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = project_invites.project_id and t.administers))) OR (invited_by = ( SELECT auth.uid() AS uid)) OR (target_user_id = ( SELECT auth.uid() AS uid)) OR (email_normalized = ( SELECT public.my_confirmed_email() AS my_confirmed_email))));
alter policy project_messages_members_read on public.project_messages
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_messages.project_id))));
alter policy project_messages_members_write on public.project_messages
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = project_messages.project_id)))));
alter policy task_editors_write on public.project_tasks
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_tasks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = project_tasks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') = 2))));
alter policy task_readers_read on public.project_tasks
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = project_tasks.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'overview') >= 1))));
alter policy projects_editors_update on public.projects
  using (((user_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = projects.workspace_id and m.role = any (ARRAY['owner', 'admin', 'member'])))) OR ((select exists (select from reelmark_access.collaborations c where c.project_id = projects.id and c.role = any (ARRAY['admin', 'editor']))))))
  with check (((user_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = projects.workspace_id and m.role = any (ARRAY['owner', 'admin', 'member'])))) OR ((select exists (select from reelmark_access.collaborations c where c.project_id = projects.id and c.role = any (ARRAY['admin', 'editor']))))));
alter policy projects_insert_own_in_editable_workspace on public.projects
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = projects.workspace_id and m.role = any (ARRAY['owner', 'admin', 'member']))))));
alter policy projects_read on public.projects
  using (((user_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = projects.workspace_id))) OR ((select exists (select from reelmark_access.collaborations c where c.project_id = projects.id)))));
alter policy shotlist_editors_write on public.scenes
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = scenes.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = scenes.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.scenes
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = scenes.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))));
alter policy set_view_editors_write on public.schedule_block_state
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_block_state.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_block_state.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') = 2))));
alter policy set_view_readers_read on public.schedule_block_state
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_block_state.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') >= 1))));
alter policy schedule_share_editors_delete on public.schedule_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_share_editors_insert on public.schedule_shares
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_share_editors_read on public.schedule_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_share_editors_update on public.schedule_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = schedule_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy own_row_write on public.set_view_preferences
  using ((user_id = ( SELECT auth.uid() AS uid)))
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = set_view_preferences.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') >= 1)))));
alter policy share_events_admins_read on public.share_events
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = share_events.project_id and t.administers))));
alter policy schedule_editors_write on public.shoot_day_cast
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_cast.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_day_cast
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_cast.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_editors_write on public.shoot_day_crew
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_crew.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_crew.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_day_crew
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_crew.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_readers_read on public.shoot_day_events
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_events.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_editors_write on public.shoot_day_locations
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_locations.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_locations.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_day_locations
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_locations.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_editors_write on public.shoot_day_scenes
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_scenes.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_scenes.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_day_scenes
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_scenes.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_editors_write on public.shoot_day_shots
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_shots.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_shots.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_day_shots
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_shots.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_editors_delete on public.shoot_day_weather
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_weather.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_day_weather
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_weather.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_readers_refresh on public.shoot_day_weather
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_weather.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_weather.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy schedule_readers_remember on public.shoot_day_weather
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_day_weather.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy callsheet_editors_change on public.shoot_days
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_days.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_days.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet') = 2))));
alter policy schedule_editors_write on public.shoot_days
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_days.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_days.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule') = 2))));
alter policy schedule_readers_read on public.shoot_days
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shoot_days.project_id and greatest(reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'schedule'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'callsheet'), reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people')) >= 1))));
alter policy shotlist_editors_link on public.shot_cast_links
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_cast_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_editors_unlink on public.shot_cast_links
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_cast_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.shot_cast_links
  using ((((select exists (select from reelmark_access.project_ties t where t.project_id = shot_cast_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))) OR ((select exists (select from reelmark_access.project_ties t where t.project_id = shot_cast_links.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'people') >= 1)))));
alter policy shotlist_editors_write on public.shot_custom_field_values
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_custom_field_values.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_custom_field_values.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.shot_custom_field_values
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_custom_field_values.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))));
alter policy shotlist_editors_write on public.shot_custom_fields
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_custom_fields.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_custom_fields.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.shot_custom_fields
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_custom_fields.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))));
alter policy set_view_editors_write on public.shot_execution_state
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_execution_state.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_execution_state.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') = 2))));
alter policy set_view_readers_read on public.shot_execution_state
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shot_execution_state.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'set-view') >= 1))));
alter policy own_layouts on public.shotlist_layouts
  using ((user_id = ( SELECT auth.uid() AS uid)))
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_layouts.project_id)))));
alter policy shotlist_editors_delete on public.shotlist_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_editors_insert on public.shotlist_shares
  with check ((((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))) AND (created_by = ( SELECT auth.uid() AS uid))));
alter policy shotlist_editors_update on public.shotlist_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.shotlist_shares
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_shares.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))));
alter policy shotlist_editors_write on public.shotlist_versions
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_versions.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_versions.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.shotlist_versions
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shotlist_versions.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))));
alter policy shotlist_editors_write on public.shots
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shots.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))))
  with check (((select exists (select from reelmark_access.project_ties t where t.project_id = shots.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') = 2))));
alter policy shotlist_viewers_read on public.shots
  using (((select exists (select from reelmark_access.project_ties t where t.project_id = shots.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'shotlist') >= 1))));
alter policy owners_insert on public.user_brands
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((workspace_id IS NULL) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = user_brands.workspace_id))))));
alter policy owners_update on public.user_brands
  using ((user_id = ( SELECT auth.uid() AS uid)))
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((workspace_id IS NULL) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = user_brands.workspace_id))))));
alter policy own_dismissals_insert on public.user_gear_recall_dismissals
  with check (((user_id = ( SELECT auth.uid() AS uid)) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = user_gear_recall_dismissals.project_id and reelmark_access.page_rank(t.tie, t.role, t.page_permissions, 'gear') >= 1)))));
alter policy workspace_invites_admins_revoke on public.workspace_invites
  using (((status = 'pending'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_invites.workspace_id and m.role = any (ARRAY['owner', 'admin']))))))
  with check (((status = 'revoked'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_invites.workspace_id and m.role = any (ARRAY['owner', 'admin']))))));
alter policy workspace_invites_read on public.workspace_invites
  using ((((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_invites.workspace_id and m.role = any (ARRAY['owner', 'admin'])))) OR (target_user_id = ( SELECT auth.uid() AS uid)) OR (lower(btrim(email)) = ( SELECT public.my_confirmed_email() AS my_confirmed_email))));
alter policy workspace_members_admins_or_self_delete on public.workspace_members
  using (((role <> 'owner'::text) AND ((user_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_members.workspace_id and m.role = any (ARRAY['owner', 'admin'])))))));
alter policy workspace_members_admins_update on public.workspace_members
  using (((role <> 'owner'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_members.workspace_id and m.role = any (ARRAY['owner', 'admin']))))))
  with check (((role <> 'owner'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_members.workspace_id and m.role = any (ARRAY['owner', 'admin']))))));
alter policy workspace_members_read on public.workspace_members
  using (((user_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspace_members.workspace_id)))));
alter policy workspaces_read_members on public.workspaces
  using (((owner_id = ( SELECT auth.uid() AS uid)) OR ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = workspaces.id)))));
alter policy assets_project_editors_delete on storage.objects
  using (((bucket_id = 'reelmark-assets'::text) AND ((((storage.foldername(name))[1] = 'project'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[2]) and t.edits)))) OR (((storage.foldername(name))[1] = 'workspace'::text) AND ((storage.foldername(name))[2] = (( SELECT auth.uid() AS uid))::text)))));
alter policy assets_project_editors_insert on storage.objects
  with check (((bucket_id = 'reelmark-assets'::text) AND ((((storage.foldername(name))[1] = 'project'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[2]) and t.edits)))) OR (((storage.foldername(name))[1] = 'workspace'::text) AND ((storage.foldername(name))[2] = (( SELECT auth.uid() AS uid))::text)))));
alter policy assets_project_editors_update on storage.objects
  using (((bucket_id = 'reelmark-assets'::text) AND ((((storage.foldername(name))[1] = 'project'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[2]) and t.edits)))) OR (((storage.foldername(name))[1] = 'workspace'::text) AND ((storage.foldername(name))[2] = (( SELECT auth.uid() AS uid))::text)))))
  with check (((bucket_id = 'reelmark-assets'::text) AND ((((storage.foldername(name))[1] = 'project'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[2]) and t.edits)))) OR (((storage.foldername(name))[1] = 'workspace'::text) AND ((storage.foldername(name))[2] = (( SELECT auth.uid() AS uid))::text)))));
alter policy assets_project_readers_read on storage.objects
  using (((bucket_id = 'reelmark-assets'::text) AND ((((storage.foldername(name))[1] = 'project'::text) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[2]))))) OR (((storage.foldername(name))[1] = 'workspace'::text) AND ((storage.foldername(name))[2] = (( SELECT auth.uid() AS uid))::text)))));
alter policy canvas_project_editors_delete on storage.objects
  using (((bucket_id = ANY (ARRAY['markup-pages'::text, 'shot-storyboards'::text])) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and t.edits)))));
alter policy canvas_project_editors_insert on storage.objects
  with check (((bucket_id = ANY (ARRAY['markup-pages'::text, 'shot-storyboards'::text])) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and t.edits)))));
alter policy canvas_project_editors_update on storage.objects
  using (((bucket_id = ANY (ARRAY['markup-pages'::text, 'shot-storyboards'::text])) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and t.edits)))))
  with check (((bucket_id = ANY (ARRAY['markup-pages'::text, 'shot-storyboards'::text])) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and t.edits)))));
alter policy canvas_project_readers_read on storage.objects
  using (((bucket_id = ANY (ARRAY['markup-pages'::text, 'shot-storyboards'::text])) AND ((select exists (select from reelmark_access.project_ties t where t.project_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]))))));
alter policy workspace_logos_admins_delete on storage.objects
  using (((bucket_id = 'workspace-logos'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and m.role = any (ARRAY['owner'::text, 'admin'::text]))))));
alter policy workspace_logos_admins_insert on storage.objects
  with check (((bucket_id = 'workspace-logos'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and m.role = any (ARRAY['owner'::text, 'admin'::text]))))));
alter policy workspace_logos_admins_update on storage.objects
  using (((bucket_id = 'workspace-logos'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and m.role = any (ARRAY['owner'::text, 'admin'::text]))))))
  with check (((bucket_id = 'workspace-logos'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]) and m.role = any (ARRAY['owner'::text, 'admin'::text]))))));
alter policy workspace_logos_members_read on storage.objects
  using (((bucket_id = 'workspace-logos'::text) AND ((select exists (select from reelmark_access.workspace_memberships m where m.workspace_id = reelmark_access.uuid_or_null((storage.foldername(objects.name))[1]))))));
