-- Core tables: who people are (profiles, user_settings), where work lives (workspaces and their
-- members, folders, projects) and who else may work on a project (project_collaborators).
--
-- Access rules live here as row-level security: every table has it enabled, anon has no access,
-- and the membership questions the policies ask are SECURITY DEFINER functions so a policy on
-- one table can consult another without recursing through that table's own policies.

-- ---------------------------------------------------------------------------------------------
-- Shared helpers

-- Keeps updated_at current on every update, whatever the writer sends.
create function public.set_updated_at() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.updated_at := pg_catalog.now();
  return new;
end;
$$;

-- A project page permission object: keys of the project's pages, values "edit", "view" or
-- "none". A missing key counts as "edit", so an empty object is valid.
create function public.is_page_permissions(p_permissions jsonb) returns boolean
language sql
immutable
set search_path = ''
as $$
  select pg_catalog.jsonb_typeof(p_permissions) = 'object'
     and not exists (
       select 1
       from pg_catalog.jsonb_each(p_permissions) as e(key, value)
       where e.key not in ('overview', 'docs', 'script', 'shotlist', 'gear', 'people',
                           'callsheet', 'finance', 'schedule', 'set-view', 'camera-reports')
          or e.value not in ('"edit"'::jsonb, '"view"'::jsonb, '"none"'::jsonb));
$$;

-- ---------------------------------------------------------------------------------------------
-- profiles: one row per account, how the user appears to others.

