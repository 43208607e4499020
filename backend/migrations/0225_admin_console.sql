-- The administration console's reads: one function per figure set in schema reelmark_admin,
-- which the table API does not expose. The admin-actions server function calls them as the
-- signed-in caller; each one refuses anybody who is not an application administrator itself,
-- so a direct call never reads more than the console would.
create schema reelmark_admin;
revoke all on schema reelmark_admin from public;
grant usage on schema reelmark_admin to authenticated, service_role;

-- Raises 42501 unless the caller is an application administrator.
create function reelmark_admin.require_admin() returns void
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if not coalesce(public.is_app_admin(), false) then
    raise exception 'only application administrators may use the console' using errcode = '42501';
  end if;
end
$$;
revoke execute on function reelmark_admin.require_admin() from public, anon;
grant execute on function reelmark_admin.require_admin() to authenticated, service_role;

-- Every account with what the console counts by: an account is excluded from the metrics when
-- it is marked excluded or is a test account. Owner-only: read through the functions below.
create view reelmark_admin.accounts as
select u.id,
       u.email::text as email,
       u.created_at,
       u.last_sign_in_at,
       p.display_name,
       p.username,
       p.avatar_url,
       p.last_seen_at,
       coalesce(p.excluded_from_metrics, false) as excluded_from_metrics,
       coalesce(p.is_test_account, false) as is_test_account,
       coalesce(p.excluded_from_metrics, false) or coalesce(p.is_test_account, false) as excluded
from auth.users u
left join public.profiles p on p.id = u.id
where u.deleted_at is null;
revoke all on reelmark_admin.accounts from public, anon, authenticated;

-- The product's tracked e-mails: call sheets mailed from a share link. A row is committed only
-- once its mail was handed to the mail server, and the tracking image sets first_opened_at.
-- No delivery receipts or click tracking reach this server, so those stay empty. An e-mail
-- counts for the population of the account that sent it.
create view reelmark_admin.tracked_emails as
select r.id,
       'callsheet'::text as kind,
       r.recipient_email as to_email,
       r.sent_at,
       r.first_opened_at,
       r.sent_by,
       coalesce(a.excluded, false) as excluded
from public.callsheet_email_recipients r
left join reelmark_admin.accounts a on a.id = r.sent_by;
revoke all on reelmark_admin.tracked_emails from public, anon, authenticated;

-- Sent, delivered, opened and clicked tracked e-mails sent in [p_start, p_end); a null end is open.
create function reelmark_admin.email_pulse(p_start timestamptz, p_end timestamptz, p_include_test boolean)
returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'sent', pg_catalog.count(*),
    'delivered', 0,
    'opened', pg_catalog.count(*) filter (where e.first_opened_at is not null),
    'clicked', 0)
  from reelmark_admin.tracked_emails e
  where e.sent_at >= p_start and (p_end is null or e.sent_at < p_end) and (p_include_test or not e.excluded);
$$;
revoke execute on function reelmark_admin.email_pulse(timestamptz, timestamptz, boolean) from public, anon, authenticated;

-- The Overview's figures over the last p_days days (1 to 366): totals, sign-ups per UTC day,
-- the newest sign-ups and the e-mail pulse of the last seven days. Without p_include_test the
-- excluded accounts are left out of every figure.
create function reelmark_admin.overview_stats(p_days integer, p_include_test boolean)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_end timestamptz := pg_catalog.now();
  v_first date;
  v_start timestamptz;
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  if p_days is null or p_days < 1 or p_days > 366 then
    raise exception 'days must be between 1 and 366' using errcode = '22023';
  end if;
  v_first := (v_end at time zone 'UTC')::date - (p_days - 1);
  v_start := v_first::timestamp at time zone 'UTC';
  with counted as (
    select * from reelmark_admin.accounts a where p_include_test or not a.excluded
  )
  select pg_catalog.jsonb_build_object(
    'period', pg_catalog.jsonb_build_object('start', v_start, 'end', v_end, 'days', p_days),
    'totals', pg_catalog.jsonb_build_object(
      'users', (select pg_catalog.count(*) from counted),
      'new', (select pg_catalog.count(*) from counted c where c.created_at >= v_start),
      'active_7d', (select pg_catalog.count(*) from counted c
                    where greatest(c.last_sign_in_at, c.last_seen_at) >= v_end - interval '7 days')),
    'signup_series', (
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('date', d.day::text, 'count', (
               select pg_catalog.count(*) from counted c where (c.created_at at time zone 'UTC')::date = d.day))
             order by d.day)
      from pg_catalog.generate_series(v_first, (v_end at time zone 'UTC')::date, interval '1 day') as g(at)
      cross join lateral (select g.at::date as day) d),
    'email_pulse_7d', reelmark_admin.email_pulse(v_end - interval '7 days', null, p_include_test),
    'recent_signups', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', r.id, 'display_name', r.display_name, 'email', r.email, 'avatar_url', r.avatar_url,
               'created_at', r.created_at, 'last_sign_in_at', r.last_sign_in_at, 'last_seen_at', r.last_seen_at)
             order by r.created_at desc)
      from (select * from counted c where c.created_at >= v_start order by c.created_at desc limit 8) r), '[]'::jsonb)
  ) into v_result;
  return v_result;
end
$$;
revoke execute on function reelmark_admin.overview_stats(integer, boolean) from public, anon;
grant execute on function reelmark_admin.overview_stats(integer, boolean) to authenticated, service_role;
