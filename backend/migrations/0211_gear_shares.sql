-- gear_shares: public read-only gear lists of a project. A link is scoped to some departments and
-- some owners (empty lists meaning all); the backend makes its token and creator and keeps its
-- frozen copy, which changes only through refresh_gear_share and holds only the fields the public
-- page shows. Only editors of the gear page list, make, change or refresh links.

-- Whether every entry of a scope list is a short text: scopes are chosen from a list on screen.
create function reelmark_private.valid_gear_share_scope(p_values text[]) returns boolean
language sql
immutable
set search_path = ''
as $$
  select pg_catalog.cardinality(p_values) <= 200
     and not exists (select 1 from pg_catalog.unnest(p_values) as v(value) where v.value is null or pg_catalog.length(v.value) > 200)
$$;

create table public.gear_shares (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  label text check (label is null or (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200)),
  filter_departments text[] not null default '{}'
    constraint gear_shares_departments_check check (reelmark_private.valid_gear_share_scope(filter_departments)),
  filter_owners text[] not null default '{}'
    constraint gear_shares_owners_check check (reelmark_private.valid_gear_share_scope(filter_owners)),
  token text not null unique,
  is_active boolean not null default true,
  snapshot jsonb,
  shared_at timestamptz,
  revoked_at timestamptz,
  expires_at timestamptz,
  created_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.gear_shares is 'A public gear list of a project: its token, department and owner scope, state and frozen copy.';
comment on column public.gear_shares.filter_owners is 'Owner names to show, compared ignoring case; the empty text stands for items without an owner.';
create index gear_shares_project on public.gear_shares (project_id, created_at desc);

create function reelmark_private.guard_gear_share() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    new.token := pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
    new.created_by := auth.uid();
    new.snapshot := null;
    new.shared_at := null;
    new.revoked_at := null;
    return new;
  end if;
  if new.token is distinct from old.token or new.project_id is distinct from old.project_id
     or new.created_by is distinct from old.created_by then
    raise exception 'a share link keeps its token, project and creator' using errcode = '42501';
  end if;
  if old.is_active and not new.is_active then
    new.revoked_at := pg_catalog.now();
  elsif new.is_active then
    new.revoked_at := null;
  end if;
  return new;
end
$$;
create trigger gear_shares_guard before insert or update on public.gear_shares
  for each row execute function reelmark_private.guard_gear_share();

alter table public.gear_shares enable row level security;
revoke all on table public.gear_shares from anon, authenticated;
grant select, delete on table public.gear_shares to authenticated;
grant insert (project_id, label, filter_departments, filter_owners, expires_at) on table public.gear_shares to authenticated;
grant update (label, is_active, filter_departments, filter_owners, expires_at) on table public.gear_shares to authenticated;
grant all on table public.gear_shares to service_role;
create policy gear_share_editors_read on public.gear_shares for select to authenticated
  using (project_id in (select public.editable_page_project_ids('gear')));
create policy gear_share_editors_insert on public.gear_shares for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('gear')));
create policy gear_share_editors_update on public.gear_shares for update to authenticated
  using (project_id in (select public.editable_page_project_ids('gear')))
  with check (project_id in (select public.editable_page_project_ids('gear')));
create policy gear_share_editors_delete on public.gear_shares for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('gear')));