create table public.profiles (
  id uuid primary key references auth.users (id) on delete cascade,
  display_name text,
  username text unique check (username ~ '^[a-z0-9_]{3,}$'),
  avatar_url text,
  role text,
  onboarding_step integer,
  onboarding_completed boolean,
  project_preset jsonb,
  help_nudge_state jsonb,
  is_test_account boolean not null default false,
  excluded_from_metrics boolean not null default false,
  default_overview_layout_kind text,
  default_overview_layout_builtin_id text,
  default_overview_layout_template_id text,
  mobile_web_notice_dismissed_at timestamptz,
  last_seen_at timestamptz,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.profiles is 'One row per account: display name, unique username, avatar, job title and per-user flags.';

create trigger profiles_updated_at before update on public.profiles
  for each row execute function public.set_updated_at();

-- user_settings: one row per user, appearance and the general preference object.

create table public.user_settings (
  user_id uuid primary key references public.profiles (id) on delete cascade,
  theme text not null default 'system' check (theme in ('light', 'dark', 'system')),
  theme_variant text not null default 'cold' check (theme_variant in ('warm', 'cold')),
  compact_density boolean not null default false,
  reduced_motion boolean not null default false,
  shotlist_toolbar_config jsonb not null default '{}'::jsonb
    check (pg_catalog.jsonb_typeof(shotlist_toolbar_config) = 'object'),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_settings is 'One row per user: theme, palette, density, motion and the preference object several pages keep their keys in.';

create trigger user_settings_updated_at before update on public.user_settings
  for each row execute function public.set_updated_at();

-- workspaces: the container of projects; personal (one per account) or organisation.

create table public.workspaces (
  id uuid primary key default gen_random_uuid(),
  name text not null check (pg_catalog.btrim(name) <> ''),
  owner_id uuid not null references public.profiles (id) on delete cascade,
  type text not null default 'organisation' check (type in ('personal', 'organisation')),
  logo_url text,
  deleted_at timestamptz,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.workspaces is 'A personal or organisation workspace; deleted_at marks a deletion that can be recovered for 30 days.';

create unique index workspaces_one_personal_per_owner on public.workspaces (owner_id)
  where type = 'personal';
create index workspaces_owner_id on public.workspaces (owner_id);

create trigger workspaces_updated_at before update on public.workspaces
  for each row execute function public.set_updated_at();

create table public.workspace_members (
  id uuid primary key default gen_random_uuid(),
  workspace_id uuid not null references public.workspaces (id) on delete cascade,
  user_id uuid not null references public.profiles (id) on delete cascade,
  role text not null default 'member' check (role in ('owner', 'admin', 'member', 'viewer')),
  created_at timestamptz not null default pg_catalog.now(),
  unique (workspace_id, user_id)
);
comment on table public.workspace_members is 'A user''s membership of a workspace with their role.';

create index workspace_members_user_id on public.workspace_members (user_id);

-- folders: a user's dashboard folders that group projects.

create table public.folders (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  workspace_id uuid references public.workspaces (id) on delete cascade,
  name text not null,
  color text,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.folders is 'A dashboard folder of one user that groups projects.';

create index folders_user_id on public.folders (user_id);

-- projects: one row per production; every feature record hangs off its id.

create table public.projects (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  workspace_id uuid not null references public.workspaces (id) on delete cascade,
  folder_id uuid references public.folders (id) on delete set null,
  title text not null default 'Untitled Project',
  type text,
  stage text,
  status text default 'Pre-Prod',
  currency text not null default 'AUD',
  start_date date,
  end_date date,
  director text,
  dp text,
  aspect_ratio text,
  time_format text check (time_format in ('12h', '24h')),
  cover_image_url text,
  is_archived boolean not null default false,
  archived_at timestamptz,
  is_starred boolean not null default false,
  brand_id uuid,
  shot_numbering_style text,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.projects is 'A production: owner, workspace, folder and the production facts the wizard and settings write.';

create index projects_user_id on public.projects (user_id);
create index projects_workspace_id on public.projects (workspace_id);
create index projects_folder_id on public.projects (folder_id);

create trigger projects_updated_at before update on public.projects
  for each row execute function public.set_updated_at();

-- project_collaborators: a user invited into one project, with a role and page permissions.

create table public.project_collaborators (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  user_id uuid not null
    constraint project_collaborators_user_id_profiles_fkey references public.profiles (id) on delete cascade,
  role text not null default 'editor' check (role in ('admin', 'editor', 'viewer')),
  page_permissions jsonb not null default
    '{"overview": "edit", "docs": "edit", "script": "edit", "shotlist": "edit", "gear": "edit",
      "people": "edit", "callsheet": "edit", "finance": "edit", "schedule": "edit"}'::jsonb
    constraint project_collaborators_page_permissions_check
      check (public.is_page_permissions(page_permissions)),
  created_at timestamptz not null default pg_catalog.now(),
  unique (project_id, user_id)
);
comment on table public.project_collaborators is 'A user''s membership of one project outside its workspace: role admin, editor or viewer and a level per project page.';

create index project_collaborators_user_id on public.project_collaborators (user_id);

-- ---------------------------------------------------------------------------------------------
-- Membership questions the policies ask, each about the calling user. They are SECURITY
-- DEFINER so they read the membership tables without going through those tables' policies
-- again, and they answer sets of ids: a policy written as `x in (select public.f())` runs the
-- function once per statement, not once per row. Feature tables follow the same pattern, e.g.
-- `project_id in (select public.readable_project_ids())`.

-- Live (not deleted) workspaces the caller belongs to, optionally only with one of these roles.
create function public.my_workspace_ids(p_roles text[] default null) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select m.workspace_id
  from public.workspace_members m
  join public.workspaces w on w.id = m.workspace_id
  where m.user_id = (select auth.uid())
    and w.deleted_at is null
    and (p_roles is null or m.role = any (p_roles));
$$;

-- Projects the caller collaborates on, optionally only with one of these roles.
create function public.collaborator_project_ids(p_roles text[] default null) returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select c.project_id
  from public.project_collaborators c
  where c.user_id = (select auth.uid())
    and (p_roles is null or c.role = any (p_roles));
$$;

-- Read: the owner, members of the project's workspace and the project's collaborators.
create function public.readable_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select p.id
  from public.projects p
  where p.user_id = (select auth.uid())
     or p.workspace_id in (select public.my_workspace_ids())
  union
  select public.collaborator_project_ids();
$$;

-- Edit: the owner, workspace owners, admins and members, and collaborators who are not viewers.
create function public.editable_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select p.id
  from public.projects p
  where p.user_id = (select auth.uid())
     or p.workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member']))
  union
  select public.collaborator_project_ids(array['admin', 'editor']);
$$;

-- Manage collaborators: the owner, workspace owners and admins, and project admins.
create function public.administered_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select p.id
  from public.projects p
  where p.user_id = (select auth.uid())
     or p.workspace_id in (select public.my_workspace_ids(array['owner', 'admin']))
  union
  select public.collaborator_project_ids(array['admin']);
$$;

-- The same questions about one project, answered by indexed lookups of that project alone: for
-- single checks, functions and the page. A policy over many rows is faster with the sets above.
create function public.can_read_project(p_project_id uuid) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (
    select 1
    from public.projects p
    where p.id = p_project_id
      and (p.user_id = (select auth.uid())
           or p.workspace_id in (select public.my_workspace_ids())
           or exists (select 1 from public.project_collaborators c
                      where c.project_id = p.id and c.user_id = (select auth.uid()))));
$$;

create function public.can_edit_project(p_project_id uuid) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (
    select 1
    from public.projects p
    where p.id = p_project_id
      and (p.user_id = (select auth.uid())
           or p.workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member']))
           or exists (select 1 from public.project_collaborators c
                      where c.project_id = p.id and c.user_id = (select auth.uid())
                        and c.role in ('admin', 'editor'))));
$$;

-- People the caller works with: members of the caller's live workspaces, and owners and
-- collaborators of projects the caller can read. Decides whose profiles the caller sees.
create function public.teammate_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select m.user_id
  from public.workspace_members m
  where m.workspace_id in (select public.my_workspace_ids())
  union
  select p.user_id
  from public.projects p
  where p.id in (select public.readable_project_ids())
  union
  select c.user_id
  from public.project_collaborators c
  where c.project_id in (select public.readable_project_ids());
$$;

revoke execute on function
  public.my_workspace_ids(text[]), public.collaborator_project_ids(text[]),
  public.readable_project_ids(), public.editable_project_ids(), public.administered_project_ids(),
  public.can_read_project(uuid), public.can_edit_project(uuid), public.teammate_ids()
  from public, anon;
grant execute on function
  public.my_workspace_ids(text[]), public.collaborator_project_ids(text[]),
  public.readable_project_ids(), public.editable_project_ids(), public.administered_project_ids(),
  public.can_read_project(uuid), public.can_edit_project(uuid), public.teammate_ids()
  to authenticated, service_role;

-- ---------------------------------------------------------------------------------------------
-- New accounts: a profile (named from the sign-up metadata when it carries a name) and the
-- personal workspace with its owner membership.

create function public.handle_new_user() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_name text := nullif(pg_catalog.regexp_replace(pg_catalog.btrim(coalesce(
                   new.raw_user_meta_data ->> 'full_name',
                   new.raw_user_meta_data ->> 'name',
                   new.raw_user_meta_data ->> 'display_name', '')), '\s+', ' ', 'g'), '');
  v_workspace uuid;
begin
  insert into public.profiles (id, display_name) values (new.id, v_name)
  on conflict (id) do nothing;
  insert into public.workspaces (name, owner_id, type) values ('Personal', new.id, 'personal')
  on conflict do nothing
  returning id into v_workspace;
  if v_workspace is not null then
    insert into public.workspace_members (workspace_id, user_id, role)
    values (v_workspace, new.id, 'owner');
  end if;
  return new;
end;
$$;

revoke execute on function public.handle_new_user() from public, anon, authenticated;

create trigger on_auth_user_created after insert on auth.users
  for each row execute function public.handle_new_user();

-- The profile heartbeat: stamps the caller's last-seen time.
create function public.heartbeat() returns void
language sql
security definer
set search_path = ''
as $$
  update public.profiles set last_seen_at = pg_catalog.now() where id = (select auth.uid());
$$;

revoke execute on function public.heartbeat() from public, anon;
grant execute on function public.heartbeat() to authenticated, service_role;

-- ---------------------------------------------------------------------------------------------
-- Privileges: anon reaches none of these tables; authenticated callers get what the policies
-- below narrow down, and only the columns a client is meant to change are updatable.

revoke all on table public.profiles, public.user_settings, public.workspaces,
  public.workspace_members, public.folders, public.projects, public.project_collaborators
  from anon, authenticated;
grant all on table public.profiles, public.user_settings, public.workspaces,
  public.workspace_members, public.folders, public.projects, public.project_collaborators
  to service_role;

grant select on table public.profiles to authenticated;
grant update (display_name, username, avatar_url, role, onboarding_step, onboarding_completed,
              project_preset, help_nudge_state, default_overview_layout_kind,
              default_overview_layout_builtin_id, default_overview_layout_template_id,
              mobile_web_notice_dismissed_at)
  on table public.profiles to authenticated;
grant select, insert, update, delete on table public.user_settings to authenticated;
grant select on table public.workspaces to authenticated;
grant select, delete on table public.workspace_members to authenticated;
grant update (role) on table public.workspace_members to authenticated;
grant select, insert, update, delete on table public.folders to authenticated;
grant select, insert, delete on table public.projects to authenticated;
-- A project stays in the workspace it was created in: an editor moving it would hand it to
-- the members of another workspace.
grant update (folder_id, title, type, stage, status, currency, start_date, end_date, director, dp,
              aspect_ratio, time_format, cover_image_url, is_archived, archived_at, is_starred,
              brand_id, shot_numbering_style, updated_at)
  on table public.projects to authenticated;
grant select, delete on table public.project_collaborators to authenticated;
grant update (role, page_permissions) on table public.project_collaborators to authenticated;

-- ---------------------------------------------------------------------------------------------
-- Policies

alter table public.profiles enable row level security;
alter table public.user_settings enable row level security;
alter table public.workspaces enable row level security;
alter table public.workspace_members enable row level security;
alter table public.folders enable row level security;
alter table public.projects enable row level security;
alter table public.project_collaborators enable row level security;

create policy profiles_read_own_and_team on public.profiles for select to authenticated
  using (id = (select auth.uid()) or id in (select public.teammate_ids()));
create policy profiles_update_own on public.profiles for update to authenticated
  using (id = (select auth.uid())) with check (id = (select auth.uid()));

create policy user_settings_own on public.user_settings for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

-- Members see their live workspaces; the owner also sees a deleted one (to recover it).
create policy workspaces_read_members on public.workspaces for select to authenticated
  using (owner_id = (select auth.uid()) or id in (select public.my_workspace_ids()));

create policy workspace_members_read on public.workspace_members for select to authenticated
  using (user_id = (select auth.uid()) or workspace_id in (select public.my_workspace_ids()));
-- Admins change roles of everyone but the owner, and never make anyone owner.
create policy workspace_members_admins_update on public.workspace_members for update to authenticated
  using (role <> 'owner' and workspace_id in (select public.my_workspace_ids(array['owner', 'admin'])))
  with check (role <> 'owner' and workspace_id in (select public.my_workspace_ids(array['owner', 'admin'])));
-- Admins remove members; anyone but the owner may leave.
create policy workspace_members_admins_or_self_delete on public.workspace_members for delete to authenticated
  using (role <> 'owner'
         and (user_id = (select auth.uid())
              or workspace_id in (select public.my_workspace_ids(array['owner', 'admin']))));

create policy folders_own on public.folders for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

-- Written on the row's own columns (not readable_project_ids) so a row just inserted passes
-- the read check its RETURNING needs.
create policy projects_read on public.projects for select to authenticated
  using (user_id = (select auth.uid())
         or workspace_id in (select public.my_workspace_ids())
         or id in (select public.collaborator_project_ids()));
create policy projects_insert_own_in_editable_workspace on public.projects for insert to authenticated
  with check (user_id = (select auth.uid())
              and workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member'])));
create policy projects_editors_update on public.projects for update to authenticated
  using (user_id = (select auth.uid())
         or workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member']))
         or id in (select public.collaborator_project_ids(array['admin', 'editor'])))
  with check (user_id = (select auth.uid())
              or workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member']))
              or id in (select public.collaborator_project_ids(array['admin', 'editor'])));
create policy projects_owner_delete on public.projects for delete to authenticated
  using (user_id = (select auth.uid()));

create policy collaborators_read on public.project_collaborators for select to authenticated
  using (project_id in (select public.readable_project_ids()));
create policy collaborators_admins_update on public.project_collaborators for update to authenticated
  using (project_id in (select public.administered_project_ids()))
  with check (project_id in (select public.administered_project_ids()));
-- Project admins remove collaborators (archiving removes them all); a collaborator may leave.
create policy collaborators_admins_or_self_delete on public.project_collaborators for delete to authenticated
  using (user_id = (select auth.uid()) or project_id in (select public.administered_project_ids()));
