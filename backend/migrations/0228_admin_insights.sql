-- The console's insights, read from what the application records in its own tables: sign-ups,
-- sign-ins and session refreshes, the guided tour, projects and the activity in them, PDF
-- exports and share links. Each insight function answers {"data": …} (and "window" for a time
-- series) for the admin-insights server function, which wraps it in the answer envelope.

-- Every recorded action of an account, as one event name and instant.
create view reelmark_admin.activity_events as
select u.id as account_id, 'sign_up'::text as event, u.created_at as at from auth.users u
union all
select s.user_id, 'sign_in', s.created_at from auth.sessions s
union all
select r.user_id, 'session_active', r.created_at from auth.refresh_tokens r
union all
select o.user_id, 'tour_started', o.started_at from public.user_onboarding o where o.started_at is not null
union all
select o.user_id, 'onboarding_completed', o.completed_at
from public.user_onboarding o where o.status = 'completed' and o.completed_at is not null
union all
select p.user_id, 'project_created', p.created_at from public.projects p
union all
select l.actor_id, 'project_opened', l.created_at from public.project_activity_log l where l.actor_id is not null
union all
select e.created_by, 'export_completed', e.created_at from public.pdf_exports e where e.created_by is not null
union all
select s.created_by, 'share_link_created', s.created_at from public.document_share_links s
union all
select s.created_by, 'share_link_created', s.created_at from public.script_shares s
union all
select s.created_by, 'share_link_created', s.created_at from public.shotlist_shares s where s.created_by is not null
union all
select s.created_by, 'share_link_created', s.created_at from public.schedule_shares s where s.created_by is not null
union all
select s.created_by, 'share_link_created', s.created_at from public.callsheet_share_links s where s.created_by is not null
union all
select s.created_by, 'share_link_created', s.created_at from public.people_shares s where s.created_by is not null;
revoke all on reelmark_admin.activity_events from public, anon, authenticated;

-- The instant from which the analytics event taxonomy is trusted; answers name it as cutover.
create function reelmark_admin.taxonomy_cutover() returns timestamptz
language sql immutable set search_path = '' as $$ select '2026-08-03T23:08:50Z'::timestamptz $$;

-- The accounts an insight counts: all, or only those not excluded from the metrics.
create function reelmark_admin.counted_accounts(p_include_test boolean)
returns table (id uuid, created_at timestamptz)
language sql stable security definer set search_path = '' as $$
  select a.id, a.created_at from reelmark_admin.accounts a where p_include_test or not a.excluded;
$$;
revoke execute on function reelmark_admin.counted_accounts(boolean) from public, anon, authenticated;

-- Raises 22023 unless p_days is a usable range.
create function reelmark_admin.check_days(p_days integer) returns void
language plpgsql immutable set search_path = '' as $$
begin
  if p_days is null or p_days < 1 or p_days > 730 then
    raise exception 'days must be between 1 and 730' using errcode = '22023';
  end if;
end
$$;

-- A funnel's answer from the people at each step (p_counts, in step order): {steps, drops,
-- overall_pct}; the drop with the most people lost (the first on ties) is the biggest.
create function reelmark_admin.funnel_answer(p_keys text[], p_labels text[], p_counts bigint[])
returns jsonb
language plpgsql immutable set search_path = '' as $$
declare
  v_steps jsonb := '[]'::jsonb;
  v_drops jsonb := '[]'::jsonb;
  v_first bigint := coalesce(p_counts[1], 0);
  v_biggest integer := 0;
  v_biggest_lost bigint := 0;
  v_lost bigint;
begin
  for i in 1 .. pg_catalog.array_length(p_keys, 1) loop
    v_steps := v_steps || pg_catalog.jsonb_build_array(pg_catalog.jsonb_build_object(
      'key', p_keys[i], 'label', p_labels[i], 'people', p_counts[i],
      'pct_of_first', case when v_first > 0 then p_counts[i]::float8 / v_first end));
    if i > 1 then
      v_lost := greatest(p_counts[i - 1] - p_counts[i], 0);
      if v_lost > v_biggest_lost then
        v_biggest_lost := v_lost;
        v_biggest := i;
      end if;
    end if;
  end loop;
  for i in 2 .. pg_catalog.array_length(p_keys, 1) loop
    v_lost := greatest(p_counts[i - 1] - p_counts[i], 0);
    v_drops := v_drops || pg_catalog.jsonb_build_array(pg_catalog.jsonb_build_object(
      'lost', v_lost, 'pct', case when p_counts[i - 1] > 0 then v_lost::float8 / p_counts[i - 1] end,
      'biggest', i = v_biggest));
  end loop;
  return pg_catalog.jsonb_build_object('steps', v_steps, 'drops', v_drops,
    'overall_pct', case when v_first > 0 then p_counts[pg_catalog.array_length(p_keys, 1)]::float8 / v_first end);
end
$$;