-- Takes the link's copy again: the project's title and brand and the gear of the link's scope.
-- An item's department is its category lower-cased, "other" when blank; its owner is compared
-- ignoring case and surrounding blanks, a blank owner matching the empty text. Only the fields
-- the public page shows are copied. Refused to anyone who does not edit the project's gear page
-- and for a revoked link; with p_log the refresh is recorded as a share event.
create function public.refresh_gear_share(p_token text, p_log boolean default true) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_share public.gear_shares;
  v_items jsonb;
  v_last_updated timestamptz;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  select l.* into v_share from public.gear_shares l where l.token = p_token for update;
  if not found or not public.can_edit_page(v_share.project_id, 'gear') then
    raise exception 'permission denied: only editors of the gear page refresh its links' using errcode = '42501';
  end if;
  if not v_share.is_active then
    raise exception 'This share link has been revoked' using errcode = '22023';
  end if;

  with scoped as (
    select e.*
    from public.project_equipment e
    where e.project_id = v_share.project_id
      and (pg_catalog.cardinality(v_share.filter_departments) = 0
           or coalesce(nullif(pg_catalog.lower(pg_catalog.btrim(e.category)), ''), 'other') in (
             select coalesce(nullif(pg_catalog.lower(pg_catalog.btrim(d.value)), ''), 'other')
             from pg_catalog.unnest(v_share.filter_departments) as d(value)))
      and (pg_catalog.cardinality(v_share.filter_owners) = 0
           or pg_catalog.lower(pg_catalog.btrim(coalesce(e.ownership, ''))) in (
             select pg_catalog.lower(pg_catalog.btrim(o.value))
             from pg_catalog.unnest(v_share.filter_owners) as o(value)))
  )
  select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'id', s.id, 'name', s.name, 'category', s.category, 'quantity', s.quantity, 'notes', s.notes,
           'urgency', s.urgency, 'ownership', s.ownership, 'owner_address', s.owner_address,
           'pickup_date', s.pickup_date, 'dropoff_date', s.dropoff_date)
         order by s.category nulls last, s.created_at, s.id), '[]'::jsonb),
         max(s.updated_at)
    into v_items, v_last_updated
  from scoped s;

  update public.gear_shares l
  set snapshot = pg_catalog.jsonb_build_object(
        'project_title', p.title,
        'branding', (select pg_catalog.jsonb_build_object('name', b.name, 'logo_url', b.logo_url,
                                                          'primary_color', b.primary_color,
                                                          'secondary_color', b.secondary_color,
                                                          'font_family', b.font_family)
                     from public.user_brands b where b.id = p.brand_id),
        'last_updated', v_last_updated,
        'items', v_items),
      shared_at = pg_catalog.now()
  from public.projects p
  where l.id = v_share.id and p.id = l.project_id
  returning l.* into v_share;
  if coalesce(p_log, true) then
    insert into public.share_events (project_id, target_type, target_id, action)
    values (v_share.project_id, 'gear', v_share.id::text, 'updated');
  end if;
  return pg_catalog.jsonb_build_object('id', v_share.id, 'shared_at', v_share.shared_at);
end
$$;
revoke execute on function public.refresh_gear_share(text, boolean) from public, anon;
grant execute on function public.refresh_gear_share(text, boolean) to authenticated, service_role;

-- What the public page of a link shows: the frozen copy of an active, unexpired link that has
-- one; null for any other token, so the answer never tells revoked or expired from unknown.
create function public.get_shared_gearlist(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
           'project_title', l.snapshot -> 'project_title',
           'items', coalesce(l.snapshot -> 'items', '[]'::jsonb),
           'branding', l.snapshot -> 'branding',
           'last_updated', l.snapshot -> 'last_updated',
           'shared_at', l.shared_at)
  from public.gear_shares l
  where l.token = p_token and l.is_active and l.snapshot is not null
    and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
revoke execute on function public.get_shared_gearlist(text) from public;
grant execute on function public.get_shared_gearlist(text) to anon, authenticated, service_role;

-- Open public pages ask get_share_version whether their link was refreshed since they loaded.
-- The answer for every other surface is kept as it stands and a gear link is asked after them.
alter function public.get_share_version(text) rename to share_version_before_gear;
alter function public.share_version_before_gear(text) set schema reelmark_private;
revoke execute on function reelmark_private.share_version_before_gear(text) from public, anon, authenticated;

create function public.get_share_version(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(
    reelmark_private.share_version_before_gear(p_token),
    (select pg_catalog.jsonb_build_object('version', l.shared_at)
     from public.gear_shares l
     where l.token = p_token and l.is_active and l.shared_at is not null
       and (l.expires_at is null or l.expires_at > pg_catalog.now())));
$$;
revoke execute on function public.get_share_version(text) from public;
grant execute on function public.get_share_version(text) to anon, authenticated, service_role;
