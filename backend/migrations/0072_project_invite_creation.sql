-- Creating project invitations and shareable links, and finding the people to invite.
--
-- Tokens are made here and handed out once: the creating call answers the token, the table
-- keeps only its hash. An invitation's mail gets a freshly issued token
-- (issue_project_invite_token); the mail function rolls back when the mail cannot go out, so
-- the token the creator got stays valid for the link they copy instead.

-- Invitations are visible to the project's admins, to the person invited and to the one who
-- sent them: to or from the reader.
drop policy project_invites_read on public.project_invites;
create policy project_invites_read on public.project_invites for select to authenticated
  using (project_id in (select public.administered_project_ids())
         or invited_by = (select auth.uid())
         or target_user_id = (select auth.uid())
         or email_normalized = (select public.my_confirmed_email()));

-- Raises unless the caller may manage the project's collaborators.
create function public.assert_project_admin(p_project_id uuid) returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if (select auth.uid()) is null then
    raise exception 'Sign in to invite collaborators' using errcode = '42501';
  end if;
  if p_project_id is null or p_project_id not in (select public.administered_project_ids()) then
    raise exception 'Only the project owner and admins can manage collaborators' using errcode = '42501';
  end if;
end;
$$;

create function public.assert_invite_access(p_role text, p_page_permissions jsonb) returns void
language plpgsql
immutable
set search_path = ''
as $$
begin
  if coalesce(p_role, '') not in ('admin', 'editor', 'viewer') then
    raise exception 'Role must be admin, editor or viewer' using errcode = '22023';
  end if;
  if p_page_permissions is null or not public.is_page_permissions(p_page_permissions) then
    raise exception 'Page permissions must map project pages to edit, view or none' using errcode = '22023';
  end if;
end;
$$;

revoke execute on function public.assert_project_admin(uuid), public.assert_invite_access(text, jsonb)
  from public, anon, authenticated;

-- A personal invitation to an e-mail address, or (with p_target_user_id) to one account whose
-- address is "@" and the username. Answers the id and the token, once. A second pending
-- invitation for the same address fails with the unique violation 23505.
create function public.create_project_invite(
  p_project_id uuid, p_email text, p_role text, p_page_permissions jsonb,
  p_target_user_id uuid default null
) returns table (id uuid, token text)
language plpgsql
volatile
security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  v_token text := public.new_invite_token();
  v_email text := pg_catalog.btrim(coalesce(p_email, ''));
  v_id uuid;
begin
  perform public.assert_project_admin(p_project_id);
  perform public.assert_invite_access(p_role, p_page_permissions);
  if p_target_user_id is null and v_email !~ '^[^\s@]+@[^\s@]+\.[^\s@]+$' then
    raise exception 'That is not an email address' using errcode = '22023';
  end if;
  if p_target_user_id is not null then
    select '@' || p.username into v_email from public.profiles p where p.id = p_target_user_id;
    if v_email is null then
      raise exception 'No user found with that username' using errcode = 'P0002';
    end if;
  end if;
  insert into public.project_invites
    (project_id, email, role, page_permissions, invited_by, target_user_id, token_hash)
  values (p_project_id, v_email, p_role, p_page_permissions, (select auth.uid()), p_target_user_id,
          public.invite_token_hash(v_token))
  returning project_invites.id into v_id;
  return query select v_id, v_token;
end;
$$;

-- A shareable link; answers the row with its token, once.
create function public.create_project_invite_link(
  p_project_id uuid, p_role text, p_page_permissions jsonb
) returns table (id uuid, project_id uuid, role text, page_permissions jsonb, created_by uuid,
                 is_active boolean, uses_count integer, expires_at timestamptz,
                 created_at timestamptz, token text)