-- Funnels: people who signed up in the range (onboarding, first project) or created their first
-- project in it (core action), and how far each got, every step after the one before.
create function reelmark_admin.insight_funnel(p_query text, p_days integer, p_include_test boolean)
returns jsonb
language plpgsql stable security definer set search_path = '' as $$
declare
  v_since timestamptz := pg_catalog.now() - pg_catalog.make_interval(days => p_days);
  v_counts bigint[];
begin
  perform reelmark_admin.require_admin();
  perform reelmark_admin.check_days(p_days);
  if p_query = 'funnel_core_action' then
    with entered as (
      select c.id, pg_catalog.min(e.at) as first_project
      from reelmark_admin.counted_accounts(p_include_test) c
      join reelmark_admin.activity_events e on e.account_id = c.id and e.event = 'project_created'
      group by c.id
      having pg_catalog.min(e.at) >= v_since
    ), opened as (
      select n.id, (select pg_catalog.min(e.at) from reelmark_admin.activity_events e
                    where e.account_id = n.id and e.event = 'project_opened' and e.at >= n.first_project) as at
      from entered n
    ), produced as (
      select o.id, (select pg_catalog.min(e.at) from reelmark_admin.activity_events e
                    where e.account_id = o.id and e.event in ('export_completed', 'share_link_created')
                      and e.at >= o.at) as at
      from opened o where o.at is not null
    )
    select array[(select pg_catalog.count(*) from entered), (select pg_catalog.count(*) from opened where at is not null),
                 (select pg_catalog.count(*) from produced where at is not null)]
    into v_counts;
    return pg_catalog.jsonb_build_object('data', reelmark_admin.funnel_answer(
      array['first_project_created', 'project_opened', 'produced_output'],
      array['Created first project', 'Opened a project', 'Exported or shared'], v_counts));
  end if;

  with entered as (
    select c.id, c.created_at from reelmark_admin.counted_accounts(p_include_test) c where c.created_at >= v_since
  ), second as (
    select n.id, (select pg_catalog.min(e.at) from reelmark_admin.activity_events e
                  where e.account_id = n.id and e.at >= n.created_at
                    and e.event = case when p_query = 'funnel_onboarding' then 'tour_started' else 'onboarding_completed' end) as at
    from entered n
  ), third as (
    select s.id, (select pg_catalog.min(e.at) from reelmark_admin.activity_events e
                  where e.account_id = s.id and e.at >= s.at
                    and e.event = case when p_query = 'funnel_onboarding' then 'onboarding_completed' else 'project_created' end) as at
    from second s where s.at is not null
  )
  select array[(select pg_catalog.count(*) from entered), (select pg_catalog.count(*) from second where at is not null),
               (select pg_catalog.count(*) from third where at is not null)]
  into v_counts;
  if p_query = 'funnel_onboarding' then
    return pg_catalog.jsonb_build_object('data', reelmark_admin.funnel_answer(
      array['sign_up', 'tour_started', 'onboarding_completed'],
      array['Signed up', 'Started the guided tour', 'Finished onboarding'], v_counts));
  end if;
  return pg_catalog.jsonb_build_object('data', reelmark_admin.funnel_answer(
    array['sign_up', 'onboarding_completed', 'first_project_created'],
    array['Signed up', 'Finished onboarding', 'Created first project'], v_counts));
end
$$;
revoke execute on function reelmark_admin.insight_funnel(text, integer, boolean) from public, anon;
grant execute on function reelmark_admin.insight_funnel(text, integer, boolean) to authenticated, service_role;

-- Weekly sign-up cohorts of the range (weeks start on Monday, UTC) and, per week since
-- sign-up, the share of each cohort with any recorded activity in that week. A cohort is
-- reliable when its week began after the taxonomy cutover.
create function reelmark_admin.insight_retention(p_days integer, p_include_test boolean)
returns jsonb
language plpgsql stable security definer set search_path = '' as $$
declare
  v_now timestamptz := pg_catalog.now();
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  perform reelmark_admin.check_days(p_days);
  with members as (
    select c.id, pg_catalog.date_trunc('week', c.created_at at time zone 'UTC') as week
    from reelmark_admin.counted_accounts(p_include_test) c
    where c.created_at >= v_now - pg_catalog.make_interval(days => p_days)
  ), cohorts as (
    select m.week, pg_catalog.count(*) as size from members m group by m.week
  ), cells as (
    select k.week, o.n as "offset",
           (select pg_catalog.count(distinct m.id) from members m
            join reelmark_admin.activity_events e on e.account_id = m.id
            where m.week = k.week
              and (e.at at time zone 'UTC') >= k.week + pg_catalog.make_interval(weeks => o.n)
              and (e.at at time zone 'UTC') < k.week + pg_catalog.make_interval(weeks => o.n + 1)) as people
    from cohorts k
    cross join lateral pg_catalog.generate_series(
      0, (pg_catalog.floor(extract(epoch from ((v_now at time zone 'UTC') - k.week)) / 604800))::integer) as o(n)
  )
  select pg_catalog.jsonb_build_object('cohorts', coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'week', (k.week)::date::text, 'size', k.size,
           'reliable', k.week >= (reelmark_admin.taxonomy_cutover() at time zone 'UTC'),
           'cells', (select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                              'offset', c."offset", 'people', c.people, 'pct', c.people::float8 / k.size)
                            order by c."offset")
                     from cells c where c.week = k.week))
         order by k.week), '[]'::jsonb))
  into v_result
  from cohorts k;
  return pg_catalog.jsonb_build_object('data', v_result);
