-- Renewing a pending workspace invitation to an e-mail address keeps it an invitation to that
-- address: only an invitation by handle names an account, as a new invitation does. Before, a
-- renewal tied the address's invitation to whichever account held the address at that moment.

create or replace function public.create_workspace_invite(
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
  set role = p_role, invited_by = (select auth.uid()),
      target_user_id = case when v_handle is not null then v_target else target_user_id end,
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
