-- schedule_shares: public read-only links of a project's schedule. The page freezes the chosen
-- days as the link's snapshot; guests read it only through get_shared_schedule, which refuses a
-- revoked, inactive or expired link. The backend makes the token and the creator; a link keeps
-- its token and project for life.
create table public.schedule_shares (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  token text not null unique,
  label text check (label is null or (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200)),
  detail_level text not null default 'compact' check (detail_level in ('compact', 'detailed')),
  day_scope text not null default 'all' check (day_scope in ('all', 'custom')),
  selected_day_ids uuid[] not null default '{}',
  is_active boolean not null default true,
  snapshot jsonb not null check (pg_catalog.jsonb_typeof(snapshot) = 'object'),
  created_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  shared_at timestamptz,
  revoked_at timestamptz,
  expires_at timestamptz
);
comment on table public.schedule_shares is 'A public read-only link of a schedule: its token, chosen days, detail, state and frozen snapshot.';
create index schedule_shares_project on public.schedule_shares (project_id, created_at desc);

create function reelmark_private.guard_schedule_share() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    new.token := pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
    new.created_by := auth.uid();
    new.shared_at := pg_catalog.now();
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
create trigger schedule_shares_guard before insert or update on public.schedule_shares
  for each row execute function reelmark_private.guard_schedule_share();

alter table public.schedule_shares enable row level security;
revoke all on table public.schedule_shares from anon, authenticated;
grant select, delete on table public.schedule_shares to authenticated;
grant insert (project_id, label, detail_level, day_scope, selected_day_ids, snapshot, expires_at)
  on table public.schedule_shares to authenticated;
grant update (label, is_active, snapshot, shared_at, expires_at) on table public.schedule_shares to authenticated;
grant all on table public.schedule_shares to service_role;
-- Links are handed out by editors, so only editors list, make, change or delete them.
create policy schedule_share_editors_read on public.schedule_shares for select to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')));
create policy schedule_share_editors_insert on public.schedule_shares for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('schedule')));
create policy schedule_share_editors_update on public.schedule_shares for update to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')))
  with check (project_id in (select public.editable_page_project_ids('schedule')));
create policy schedule_share_editors_delete on public.schedule_shares for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('schedule')));

-- What a guest's link shows: the snapshot with the project's title and the link's times; nothing
-- for a revoked, inactive or expired link.
create function public.get_shared_schedule(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'snapshot', l.snapshot,
    'project_title', p.title,
    'shared_at', l.shared_at,
    'created_at', l.created_at)
  from public.schedule_shares l
  join public.projects p on p.id = l.project_id
  where l.token = p_token and l.is_active and l.revoked_at is null
    and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
revoke execute on function public.get_shared_schedule(text) from public;
grant execute on function public.get_shared_schedule(text) to anon, authenticated, service_role;
