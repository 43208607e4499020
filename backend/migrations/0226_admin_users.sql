-- The console's account list and account detail, and the two switches an administrator sets on
-- an account: excluded from the metrics, and cost protection (a synthetic test account).

-- One page of accounts, newest first, with whole-platform totals. p_exclusion is 'all', 'real'
-- (counted accounts) or 'excluded'; p_search keeps accounts whose name, e-mail or username
-- contains the text, ignoring case. The text is matched as plain text (strpos), never as a
-- pattern, so '%', '_' or any other character in it means only itself.
create function reelmark_admin.list_users(p_page integer, p_per_page integer, p_exclusion text, p_search text)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_search text := pg_catalog.lower(pg_catalog.btrim(coalesce(p_search, '')));
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  if p_page is null or p_page < 1 then
    raise exception 'page must be 1 or more' using errcode = '22023';
  end if;
  if p_per_page is null or p_per_page < 1 or p_per_page > 100 then
    raise exception 'per_page must be between 1 and 100' using errcode = '22023';
  end if;
  if p_exclusion is null or p_exclusion not in ('all', 'real', 'excluded') then
    raise exception 'exclusion must be one of all, real, excluded' using errcode = '22023';
  end if;

  with matching as (
    select a.*
    from reelmark_admin.accounts a
    where (p_exclusion = 'all' or (p_exclusion = 'excluded') = a.excluded)
      and (v_search = ''
           or pg_catalog.strpos(pg_catalog.lower(coalesce(a.display_name, '')), v_search) > 0
           or pg_catalog.strpos(pg_catalog.lower(coalesce(a.email, '')), v_search) > 0
           or pg_catalog.strpos(pg_catalog.lower(coalesce(a.username, '')), v_search) > 0)
  ), counted as (
    select pg_catalog.count(*)::integer as total from matching
  )
  select pg_catalog.jsonb_build_object(
    'users', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', m.id, 'display_name', m.display_name, 'email', m.email, 'username', m.username,
               'avatar_url', m.avatar_url, 'created_at', m.created_at, 'last_sign_in_at', m.last_sign_in_at,
               'last_seen_at', m.last_seen_at, 'excluded_from_metrics', m.excluded_from_metrics,
               'is_test_account', m.is_test_account,
               'usage', pg_catalog.jsonb_build_object(
                 'projects_count', (select pg_catalog.count(*) from public.projects p where p.user_id = m.id),
                 'collaborators_count', (select pg_catalog.count(distinct c.user_id)
                                         from public.project_collaborators c
                                         join public.projects p on p.id = c.project_id
                                         where p.user_id = m.id and c.user_id <> m.id),
                 'pdf_exports_count', (select pg_catalog.count(*) from public.pdf_exports e where e.created_by = m.id)))
             order by m.created_at desc, m.id)
      from (select * from matching order by created_at desc, id
            limit p_per_page offset (p_page - 1) * p_per_page) m), '[]'::jsonb),
    'stats', (select pg_catalog.jsonb_build_object(
                'total_users', pg_catalog.count(*),
                'counted_users', pg_catalog.count(*) filter (where not a.excluded),
                'excluded_users', pg_catalog.count(*) filter (where a.excluded))
              from reelmark_admin.accounts a),
    'page', p_page,
    'total_pages', greatest(1, (c.total + p_per_page - 1) / p_per_page),
    'total', c.total,
    'applied', pg_catalog.jsonb_build_object('scope', 'population', 'exclusion', p_exclusion,
                                             'search', nullif(v_search, ''))
  ) into v_result
  from counted c;
  return v_result;
end
$$;
revoke execute on function reelmark_admin.list_users(integer, integer, text, text) from public, anon;
grant execute on function reelmark_admin.list_users(integer, integer, text, text) to authenticated, service_role;

-- One account: its address, sign-up and last sign-in, and its profile fields.
create function reelmark_admin.user_detail(p_user uuid)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  select pg_catalog.jsonb_build_object(
    'id', a.id, 'email', a.email, 'created_at', a.created_at, 'last_sign_in_at', a.last_sign_in_at,
    'profile', pg_catalog.jsonb_build_object(
      'display_name', a.display_name, 'username', a.username, 'avatar_url', a.avatar_url,
      'is_test_account', a.is_test_account, 'excluded_from_metrics', a.excluded_from_metrics,
      'last_seen_at', a.last_seen_at))
  into v_result
  from reelmark_admin.accounts a where a.id = p_user;
  if v_result is null then
    raise exception 'no account has the id %', p_user using errcode = 'PT404';
  end if;
  return v_result;
end
$$;
revoke execute on function reelmark_admin.user_detail(uuid) from public, anon;
grant execute on function reelmark_admin.user_detail(uuid) to authenticated, service_role;

-- The address of an account, for mail the console sends it (a password reset); the caller names
-- the account, never the address.
create function reelmark_admin.account_email(p_user uuid)
returns text
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_email text;
  v_found boolean;
begin
  perform reelmark_admin.require_admin();
  select true, a.email into v_found, v_email from reelmark_admin.accounts a where a.id = p_user;
  if v_found is null then
    raise exception 'no account has the id %', p_user using errcode = 'PT404';
  end if;
  if v_email is null or v_email = '' then
    raise exception 'this account has no e-mail address' using errcode = '22023';
  end if;
  return v_email;
end
$$;
revoke execute on function reelmark_admin.account_email(uuid) from public, anon;
grant execute on function reelmark_admin.account_email(uuid) to authenticated, service_role;

-- Sets one of the two console switches of an account's profile ('excluded_from_metrics' or
-- 'is_test_account'); answers the account's switches afterwards.
create function reelmark_admin.set_account_flag(p_user uuid, p_flag text, p_value boolean)
returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  if p_value is null then
    raise exception '% must be true or false', p_flag using errcode = '22023';
  end if;
  if p_flag = 'excluded_from_metrics' then
    update public.profiles set excluded_from_metrics = p_value, updated_at = pg_catalog.now() where id = p_user;
  elsif p_flag = 'is_test_account' then
    update public.profiles set is_test_account = p_value, updated_at = pg_catalog.now() where id = p_user;
  else
    raise exception 'unknown account switch %', p_flag using errcode = '22023';
  end if;
  select pg_catalog.jsonb_build_object('id', p.id, 'excluded_from_metrics', p.excluded_from_metrics,
                                       'is_test_account', p.is_test_account)
  into v_result from public.profiles p where p.id = p_user;
  if v_result is null then
    raise exception 'no account has the id %', p_user using errcode = 'PT404';
  end if;
  return v_result;
end
$$;
revoke execute on function reelmark_admin.set_account_flag(uuid, text, boolean) from public, anon;
grant execute on function reelmark_admin.set_account_flag(uuid, text, boolean) to authenticated, service_role;
