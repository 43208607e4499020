-- Managing workspaces: creation of organisation workspaces, the roster, invitations, name and
-- logo, deletion with a 30-day recovery window. All of it goes through these functions, which
-- check the caller's role themselves; role changes and removals stay plain row writes under the
-- policies of the core migration, with the guard below on top.

-- ---------------------------------------------------------------------------------------------
-- Role changes: owners and admins change others' roles (the policies say so); nobody changes
-- their own, so an admin cannot keep a role another admin took from them or grant it back.

create function public.refuse_own_role_change() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.user_id = (select auth.uid()) and new.role is distinct from old.role then
    raise exception 'You cannot change your own role' using errcode = '42501';
  end if;
  return new;
end;
$$;

create function public.refuse_own_page_access_change() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.user_id = (select auth.uid()) and new.page_permissions is distinct from old.page_permissions then
    raise exception 'You cannot change your own page access' using errcode = '42501';
  end if;
  return new;
end;
$$;

create trigger workspace_members_own_role before update on public.workspace_members
  for each row execute function public.refuse_own_role_change();
create trigger project_collaborators_own_role before update on public.project_collaborators
  for each row execute function public.refuse_own_role_change();
create trigger project_collaborators_own_page_access before update on public.project_collaborators
  for each row execute function public.refuse_own_page_access_change();

-- ---------------------------------------------------------------------------------------------
-- Shared checks

-- The caller's role in a live workspace, or null.
create function public.my_workspace_role(p_workspace_id uuid) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select m.role
  from public.workspace_members m
  join public.workspaces w on w.id = m.workspace_id and w.deleted_at is null
  where m.workspace_id = p_workspace_id and m.user_id = (select auth.uid());
$$;

