-- people_shares: public read-only contact sheets of a project's cast and crew. The backend makes
-- the token and the creator; a link keeps its token and project for life. The frozen copy that
-- the public page shows changes only through refresh_people_share, and holds only the contact
-- fields of each person: pay, deal and the other private columns never reach it.
create table public.people_shares (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  label text check (label is null or (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200)),
  filter_include text not null default 'all' check (filter_include in ('all', 'cast', 'crew')),
  token text not null unique,
  is_active boolean not null default true,
  snapshot jsonb,
  shared_at timestamptz,
  revoked_at timestamptz,
  created_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.people_shares is 'A public contact sheet of a project''s cast and crew: its token, scope, state and frozen copy.';
create index people_shares_project on public.people_shares (project_id, created_at desc);

create function reelmark_private.guard_people_share() returns trigger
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
create trigger people_shares_guard before insert or update on public.people_shares
  for each row execute function reelmark_private.guard_people_share();

alter table public.people_shares enable row level security;
revoke all on table public.people_shares from anon, authenticated;
grant select, delete on table public.people_shares to authenticated;
grant insert (project_id, label, filter_include) on table public.people_shares to authenticated;
grant update (label, is_active) on table public.people_shares to authenticated;
grant all on table public.people_shares to service_role;
-- Links are handed out by those who edit the people page, so only they list, make or change them.
create policy people_share_editors_read on public.people_shares for select to authenticated
  using (project_id in (select public.editable_page_project_ids('people')));
create policy people_share_editors_insert on public.people_shares for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('people')));
create policy people_share_editors_update on public.people_shares for update to authenticated
  using (project_id in (select public.editable_page_project_ids('people')))
  with check (project_id in (select public.editable_page_project_ids('people')));
create policy people_share_editors_delete on public.people_shares for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('people')));

-- Takes the link's copy again: the project's title and brand and the people of the link's scope
-- who are not archived, each with contact fields only. Photos that are not web addresses (stored
-- files a guest could not open) are left out, so the page shows initials for them. Refused to
-- anyone who does not edit the people page and for a revoked link; with p_log the refresh is
-- recorded as a share event.
create function public.refresh_people_share(p_token text, p_log boolean default true) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_share public.people_shares;
  v_cast jsonb;
  v_crew jsonb;
  v_last_updated timestamptz;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  select l.* into v_share from public.people_shares l where l.token = p_token for update;
  if not found or not public.can_edit_page(v_share.project_id, 'people') then
    raise exception 'permission denied: only editors of the people page refresh its links' using errcode = '42501';
  end if;
  if not v_share.is_active then
    raise exception 'This share link has been revoked' using errcode = '22023';
  end if;

  select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'id', c.id, 'actor_name', c.actor_name, 'character_name', c.character_name, 'email', c.email,
           'phone', c.phone, 'notes', c.notes,
           'photo_url', case when c.photo_url ~* '^https?://' then c.photo_url end)
         order by c.character_name_norm nulls last, c.actor_name, c.id), '[]'::jsonb),
         max(c.updated_at)
    into v_cast, v_last_updated
  from public.project_cast c
  where c.project_id = v_share.project_id and not c.is_archived and v_share.filter_include in ('all', 'cast');

  select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
           'id', w.id, 'name', w.name, 'role', w.role, 'email', w.email, 'phone', w.phone, 'notes', w.notes,
           'photo_url', case when w.photo_url ~* '^https?://' then w.photo_url end)
         order by w.name, w.id), '[]'::jsonb),
         greatest(v_last_updated, max(w.updated_at))
    into v_crew, v_last_updated
  from public.project_crew w
  where w.project_id = v_share.project_id and not w.is_archived and v_share.filter_include in ('all', 'crew');

  update public.people_shares l
  set snapshot = pg_catalog.jsonb_build_object(
        'project_title', p.title,
        'branding', (select pg_catalog.jsonb_build_object('name', b.name, 'logo_url', b.logo_url,
                                                          'primary_color', b.primary_color,
                                                          'secondary_color', b.secondary_color,
                                                          'font_family', b.font_family)
                     from public.user_brands b where b.id = p.brand_id),
        'last_updated', v_last_updated,
        'cast', v_cast,
        'crew', v_crew),
      shared_at = pg_catalog.now()
  from public.projects p
  where l.id = v_share.id and p.id = l.project_id
  returning l.* into v_share;
  if coalesce(p_log, true) then
    insert into public.share_events (project_id, target_type, target_id, action)
    values (v_share.project_id, 'people', v_share.id::text, 'updated');
  end if;
  return pg_catalog.jsonb_build_object('id', v_share.id, 'shared_at', v_share.shared_at);
end
$$;
revoke execute on function public.refresh_people_share(text, boolean) from public, anon;
grant execute on function public.refresh_people_share(text, boolean) to authenticated, service_role;

-- What the public page of a link shows: the frozen copy of an active link that has one; null for
-- any other token, so the answer never tells revoked from unknown.
create function public.get_shared_people(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select l.snapshot || pg_catalog.jsonb_build_object('shared_at', l.shared_at)
  from public.people_shares l
  where l.token = p_token and l.is_active and l.snapshot is not null;
$$;
revoke execute on function public.get_shared_people(text) from public;
grant execute on function public.get_shared_people(text) to anon, authenticated, service_role;

-- Open public pages ask get_share_version whether their link was refreshed since they loaded.
-- The answer for the links of every other surface is kept as it stands and a people link is
-- asked after them, so this file adds its surface without restating the others.
alter function public.get_share_version(text) rename to share_version_before_people;
alter function public.share_version_before_people(text) set schema reelmark_private;
revoke execute on function reelmark_private.share_version_before_people(text) from public, anon, authenticated;

create function public.get_share_version(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(
    reelmark_private.share_version_before_people(p_token),
    (select pg_catalog.jsonb_build_object('version', l.shared_at)
     from public.people_shares l
     where l.token = p_token and l.is_active and l.shared_at is not null));
$$;
revoke execute on function public.get_share_version(text) from public;
grant execute on function public.get_share_version(text) to anon, authenticated, service_role;