language plpgsql
volatile
security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  v_token text := public.new_invite_token();
begin
  perform public.assert_project_admin(p_project_id);
  perform public.assert_invite_access(p_role, p_page_permissions);
  return query
    insert into public.project_invite_links (project_id, role, page_permissions, created_by, token_hash)
    values (p_project_id, p_role, p_page_permissions, (select auth.uid()), public.invite_token_hash(v_token))
    returning project_invite_links.id, project_invite_links.project_id, project_invite_links.role,
              project_invite_links.page_permissions, project_invite_links.created_by,
              project_invite_links.is_active, project_invite_links.uses_count,
              project_invite_links.expires_at, project_invite_links.created_at, v_token;
end;
$$;

-- Gives a pending project invitation a fresh token and answers what its mail needs: the token,
-- the address (the invited account's for an invitation by username), the project's title, the
-- sender's name and the role. The previous token stops working once this commits.
create function public.issue_project_invite_token(p_invite_id uuid)
returns table (token text, address text, project_title text, inviter_name text, role text)
language plpgsql
volatile
security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  v_invite public.project_invites%rowtype;
  v_token text := public.new_invite_token();
begin
  select * into v_invite from public.project_invites i where i.id = p_invite_id for update;
  if not found then
    raise exception 'Invite not found' using errcode = 'P0002';
  end if;
  perform public.assert_project_admin(v_invite.project_id);
  if public.invite_effective_status(v_invite.status, v_invite.expires_at) <> 'pending' then
    raise exception 'This invite is no longer pending' using errcode = '22023';
  end if;
  update public.project_invites set token_hash = public.invite_token_hash(v_token) where id = p_invite_id;
  return query
    select v_token,
           case when v_invite.target_user_id is not null
                then (select u.email from auth.users u where u.id = v_invite.target_user_id)
                else v_invite.email end,
           p.title, public.invite_inviter_name((select auth.uid())), v_invite.role
    from public.projects p
    where p.id = v_invite.project_id;
end;
$$;

-- ---------------------------------------------------------------------------------------------
-- Finding people to invite

-- The account with exactly this username (a leading "@" ignored, any letter case).
create function public.lookup_profile_by_username(p_username text)
returns table (user_id uuid, display_name text, username text, avatar_url text)
language sql
stable
security definer
set search_path = ''
as $$
  select p.id, p.display_name, p.username, p.avatar_url
  from public.profiles p
  where (select auth.uid()) is not null
    and p.username = pg_catalog.lower(pg_catalog.ltrim(pg_catalog.btrim(coalesce(p_username, '')), '@'));
$$;

-- Suggestions while typing: usernames starting with the text, and people the caller already
-- works with whose display name contains it; at most eight, never the caller.
create function public.search_collaborator_profiles(p_query text)
returns table (user_id uuid, display_name text, username text, avatar_url text)
language sql
stable
security definer
set search_path = ''
as $$
  with q as (
    select pg_catalog.lower(pg_catalog.ltrim(pg_catalog.btrim(coalesce(p_query, '')), '@')) as text)
  select p.id, p.display_name, p.username, p.avatar_url
  from public.profiles p, q
  where (select auth.uid()) is not null
    and pg_catalog.char_length(q.text) >= 2
    and p.id <> (select auth.uid())
    and (pg_catalog.starts_with(coalesce(p.username, ''), q.text)
         or (p.id in (select public.teammate_ids())
             and pg_catalog.strpos(pg_catalog.lower(coalesce(p.display_name, '')), q.text) > 0))
  order by pg_catalog.starts_with(coalesce(p.username, ''), q.text) desc, p.username, p.display_name
  limit 8;
$$;

revoke execute on function
  public.create_project_invite(uuid, text, text, jsonb, uuid),
  public.create_project_invite_link(uuid, text, jsonb),
  public.issue_project_invite_token(uuid),
  public.lookup_profile_by_username(text), public.search_collaborator_profiles(text)
  from public, anon;
grant execute on function
  public.create_project_invite(uuid, text, text, jsonb, uuid),
  public.create_project_invite_link(uuid, text, jsonb),
  public.issue_project_invite_token(uuid),
  public.lookup_profile_by_username(text), public.search_collaborator_profiles(text)
  to authenticated, service_role;