-- Raises unless the caller is the owner or an admin of the live workspace.
create function public.assert_workspace_admin(p_workspace_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if (select auth.uid()) is null then
    raise exception 'Sign in to manage workspaces' using errcode = '42501';
  end if;
  if coalesce(public.my_workspace_role(p_workspace_id), '') not in ('owner', 'admin') then
    raise exception 'Only workspace owners and admins can do this' using errcode = '42501';
  end if;
end;
$$;

-- A workspace name as stored: trimmed, 1 to 80 characters.
create function public.checked_workspace_name(p_name text) returns text
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_name text := pg_catalog.btrim(coalesce(p_name, ''));
begin
  if v_name = '' then
    raise exception 'Workspace name cannot be empty' using errcode = '22023';
  end if;
  if pg_catalog.char_length(v_name) > 80 then
    raise exception 'Workspace name must be at most 80 characters' using errcode = '22023';
  end if;
  return v_name;
end;
$$;

-- A fresh invitation token: 64 hex digits from two random UUIDs (244 random bits).
create function public.new_invite_token() returns text
language sql
volatile
set search_path = ''
as $$
  select pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
$$;

revoke execute on function public.my_workspace_role(uuid), public.assert_workspace_admin(uuid),
  public.checked_workspace_name(text), public.new_invite_token()
  from public, anon;
revoke execute on function public.assert_workspace_admin(uuid) from authenticated;
grant execute on function public.my_workspace_role(uuid), public.checked_workspace_name(text),
  public.new_invite_token()
  to authenticated, service_role;

-- ---------------------------------------------------------------------------------------------
-- Creation, name and logo

create function public.create_organisation_workspace(p_name text) returns uuid
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_id uuid;
begin
  if (select auth.uid()) is null then
    raise exception 'Sign in to create a workspace' using errcode = '42501';
  end if;
  insert into public.workspaces (name, owner_id, type)
  values (public.checked_workspace_name(p_name), (select auth.uid()), 'organisation')
  returning id into v_id;
  insert into public.workspace_members (workspace_id, user_id, role)
  values (v_id, (select auth.uid()), 'owner');
  return v_id;
end;
$$;

create function public.set_workspace_name(p_workspace_id uuid, p_name text) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  perform public.assert_workspace_admin(p_workspace_id);
  update public.workspaces set name = public.checked_workspace_name(p_name) where id = p_workspace_id;
end;
$$;

-- The logo is a public URL of the workspace-logos bucket, or null to show the initials.
create function public.set_workspace_logo(p_workspace_id uuid, p_logo_url text) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  perform public.assert_workspace_admin(p_workspace_id);
  if p_logo_url is not null and p_logo_url !~ '^https?://[^\s]+$' then
    raise exception 'The logo must be an http or https address' using errcode = '22023';
  end if;
  update public.workspaces set logo_url = p_logo_url where id = p_workspace_id;
end;
$$;

-- ---------------------------------------------------------------------------------------------
-- Deletion and recovery: only the owner, only organisation workspaces, recoverable for 30 days.

create function public.delete_workspace(p_workspace_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_workspace public.workspaces%rowtype;
begin
  select * into v_workspace from public.workspaces
  where id = p_workspace_id and deleted_at is null for update;
  if not found or v_workspace.owner_id is distinct from (select auth.uid()) then
    raise exception 'Only the workspace owner can delete this workspace' using errcode = '42501';
  end if;
  if v_workspace.type = 'personal' then
    raise exception 'A personal workspace cannot be deleted' using errcode = '22023';
  end if;
  update public.workspaces set deleted_at = pg_catalog.now() where id = p_workspace_id;
end;
$$;

create function public.recover_workspace(p_workspace_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_workspace public.workspaces%rowtype;
begin
  select * into v_workspace from public.workspaces where id = p_workspace_id for update;
  if not found or v_workspace.owner_id is distinct from (select auth.uid()) then
    raise exception 'Only the workspace owner can recover this workspace' using errcode = '42501';
  end if;
  if v_workspace.deleted_at is null then
    raise exception 'This workspace is not deleted' using errcode = '22023';
  end if;
  if v_workspace.deleted_at <= pg_catalog.now() - interval '30 days' then
    raise exception 'This workspace can no longer be recovered' using errcode = '22023';
  end if;
  update public.workspaces set deleted_at = null where id = p_workspace_id;
end;
$$;

-- ---------------------------------------------------------------------------------------------
-- Roster and invitations

-- Members with their profiles, and (for owners and admins) the pending, unexpired invitations:
-- {members: [{id, user_id, role, created_at, display_name, username, avatar_url}],
--  pending: [{id, email, role, created_at, expires_at}]}.
create function public.get_workspace_roster(p_workspace_id uuid) returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_role text := public.my_workspace_role(p_workspace_id);
begin
  if v_role is null then
    raise exception 'You are not a member of this workspace' using errcode = '42501';
  end if;
  return pg_catalog.jsonb_build_object(
    'members', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', m.id, 'user_id', m.user_id, 'role', m.role, 'created_at', m.created_at,
               'display_name', p.display_name, 'username', p.username, 'avatar_url', p.avatar_url)
             order by m.created_at, m.id)
      from public.workspace_members m
      left join public.profiles p on p.id = m.user_id
      where m.workspace_id = p_workspace_id), '[]'::jsonb),
    'pending', case when v_role in ('owner', 'admin') then coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', i.id, 'email', i.email, 'role', i.role, 'created_at', i.created_at,
               'expires_at', i.expires_at)
             order by i.created_at, i.id)
      from public.workspace_invites i
      where i.workspace_id = p_workspace_id and i.status = 'pending' and i.expires_at > pg_catalog.now()),
      '[]'::jsonb) else '[]'::jsonb end);
end;
$$;

-- Invites one e-mail address or one account (by handle) and answers the invitation's id.
-- Inviting an address that already has a pending invitation renews that invitation. The token
-- is issued when the invitation is mailed (issue_workspace_invite_token), so none is known here.
create function public.create_workspace_invite(
  p_workspace_id uuid, p_email text, p_handle text, p_role text
) returns uuid
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_email text := nullif(pg_catalog.btrim(coalesce(p_email, '')), '');
  v_handle text := nullif(pg_catalog.lower(pg_catalog.ltrim(pg_catalog.btrim(coalesce(p_handle, '')), '@')), '');
  v_target uuid;
  v_address text;
  v_id uuid;
