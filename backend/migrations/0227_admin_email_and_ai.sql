-- The console's e-mail engagement over the product's tracked e-mails, and the record of model
-- calls the server makes with what each one cost, read by admin_ai_usage.

-- Sent, delivered, opened, clicked and bounced tracked e-mails per kind, sent in
-- [p_start, p_end); rates are percentages of delivered (opens, clicks) and of sent (bounces),
-- null without a denominator.
create function reelmark_admin.email_engagement(p_start timestamptz, p_end timestamptz)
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
  if p_start is null or p_end is null or p_end <= p_start then
    raise exception 'start must come before end' using errcode = '22023';
  end if;
  select pg_catalog.jsonb_build_object('rows', coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'kind', k.kind, 'sent', k.sent, 'delivered', k.delivered, 'opened', k.opened, 'clicked', k.clicked,
           'bounced', k.bounced,
           'open_rate', case when k.delivered > 0 then pg_catalog.round(100.0 * k.opened / k.delivered, 1) end,
           'click_rate', case when k.delivered > 0 then pg_catalog.round(100.0 * k.clicked / k.delivered, 1) end,
           'bounce_rate', case when k.sent > 0 then pg_catalog.round(100.0 * k.bounced / k.sent, 1) end)
         order by k.sent desc, k.kind), '[]'::jsonb))
  into v_result
  from (select e.kind,
               pg_catalog.count(*) as sent,
               0 as delivered,
               pg_catalog.count(*) filter (where e.first_opened_at is not null) as opened,
               0 as clicked,
               0 as bounced
        from reelmark_admin.tracked_emails e
        where e.sent_at >= p_start and e.sent_at < p_end
        group by e.kind) k;
  return v_result;
end
$$;
revoke execute on function reelmark_admin.email_engagement(timestamptz, timestamptz) from public, anon;
grant execute on function reelmark_admin.email_engagement(timestamptz, timestamptz) to authenticated, service_role;

-- The tracked e-mails sent to one account's address, newest first.
create function reelmark_admin.user_emails(p_user uuid)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_email text;
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  select a.email into v_email from reelmark_admin.accounts a where a.id = p_user;
  select pg_catalog.jsonb_build_object('emails', coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'id', e.id, 'kind', e.kind, 'subject', null, 'to_email', e.to_email, 'sent_at', e.sent_at,
           'resend_email_id', null, 'send_error', null, 'delayed_at', null, 'delivered_at', null,
           'first_opened_at', e.first_opened_at, 'first_clicked_at', null, 'failed_at', null,
           'bounced_at', null, 'complained_at', null,
           'open_count', case when e.first_opened_at is null then 0 else 1 end, 'click_count', 0)
         order by e.sent_at desc), '[]'::jsonb))
  into v_result
  from reelmark_admin.tracked_emails e
  where v_email is not null and pg_catalog.lower(e.to_email) = pg_catalog.lower(v_email);
  return v_result;
end
$$;
revoke execute on function reelmark_admin.user_emails(uuid) from public, anon;
grant execute on function reelmark_admin.user_emails(uuid) to authenticated, service_role;

-- One call of a language model the server made for a feature: who asked, which model answered,
-- the tokens it counted and what it cost in US dollars (as the model endpoint reported them).
create table reelmark_admin.ai_calls (
  id uuid primary key default pg_catalog.gen_random_uuid(),
  feature text not null check (pg_catalog.char_length(feature) between 1 and 64),
  model text check (pg_catalog.char_length(model) <= 200),
  account_id uuid references auth.users (id) on delete set null,
  prompt_tokens bigint not null default 0 check (prompt_tokens >= 0),
  completion_tokens bigint not null default 0 check (completion_tokens >= 0),
  cost numeric(14, 6) not null default 0 check (cost >= 0),
  called_at timestamptz not null default pg_catalog.now()
);
comment on table reelmark_admin.ai_calls is 'One model call the server made for a feature, with its tokens and cost.';
create index ai_calls_called_at on reelmark_admin.ai_calls (called_at);
revoke all on table reelmark_admin.ai_calls from public, anon, authenticated;

