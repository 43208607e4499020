-- Invitations into projects and workspaces, and what a holder of an invitation token may do
-- with it: read who invited them to what, accept it, or decline it.
--
-- Three kinds of invitation share one token space behind the /invite/<token> link: a personal
-- project invitation (to one e-mail address or, by username, to one account), a shareable
-- project link (anyone signed in who holds it), and a workspace invitation (to one e-mail
-- address or username). Only the SHA-256 of a token is stored, so a leaked table does not leak
-- working links. Status and expiry are decided here, never by the page: a personal invitation
-- is accepted only by the account it was sent to, only while pending and unexpired, and once.

-- ---------------------------------------------------------------------------------------------
-- Tokens

-- The stored form of an invitation token: lower-case hex SHA-256 of its UTF-8 text.
create function public.invite_token_hash(p_token text) returns text
language sql
immutable
strict
set search_path = ''
as $$
  select pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(p_token, 'UTF8')), 'hex');
$$;

revoke execute on function public.invite_token_hash(text) from public, anon;
grant execute on function public.invite_token_hash(text) to authenticated, service_role;

-- ---------------------------------------------------------------------------------------------
-- Tables

create table public.project_invites (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  -- An e-mail address, or "@" and the username for an invitation by username.
  email text not null check (pg_catalog.btrim(email) <> ''),
  email_normalized text generated always as (pg_catalog.lower(pg_catalog.btrim(email))) stored,
  role text not null default 'editor' check (role in ('admin', 'editor', 'viewer')),
  page_permissions jsonb not null default '{}'::jsonb
    check (public.is_page_permissions(page_permissions)),
  invited_by uuid references public.profiles (id) on delete set null,
  target_user_id uuid references public.profiles (id) on delete cascade,
  status text not null default 'pending'
    check (status in ('pending', 'accepted', 'rejected', 'revoked')),
  token_hash text not null unique check (token_hash ~ '^[0-9a-f]{64}$'),
  expires_at timestamptz not null default pg_catalog.now() + interval '7 days',
  responded_at timestamptz,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_invites is 'A personal invitation into one project, to an e-mail address or one account, with its role, status and expiry; only the token''s hash is kept.';

create index project_invites_project_id on public.project_invites (project_id);
create index project_invites_email_normalized on public.project_invites (email_normalized)
  where status = 'pending';
create index project_invites_target_user_id on public.project_invites (target_user_id)
  where status = 'pending';
create unique index project_invites_one_pending_per_address on public.project_invites
  (project_id, email_normalized) where status = 'pending';

create table public.project_invite_links (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  role text not null default 'viewer' check (role in ('admin', 'editor', 'viewer')),
  page_permissions jsonb not null default '{}'::jsonb
    check (public.is_page_permissions(page_permissions)),
  created_by uuid references public.profiles (id) on delete set null,
  is_active boolean not null default true,
  token_hash text not null unique check (token_hash ~ '^[0-9a-f]{64}$'),
  uses_count integer not null default 0 check (uses_count >= 0),
  -- Null: the link works until it is revoked.
  expires_at timestamptz,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_invite_links is 'A shareable join link of one project: anyone signed in who holds it joins with its role while it is active and unexpired.';

create index project_invite_links_project_id on public.project_invite_links (project_id);

create table public.workspace_invites (
  id uuid primary key default gen_random_uuid(),
  workspace_id uuid not null references public.workspaces (id) on delete cascade,
  -- An e-mail address, or the invited username for an invitation by handle.
  email text not null check (pg_catalog.btrim(email) <> ''),
  target_user_id uuid references public.profiles (id) on delete cascade,
  role text not null default 'member' check (role in ('admin', 'member', 'viewer')),
  invited_by uuid references public.profiles (id) on delete set null,
  status text not null default 'pending'
    check (status in ('pending', 'accepted', 'rejected', 'revoked')),
  token_hash text not null unique check (token_hash ~ '^[0-9a-f]{64}$'),
  expires_at timestamptz not null default pg_catalog.now() + interval '7 days',
  responded_at timestamptz,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.workspace_invites is 'An invitation into a workspace for one e-mail address or account, with its role, status and expiry; only the token''s hash is kept.';

create index workspace_invites_workspace_id on public.workspace_invites (workspace_id);
create unique index workspace_invites_one_pending_per_address on public.workspace_invites
  (workspace_id, pg_catalog.lower(pg_catalog.btrim(email))) where status = 'pending';

-- ---------------------------------------------------------------------------------------------
-- Who the caller is, for matching personal invitations

-- The caller's confirmed e-mail address in lower case, or null. An unconfirmed address proves
-- nothing about who holds the mailbox, so it never matches an invitation.
create function public.my_confirmed_email() returns text
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.lower(u.email)
  from auth.users u
  where u.id = (select auth.uid()) and u.email_confirmed_at is not null;
$$;

revoke execute on function public.my_confirmed_email() from public, anon;
grant execute on function public.my_confirmed_email() to authenticated, service_role;

-- ---------------------------------------------------------------------------------------------
-- Privileges and policies: admins of a project (or a workspace) see and revoke its
-- invitations; the invited person sees their own. Tokens are matched only through the
-- functions below.

revoke all on table public.project_invites, public.project_invite_links, public.workspace_invites
  from anon, authenticated;
grant all on table public.project_invites, public.project_invite_links, public.workspace_invites
  to service_role;
grant select on table public.project_invites, public.project_invite_links, public.workspace_invites
  to authenticated;
grant update (status) on table public.project_invites, public.workspace_invites to authenticated;
grant update (is_active) on table public.project_invite_links to authenticated;

alter table public.project_invites enable row level security;
alter table public.project_invite_links enable row level security;
alter table public.workspace_invites enable row level security;

create policy project_invites_read on public.project_invites for select to authenticated
  using (project_id in (select public.administered_project_ids())
         or target_user_id = (select auth.uid())
         or email_normalized = (select public.my_confirmed_email()));
-- Admins may only revoke; accepting and declining go through accept_invite / reject_invite.
create policy project_invites_admins_revoke on public.project_invites for update to authenticated
  using (status = 'pending' and project_id in (select public.administered_project_ids()))
  with check (status = 'revoked' and project_id in (select public.administered_project_ids()));

create policy project_invite_links_read on public.project_invite_links for select to authenticated
  using (project_id in (select public.administered_project_ids()));
create policy project_invite_links_admins_deactivate on public.project_invite_links for update to authenticated
  using (project_id in (select public.administered_project_ids()))
  with check (not is_active and project_id in (select public.administered_project_ids()));

create policy workspace_invites_read on public.workspace_invites for select to authenticated
  using (workspace_id in (select public.my_workspace_ids(array['owner', 'admin']))
         or target_user_id = (select auth.uid())
         or pg_catalog.lower(pg_catalog.btrim(email)) = (select public.my_confirmed_email()));
create policy workspace_invites_admins_revoke on public.workspace_invites for update to authenticated
  using (status = 'pending' and workspace_id in (select public.my_workspace_ids(array['owner', 'admin'])))
  with check (status = 'revoked' and workspace_id in (select public.my_workspace_ids(array['owner', 'admin'])));

-- ---------------------------------------------------------------------------------------------
-- Shared checks

-- How an invitation's status reads to its holder: a pending one past its expiry is "expired".
create function public.invite_effective_status(p_status text, p_expires_at timestamptz) returns text
language sql
stable
set search_path = ''
as $$
  select case when p_status = 'pending' and p_expires_at is not null and p_expires_at <= pg_catalog.now()
              then 'expired' else p_status end;
$$;

-- Raises the holder-facing error unless a personal invitation may be answered by the caller
-- now: signed in, pending, unexpired, and sent to the caller's account or confirmed address.
create function public.assert_personal_invite_answerable(
  p_status text, p_expires_at timestamptz, p_target_user_id uuid, p_email text
) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if (select auth.uid()) is null then
    raise exception 'Sign in to answer this invite' using errcode = '42501';
  end if;
  case public.invite_effective_status(p_status, p_expires_at)
    when 'pending' then null;
    when 'expired' then raise exception 'This invite has expired' using errcode = 'P0001';
    when 'revoked' then raise exception 'This invite has been revoked' using errcode = 'P0001';
    else raise exception 'This invite has already been used' using errcode = 'P0001';
  end case;
  if p_target_user_id is not null then
    if p_target_user_id <> (select auth.uid()) then
      raise exception 'This invite was sent to another account' using errcode = '42501';
    end if;
  elsif pg_catalog.lower(pg_catalog.btrim(p_email)) is distinct from public.my_confirmed_email() then
    raise exception 'This invite was sent to a different email address' using errcode = '42501';
  end if;
end;
$$;

revoke execute on function public.invite_effective_status(text, timestamptz) from public, anon;
grant execute on function public.invite_effective_status(text, timestamptz) to authenticated, service_role;
revoke execute on function public.assert_personal_invite_answerable(text, timestamptz, uuid, text)
  from public, anon, authenticated;

-- The name an inviter shows under: display name, else username, else null.
create function public.invite_inviter_name(p_user_id uuid) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(nullif(pg_catalog.btrim(p.display_name), ''), p.username)
  from public.profiles p
  where p.id = p_user_id;
$$;

revoke execute on function public.invite_inviter_name(uuid) from public, anon, authenticated;

-- ---------------------------------------------------------------------------------------------
-- Project invitations and links

-- What the /invite page shows for a project token: kind "personal" or "link", the project's
-- title, the role, the inviter's name and the status. No row for an unknown token. Open to
-- visitors without a session: holding the token is what entitles one to the preview.
create function public.get_invite_preview(p_token text)
returns table (kind text, project_title text, role text, inviter_name text, status text)
language sql
stable
security definer
set search_path = ''
as $$
  select 'personal', p.title, i.role, public.invite_inviter_name(i.invited_by),
         public.invite_effective_status(i.status, i.expires_at)
  from public.project_invites i
  join public.projects p on p.id = i.project_id
  where i.token_hash = public.invite_token_hash(p_token)
  union all
  select 'link', p.title, l.role, public.invite_inviter_name(l.created_by),
         case when not l.is_active then 'revoked'
              else public.invite_effective_status('pending', l.expires_at) end
  from public.project_invite_links l
  join public.projects p on p.id = l.project_id
  where l.token_hash = public.invite_token_hash(p_token)
  limit 1;
$$;

-- Joins the caller to the project the token invites into and answers the project's id. A
-- personal invitation is used up; a link counts one more use for each new member.
create function public.accept_invite(p_token text) returns uuid
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_hash text := public.invite_token_hash(p_token);
  v_invite public.project_invites%rowtype;
  v_link public.project_invite_links%rowtype;
  v_owner uuid;
  v_joined integer;
begin
  if (select auth.uid()) is null then
    raise exception 'Sign in to answer this invite' using errcode = '42501';
  end if;

  select * into v_invite from public.project_invites where token_hash = v_hash for update;
  if found then
    perform public.assert_personal_invite_answerable(
      v_invite.status, v_invite.expires_at, v_invite.target_user_id, v_invite.email);
    select user_id into v_owner from public.projects where id = v_invite.project_id;
    if v_owner <> (select auth.uid()) then
      insert into public.project_collaborators (project_id, user_id, role, page_permissions)
      values (v_invite.project_id, (select auth.uid()), v_invite.role, v_invite.page_permissions)
      on conflict (project_id, user_id) do nothing;
    end if;
    update public.project_invites
    set status = 'accepted', responded_at = pg_catalog.now()
    where id = v_invite.id;
    return v_invite.project_id;
  end if;

  select * into v_link from public.project_invite_links where token_hash = v_hash for update;
  if not found then
    raise exception 'Invite not found' using errcode = 'P0002';
  end if;
  if not v_link.is_active then
    raise exception 'This invite link has been revoked' using errcode = 'P0001';
  end if;
  if public.invite_effective_status('pending', v_link.expires_at) = 'expired' then
    raise exception 'This invite link has expired' using errcode = 'P0001';
  end if;
  select user_id into v_owner from public.projects where id = v_link.project_id;
  if v_owner <> (select auth.uid()) then
    insert into public.project_collaborators (project_id, user_id, role, page_permissions)
    values (v_link.project_id, (select auth.uid()), v_link.role, v_link.page_permissions)
    on conflict (project_id, user_id) do nothing;
    get diagnostics v_joined = row_count;
    if v_joined > 0 then
      update public.project_invite_links set uses_count = uses_count + 1 where id = v_link.id;
    end if;
  end if;
  return v_link.project_id;
end;
$$;

-- Declines a personal project invitation sent to the caller. A link cannot be declined.
create function public.reject_invite(p_token text) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_invite public.project_invites%rowtype;
begin
  select * into v_invite from public.project_invites
  where token_hash = public.invite_token_hash(p_token) for update;
  if not found then
    if exists (select 1 from public.project_invite_links
               where token_hash = public.invite_token_hash(p_token)) then
      raise exception 'A shareable link cannot be declined' using errcode = 'P0001';
    end if;
    raise exception 'Invite not found' using errcode = 'P0002';
  end if;
  perform public.assert_personal_invite_answerable(
    v_invite.status, v_invite.expires_at, v_invite.target_user_id, v_invite.email);
  update public.project_invites
  set status = 'rejected', responded_at = pg_catalog.now()
  where id = v_invite.id;
end;
$$;

-- ---------------------------------------------------------------------------------------------
-- Workspace invitations

-- What the /invite page shows for a workspace token; no row for an unknown token.
create function public.get_invite_details(p_token text)
returns table (role text, status text, workspace_name text, inviter_name text)
language sql
stable
security definer
set search_path = ''
as $$
  select i.role, public.invite_effective_status(i.status, i.expires_at), w.name,
         public.invite_inviter_name(i.invited_by)
  from public.workspace_invites i
  join public.workspaces w on w.id = i.workspace_id and w.deleted_at is null
  where i.token_hash = public.invite_token_hash(p_token);
$$;

-- Joins the caller to the workspace the token invites into and answers the workspace's id.
create function public.accept_workspace_invite(p_token text) returns uuid
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_invite public.workspace_invites%rowtype;
begin
  select i.* into v_invite
  from public.workspace_invites i
  join public.workspaces w on w.id = i.workspace_id and w.deleted_at is null
  where i.token_hash = public.invite_token_hash(p_token)
  for update of i;
  if not found then
    raise exception 'Invite not found' using errcode = 'P0002';
  end if;
  perform public.assert_personal_invite_answerable(
    v_invite.status, v_invite.expires_at, v_invite.target_user_id, v_invite.email);
  insert into public.workspace_members (workspace_id, user_id, role)
  values (v_invite.workspace_id, (select auth.uid()), v_invite.role)
  on conflict (workspace_id, user_id) do nothing;
  update public.workspace_invites
  set status = 'accepted', responded_at = pg_catalog.now()
  where id = v_invite.id;
  return v_invite.workspace_id;
end;
$$;

-- Declines a workspace invitation sent to the caller.
create function public.reject_workspace_invite(p_token text) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_invite public.workspace_invites%rowtype;
begin
  select * into v_invite from public.workspace_invites
  where token_hash = public.invite_token_hash(p_token) for update;
  if not found then
    raise exception 'Invite not found' using errcode = 'P0002';
  end if;
  perform public.assert_personal_invite_answerable(
    v_invite.status, v_invite.expires_at, v_invite.target_user_id, v_invite.email);
  update public.workspace_invites
  set status = 'rejected', responded_at = pg_catalog.now()
  where id = v_invite.id;
end;
$$;

-- The previews are for anyone holding a token; answering needs an account.
revoke execute on function public.get_invite_preview(text), public.get_invite_details(text),
  public.accept_invite(text), public.reject_invite(text),
  public.accept_workspace_invite(text), public.reject_workspace_invite(text)
  from public;
grant execute on function public.get_invite_preview(text), public.get_invite_details(text)
  to anon, authenticated, service_role;
revoke execute on function public.accept_invite(text), public.reject_invite(text),
  public.accept_workspace_invite(text), public.reject_workspace_invite(text)
  from anon;
grant execute on function public.accept_invite(text), public.reject_invite(text),
  public.accept_workspace_invite(text), public.reject_workspace_invite(text)
  to authenticated, service_role;