begin
  perform public.assert_workspace_admin(p_workspace_id);
  if coalesce(p_role, '') not in ('admin', 'member', 'viewer') then
    raise exception 'Role must be admin, member or viewer' using errcode = '22023';
  end if;
  if (v_email is null) = (v_handle is null) then
    raise exception 'Give either an email address or a username' using errcode = '22023';
  end if;
  if v_handle is not null then
    select id into v_target from public.profiles where username = v_handle;
    if v_target is null then
      raise exception 'Handle not found' using errcode = 'P0002';
    end if;
    v_address := v_handle;
  else
    if v_email !~ '^[^\s@]+@[^\s@]+\.[^\s@]+$' then
      raise exception 'That is not an email address' using errcode = '22023';
    end if;
    select id into v_target from auth.users where pg_catalog.lower(email) = pg_catalog.lower(v_email);
    v_address := v_email;
  end if;
  if v_target is not null and exists (select 1 from public.workspace_members
                                      where workspace_id = p_workspace_id and user_id = v_target) then
    raise exception 'That user is already a member' using errcode = '23505';
  end if;

  update public.workspace_invites
  set role = p_role, invited_by = (select auth.uid()), target_user_id = coalesce(v_target, target_user_id),
      expires_at = pg_catalog.now() + interval '7 days'
  where workspace_id = p_workspace_id and status = 'pending'
    and pg_catalog.lower(pg_catalog.btrim(email)) = pg_catalog.lower(v_address)
  returning id into v_id;
  if v_id is null then
    insert into public.workspace_invites (workspace_id, email, target_user_id, role, invited_by, token_hash)
    values (p_workspace_id, v_address, case when v_handle is not null then v_target end, p_role,
            (select auth.uid()), public.invite_token_hash(public.new_invite_token()))
    returning id into v_id;
  end if;
  return v_id;
end;
$$;

create function public.revoke_workspace_invite(p_workspace_id uuid, p_email text) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  perform public.assert_workspace_admin(p_workspace_id);
  update public.workspace_invites
  set status = 'revoked', responded_at = pg_catalog.now()
  where workspace_id = p_workspace_id and status = 'pending'
    and pg_catalog.lower(pg_catalog.btrim(email)) = pg_catalog.lower(pg_catalog.btrim(coalesce(p_email, '')));
end;
$$;

-- For the invitation mail: gives a pending workspace invitation a fresh token and answers it
-- with where and what to mail. Only the new token's hash is kept; the caller mails the token
-- and rolls back when the mail cannot go out, so the previous token stays valid.
create function public.issue_workspace_invite_token(p_invite_id uuid)
returns table (token text, address text, workspace_name text, inviter_name text, role text)
language plpgsql
volatile
security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  v_invite public.workspace_invites%rowtype;
  v_token text := public.new_invite_token();
begin
  select * into v_invite from public.workspace_invites where id = p_invite_id for update;
  if not found then
    raise exception 'Invite not found' using errcode = 'P0002';
  end if;
  perform public.assert_workspace_admin(v_invite.workspace_id);
  if public.invite_effective_status(v_invite.status, v_invite.expires_at) <> 'pending' then
    raise exception 'This invite is no longer pending' using errcode = '22023';
  end if;
  update public.workspace_invites set token_hash = public.invite_token_hash(v_token) where id = p_invite_id;
  return query
    select v_token,
           case when v_invite.target_user_id is not null
                then (select u.email from auth.users u where u.id = v_invite.target_user_id)
                else v_invite.email end,
           w.name, public.invite_inviter_name((select auth.uid())), v_invite.role
    from public.workspaces w
    where w.id = v_invite.workspace_id;
end;
$$;

revoke execute on function public.create_organisation_workspace(text),
  public.set_workspace_name(uuid, text), public.set_workspace_logo(uuid, text),
  public.delete_workspace(uuid), public.recover_workspace(uuid),
  public.get_workspace_roster(uuid), public.create_workspace_invite(uuid, text, text, text),
  public.revoke_workspace_invite(uuid, text), public.issue_workspace_invite_token(uuid)
  from public, anon;
grant execute on function public.create_organisation_workspace(text),
  public.set_workspace_name(uuid, text), public.set_workspace_logo(uuid, text),
  public.delete_workspace(uuid), public.recover_workspace(uuid),
  public.get_workspace_roster(uuid), public.create_workspace_invite(uuid, text, text, text),
  public.revoke_workspace_invite(uuid, text), public.issue_workspace_invite_token(uuid)
  to authenticated, service_role;