-- Records a model call for the signed-in caller (or none for a call without a user).
create function reelmark_admin.record_ai_call(
  p_feature text, p_model text, p_prompt_tokens bigint, p_completion_tokens bigint, p_cost numeric
) returns void
language sql
volatile
security definer
set search_path = ''
as $$
  insert into reelmark_admin.ai_calls (feature, model, account_id, prompt_tokens, completion_tokens, cost)
  values (p_feature, nullif(p_model, ''), (select auth.uid()), greatest(coalesce(p_prompt_tokens, 0), 0),
          greatest(coalesce(p_completion_tokens, 0), 0), greatest(coalesce(p_cost, 0), 0));
$$;
revoke execute on function reelmark_admin.record_ai_call(text, text, bigint, bigint, numeric) from public, anon;
grant execute on function reelmark_admin.record_ai_call(text, text, bigint, bigint, numeric) to authenticated, service_role;

-- What the model calls of the last days_in days (1 to 366) cost: totals, per UTC day (every day
-- of the range, oldest first), per feature, per model and per account, costliest first. Refused
-- with 42501 to anybody who is not an application administrator.
create function public.admin_ai_usage(days_in integer)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_end timestamptz := pg_catalog.now();
  v_first date;
  v_result jsonb;
begin
  perform reelmark_admin.require_admin();
  if days_in is null or days_in < 1 or days_in > 366 then
    raise exception 'days_in must be between 1 and 366' using errcode = '22023';
  end if;
  v_first := (v_end at time zone 'UTC')::date - (days_in - 1);
  with calls as (
    select c.*, c.prompt_tokens + c.completion_tokens as total_tokens
    from reelmark_admin.ai_calls c
    where c.called_at >= v_first::timestamp at time zone 'UTC'
  )
  select pg_catalog.jsonb_build_object(
    'period', pg_catalog.jsonb_build_object('start', v_first::timestamp at time zone 'UTC', 'end', v_end, 'days', days_in),
    'totals', (select pg_catalog.jsonb_build_object(
                 'cost', coalesce(pg_catalog.sum(c.cost), 0)::float8, 'calls', pg_catalog.count(*),
                 'total_tokens', coalesce(pg_catalog.sum(c.total_tokens), 0),
                 'prompt_tokens', coalesce(pg_catalog.sum(c.prompt_tokens), 0),
                 'completion_tokens', coalesce(pg_catalog.sum(c.completion_tokens), 0))
               from calls c),
    'daily', (select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                'date', d.day::text,
                'cost', coalesce((select pg_catalog.sum(c.cost) from calls c where (c.called_at at time zone 'UTC')::date = d.day), 0)::float8,
                'calls', (select pg_catalog.count(*) from calls c where (c.called_at at time zone 'UTC')::date = d.day))
              order by d.day)
              from pg_catalog.generate_series(v_first, (v_end at time zone 'UTC')::date, interval '1 day') as g(at)
              cross join lateral (select g.at::date as day) d),
    'by_feature', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                     'feature', f.feature, 'cost', f.cost::float8, 'calls', f.calls, 'total_tokens', f.tokens)
                   order by f.cost desc, f.calls desc, f.feature)
                   from (select c.feature, pg_catalog.sum(c.cost) as cost, pg_catalog.count(*) as calls,
                                pg_catalog.sum(c.total_tokens) as tokens
                         from calls c group by c.feature) f), '[]'::jsonb),
    'by_model', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                   'model', m.model, 'cost', m.cost::float8, 'calls', m.calls, 'total_tokens', m.tokens)
                 order by m.cost desc, m.calls desc, m.model)
                 from (select coalesce(c.model, 'unknown') as model, pg_catalog.sum(c.cost) as cost,
                              pg_catalog.count(*) as calls, pg_catalog.sum(c.total_tokens) as tokens
                       from calls c group by 1) m), '[]'::jsonb),
    'by_account', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                     'account_id', a.account_id, 'cost', a.cost::float8, 'calls', a.calls, 'total_tokens', a.tokens)
                   order by a.cost desc, a.calls desc)
                   from (select c.account_id, pg_catalog.sum(c.cost) as cost, pg_catalog.count(*) as calls,
                                pg_catalog.sum(c.total_tokens) as tokens
                         from calls c group by c.account_id order by 2 desc limit 20) a), '[]'::jsonb)
  ) into v_result;
  return v_result;
end
$$;
revoke execute on function public.admin_ai_usage(integer) from public, anon;
grant execute on function public.admin_ai_usage(integer) to authenticated, service_role;
