-- The confirmation dashboard of a project's call sheets: per call sheet, how many e-mailed
-- recipients were sent it, opened it and confirmed their presence, with the recipients
-- themselves, each matched to the cast or crew member who has that address. Members who may see
-- the call sheets read it (viewers too); the recipient rows themselves stay with the editors, and
-- no tracking token leaves the database here.
create function public.get_callsheet_confirmation_overview(p_project_id uuid)
returns table (
  callsheet_id uuid,
  title text,
  status text,
  shoot_date date,
  shoot_day_label text,
  total_recipients integer,
  sent_count integer,
  opened_count integer,
  confirmed_count integer,
  pending_count integer,
  confirmation_rate double precision,
  last_send_at timestamptz,
  last_confirmation_at timestamptz,
  recipients jsonb
)
language plpgsql
stable
security definer
set search_path = ''
as $$
#variable_conflict use_column
begin
  if (select auth.uid()) is null or not public.can_view_page(p_project_id, 'callsheet') then
    raise exception 'permission denied: only members who see the call sheets read their confirmations' using errcode = '42501';
  end if;
  return query
  with people as (
    select pg_catalog.lower(pg_catalog.btrim(c.email)) as email,
           coalesce(nullif(pg_catalog.btrim(c.actor_name), ''), c.character_name) as name, 'cast' as kind, 0 as rank
    from public.project_cast c
    where c.project_id = p_project_id and not c.is_archived and coalesce(pg_catalog.btrim(c.email), '') <> ''
    union all
    select pg_catalog.lower(pg_catalog.btrim(w.email)), w.name, 'crew', 1
    from public.project_crew w
    where w.project_id = p_project_id and not w.is_archived and coalesce(pg_catalog.btrim(w.email), '') <> ''
  ),
  matched as (
    select distinct on (p.email) p.email, p.name, p.kind from people p order by p.email, p.rank, p.name
  ),
  per_sheet as (
    select r.callsheet_id,
           pg_catalog.count(*)::integer as sent,
           pg_catalog.count(r.first_opened_at)::integer as opened,
           pg_catalog.count(r.confirmed_at)::integer as confirmed,
           pg_catalog.max(r.sent_at) as last_send,
           pg_catalog.max(r.confirmed_at) as last_confirmation,
           pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
             'recipient_id', r.id,
             'email', r.recipient_email,
             'sent_at', r.sent_at,
             'first_opened_at', r.first_opened_at,
             'confirmed_at', r.confirmed_at,
             'matched_person', case when m.email is null then null
                                    else pg_catalog.jsonb_build_object('name', m.name, 'kind', m.kind) end)
             order by r.sent_at desc) as list
    from public.callsheet_email_recipients r
    left join matched m on m.email = r.recipient_email
    where r.project_id = p_project_id
    group by r.callsheet_id
  )
  select c.id, c.title, c.status, d.date, nullif(d.label, ''),
         coalesce(s.sent, 0), coalesce(s.sent, 0), coalesce(s.opened, 0), coalesce(s.confirmed, 0),
         greatest(coalesce(s.sent, 0) - coalesce(s.confirmed, 0), 0),
         case when coalesce(s.sent, 0) = 0 then 0::double precision
              else s.confirmed::double precision / s.sent end,
         s.last_send, s.last_confirmation, coalesce(s.list, '[]'::jsonb)
  from public.callsheets c
  left join public.shoot_days d on d.id = c.shoot_day_id
  left join per_sheet s on s.callsheet_id = c.id
  where c.project_id = p_project_id
  order by d.date desc nulls last, c.created_at desc;
end
$$;
revoke execute on function public.get_callsheet_confirmation_overview(uuid) from public, anon;
grant execute on function public.get_callsheet_confirmation_overview(uuid) to authenticated, service_role;