end
$$;
revoke execute on function reelmark_admin.insight_retention(integer, boolean) from public, anon;
grant execute on function reelmark_admin.insight_retention(integer, boolean) to authenticated, service_role;

-- One account's lifecycle milestones, in order, with the first instant each was reached.
create function reelmark_admin.insight_user_milestones(p_user uuid)
returns jsonb
language plpgsql stable security definer set search_path = '' as $$
declare
  v_milestones jsonb;
begin
  perform reelmark_admin.require_admin();
  with firsts as (
    select m.ord, m.key, m.label,
           (select pg_catalog.min(e.at) from reelmark_admin.activity_events e
            where e.account_id = p_user and e.event = any (m.events)) as first_at
    from (values (1, 'signed_up', 'Signed up', array['sign_up']),
                 (2, 'onboarded', 'Finished onboarding', array['onboarding_completed']),
                 (3, 'first_project', 'Created first project', array['project_created']),
                 (4, 'opened_project', 'Opened a project', array['project_opened']),
                 (5, 'produced_output', 'Exported or shared', array['export_completed', 'share_link_created']))
         as m(ord, key, label, events)
  )
  select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'key', f.key, 'label', f.label, 'first_at', f.first_at,
           'before_cutover', coalesce(f.first_at < reelmark_admin.taxonomy_cutover(), false))
         order by f.ord)
  into v_milestones from firsts f;
  return pg_catalog.jsonb_build_object('data', pg_catalog.jsonb_build_object(
    'milestones', v_milestones,
    'reached_count', (select pg_catalog.count(*) from pg_catalog.jsonb_array_elements(v_milestones) m
                      where m ->> 'first_at' is not null)));
end
$$;
revoke execute on function reelmark_admin.insight_user_milestones(uuid) from public, anon;
grant execute on function reelmark_admin.insight_user_milestones(uuid) to authenticated, service_role;

-- How recently one account did anything, and how much it did over the last year.
create function reelmark_admin.insight_user_engagement(p_user uuid)
returns jsonb
language plpgsql stable security definer set search_path = '' as $$
declare
  v_now timestamptz := pg_catalog.now();
  v_last timestamptz;
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  select pg_catalog.max(e.at) into v_last from reelmark_admin.activity_events e where e.account_id = p_user;
  select pg_catalog.jsonb_build_object(
    'days_since_last_activity', case when v_last is null then null
                                     else pg_catalog.floor(extract(epoch from (v_now - v_last)) / 86400)::integer end,
    'last_seen', v_last,
    'total_events', pg_catalog.count(*),
    'active_days', pg_catalog.count(distinct (e.at at time zone 'UTC')::date))
  into v_result
  from reelmark_admin.activity_events e
  where e.account_id = p_user and e.at >= v_now - interval '1 year';
  return pg_catalog.jsonb_build_object('data', v_result);
end
$$;
revoke execute on function reelmark_admin.insight_user_engagement(uuid) from public, anon;
grant execute on function reelmark_admin.insight_user_engagement(uuid) to authenticated, service_role;

-- One account's recorded events per UTC day of the range, oldest first.
create function reelmark_admin.insight_user_activity_daily(p_user uuid, p_days integer)
returns jsonb
language plpgsql stable security definer set search_path = '' as $$
declare
  v_end timestamptz := pg_catalog.now();
  v_first date;
  v_days jsonb;
begin
  perform reelmark_admin.require_admin();
  perform reelmark_admin.check_days(p_days);
  v_first := (v_end at time zone 'UTC')::date - (p_days - 1);
  select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('day', d.day::text, 'events', (
           select pg_catalog.count(*) from reelmark_admin.activity_events e
           where e.account_id = p_user and (e.at at time zone 'UTC')::date = d.day))
         order by d.day)
  into v_days
  from pg_catalog.generate_series(v_first, (v_end at time zone 'UTC')::date, interval '1 day') as g(at)
  cross join lateral (select g.at::date as day) d;
  return pg_catalog.jsonb_build_object(
    'data', pg_catalog.jsonb_build_object(
      'days', v_days,
      'total_events', (select coalesce(pg_catalog.sum((x ->> 'events')::bigint), 0) from pg_catalog.jsonb_array_elements(v_days) x)),
    'window', pg_catalog.jsonb_build_object('start', v_first::timestamp at time zone 'UTC', 'end', v_end));
end
$$;
revoke execute on function reelmark_admin.insight_user_activity_daily(uuid, integer) from public, anon;
grant execute on function reelmark_admin.insight_user_activity_daily(uuid, integer) to authenticated, service_role;
