-- Access to one page of a project: "edit", "view" or "none" for the calling user.
--
-- The level is the highest any of the caller's ties to the project grants:
--   the project's owner                               edit
--   owner, admin or member of its (live) workspace    edit
--   viewer of its workspace                           view
--   collaborator with role admin                      edit
--   collaborator with role editor                     the page's level in page_permissions
--   collaborator with role viewer                     view, or none where the page is "none"
-- A page key missing from page_permissions counts as "edit", so a viewer's missing key still
-- reads as "view": the role decides whether one may write at all, the levels narrow page by page.
-- Feature tables of a page guard reads with can_view_page / viewable_page_project_ids and writes
-- with can_edit_page / editable_page_project_ids.

-- The level a collaborator row grants on one page, as a rank: 0 none, 1 view, 2 edit.
create function public.collaborator_page_rank(p_role text, p_permissions jsonb, p_page_key text)
returns integer
language sql
immutable
set search_path = ''
as $$
  select case p_role
           when 'admin' then 2
           when 'editor' then
             case coalesce(p_permissions ->> p_page_key, 'edit')
               when 'edit' then 2 when 'view' then 1 else 0 end
           when 'viewer' then
             case coalesce(p_permissions ->> p_page_key, 'edit') when 'none' then 0 else 1 end
           else 0
         end;
$$;

create function public.page_level(p_project_id uuid, p_page_key text) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select case coalesce((
           select greatest(
                    case when p.user_id = (select auth.uid()) then 2 end,
                    (select case when m.role in ('owner', 'admin', 'member') then 2 else 1 end
                     from public.workspace_members m
                     join public.workspaces w on w.id = m.workspace_id and w.deleted_at is null
                     where m.workspace_id = p.workspace_id and m.user_id = (select auth.uid())),
                    (select public.collaborator_page_rank(c.role, c.page_permissions, p_page_key)
                     from public.project_collaborators c
                     where c.project_id = p.id and c.user_id = (select auth.uid())))
           from public.projects p
           where p.id = p_project_id), 0)
           when 2 then 'edit'
           when 1 then 'view'
           else 'none'
         end;
$$;

create function public.can_view_page(p_project_id uuid, p_page_key text) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select public.page_level(p_project_id, p_page_key) <> 'none';
$$;

create function public.can_edit_page(p_project_id uuid, p_page_key text) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select public.page_level(p_project_id, p_page_key) = 'edit';
$$;

-- The same answers as sets of project ids, for policies over many rows:
-- `project_id in (select public.editable_page_project_ids('shotlist'))` asks once per statement.
create function public.viewable_page_project_ids(p_page_key text) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select r.id
  from public.readable_project_ids() as r(id)
  where public.page_level(r.id, p_page_key) <> 'none';
$$;

create function public.editable_page_project_ids(p_page_key text) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select r.id
  from public.readable_project_ids() as r(id)
  where public.page_level(r.id, p_page_key) = 'edit';
$$;

revoke execute on function
  public.collaborator_page_rank(text, jsonb, text),
  public.page_level(uuid, text), public.can_view_page(uuid, text), public.can_edit_page(uuid, text),
  public.viewable_page_project_ids(text), public.editable_page_project_ids(text)
  from public, anon;
grant execute on function
  public.collaborator_page_rank(text, jsonb, text),
  public.page_level(uuid, text), public.can_view_page(uuid, text), public.can_edit_page(uuid, text),
  public.viewable_page_project_ids(text), public.editable_page_project_ids(text)
  to authenticated, service_role;
