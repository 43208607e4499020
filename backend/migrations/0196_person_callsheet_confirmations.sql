-- Per cast or crew member of a project: how many call-sheet e-mails went to their address, how
-- many of those were opened and confirmed, and which call sheets they were. Members who see the
-- people page read it; no tracking token leaves the database.
create function public.get_person_callsheet_confirmations(p_project_id uuid)
returns table (
  person_id text,
  kind text,
  display_name text,
  email text,
  sent_total integer,
  opened_total integer,
  confirmed_total integer,
  pending_total integer,
  confirmation_rate double precision,
  last_sent_at timestamptz,
  last_confirmed_at timestamptz,
  callsheets jsonb
)
language plpgsql
stable
security definer
set search_path = ''
as $$
#variable_conflict use_column
begin
  if (select auth.uid()) is null or not public.can_view_page(p_project_id, 'people') then
    raise exception 'permission denied: only members who see the people page read confirmations' using errcode = '42501';
  end if;
  return query
  with people as (
    select c.id::text as person_id, 'cast' as kind,
           coalesce(nullif(pg_catalog.btrim(c.actor_name), ''), c.character_name) as display_name,
           pg_catalog.lower(pg_catalog.btrim(c.email)) as email
    from public.project_cast c
    where c.project_id = p_project_id and coalesce(pg_catalog.btrim(c.email), '') <> ''
    union all
    select w.id::text, 'crew', w.name, pg_catalog.lower(pg_catalog.btrim(w.email))
    from public.project_crew w
    where w.project_id = p_project_id and coalesce(pg_catalog.btrim(w.email), '') <> ''
  ),
  -- One answer per person and call sheet: the furthest any e-mail of that sheet got.
  per_sheet as (
    select p.person_id, p.kind, r.callsheet_id,
           pg_catalog.count(*)::integer as sent,
           pg_catalog.bool_or(r.first_opened_at is not null) as opened,
           pg_catalog.bool_or(r.confirmed_at is not null) as confirmed,
           pg_catalog.max(r.sent_at) as last_sent,
           pg_catalog.max(r.confirmed_at) as last_confirmed
    from people p
    join public.callsheet_email_recipients r
      on r.project_id = p_project_id and pg_catalog.lower(pg_catalog.btrim(r.recipient_email)) = p.email
    group by p.person_id, p.kind, r.callsheet_id
  ),
  totals as (
    select s.person_id, s.kind,
           pg_catalog.count(*)::integer as sent,
           pg_catalog.count(*) filter (where s.opened or s.confirmed)::integer as opened,
           pg_catalog.count(*) filter (where s.confirmed)::integer as confirmed,
           pg_catalog.max(s.last_sent) as last_sent,
           pg_catalog.max(s.last_confirmed) as last_confirmed,
           pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
             'callsheet_id', s.callsheet_id,
             'title', cs.title,
             'status', case when s.confirmed then 'confirmed' when s.opened then 'opened' else 'sent' end)
             order by s.last_sent desc) as sheets
    from per_sheet s
    join public.callsheets cs on cs.id = s.callsheet_id
    group by s.person_id, s.kind
  )
  select p.person_id, p.kind, p.display_name, p.email,
         coalesce(t.sent, 0), coalesce(t.opened, 0), coalesce(t.confirmed, 0),
         greatest(coalesce(t.sent, 0) - coalesce(t.confirmed, 0), 0),
         case when coalesce(t.sent, 0) = 0 then 0::double precision else t.confirmed::double precision / t.sent end,
         t.last_sent, t.last_confirmed, coalesce(t.sheets, '[]'::jsonb)
  from people p
  left join totals t on t.person_id = p.person_id and t.kind = p.kind
  order by p.kind, p.display_name;
end
$$;
revoke execute on function public.get_person_callsheet_confirmations(uuid) from public, anon;
grant execute on function public.get_person_callsheet_confirmations(uuid) to authenticated, service_role;
