-- The owners and addresses the gear form offers again: owners named in a project (with their
-- address), owners and addresses saved on the user's account, and the suggestions a user hid in
-- one project. Saved values and hidden suggestions belong to their user alone; a project's named
-- owners follow the gear page's permissions. Saved values are unique per user ignoring letter
-- case, so "North Rentals" and "north rentals" are one row and a second insert fails with 23505.

create table public.project_gear_owners (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 200),
  address text check (address is null or pg_catalog.length(address) <= 500),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_gear_owners is 'An owner or rental house named in a project, with its pickup address.';
create unique index project_gear_owners_name on public.project_gear_owners (project_id, pg_catalog.lower(name));
create trigger project_gear_owners_updated_at before update on public.project_gear_owners
  for each row execute function public.set_updated_at();

alter table public.project_gear_owners enable row level security;
revoke all on table public.project_gear_owners from anon, authenticated;
grant select, insert, update, delete on table public.project_gear_owners to authenticated;
grant all on table public.project_gear_owners to service_role;
create policy gear_viewers_read on public.project_gear_owners for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('gear')));
create policy gear_editors_write on public.project_gear_owners for all to authenticated
  using (project_id in (select public.editable_page_project_ids('gear')))
  with check (project_id in (select public.editable_page_project_ids('gear')));

create table public.user_gear_owners (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 200),
  last_used_at timestamptz not null default pg_catalog.now(),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_gear_owners is 'A gear owner saved on a user''s account, offered on every project of theirs.';
create unique index user_gear_owners_name on public.user_gear_owners (user_id, pg_catalog.lower(name));
create index user_gear_owners_recent on public.user_gear_owners (user_id, last_used_at desc);

create table public.user_gear_addresses (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  address text not null check (pg_catalog.btrim(address) <> '' and pg_catalog.length(address) <= 500),
  last_used_at timestamptz not null default pg_catalog.now(),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_gear_addresses is 'A gear pickup address saved on a user''s account, offered on every project of theirs.';
create unique index user_gear_addresses_address on public.user_gear_addresses (user_id, pg_catalog.lower(address));
create index user_gear_addresses_recent on public.user_gear_addresses (user_id, last_used_at desc);

-- A hidden suggestion names the project it is hidden in; the user must be able to see that
-- project's gear to hide anything there.
create table public.user_gear_recall_dismissals (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  kind text not null check (kind in ('owner', 'address')),
  value_lower text not null check (pg_catalog.btrim(value_lower) <> '' and value_lower = pg_catalog.lower(value_lower)
    and pg_catalog.length(value_lower) <= 500),
  created_at timestamptz not null default pg_catalog.now(),
  primary key (user_id, project_id, kind, value_lower)
);
comment on table public.user_gear_recall_dismissals is 'An owner or address suggestion a user hid in one project.';

alter table public.user_gear_owners enable row level security;
alter table public.user_gear_addresses enable row level security;
alter table public.user_gear_recall_dismissals enable row level security;
revoke all on table public.user_gear_owners, public.user_gear_addresses, public.user_gear_recall_dismissals from anon, authenticated;
grant select, insert, update, delete on table public.user_gear_owners, public.user_gear_addresses to authenticated;
grant select, insert, delete on table public.user_gear_recall_dismissals to authenticated;
grant all on table public.user_gear_owners, public.user_gear_addresses, public.user_gear_recall_dismissals to service_role;
create policy own_gear_owners on public.user_gear_owners for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));
create policy own_gear_addresses on public.user_gear_addresses for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));
create policy own_dismissals_read on public.user_gear_recall_dismissals for select to authenticated
  using (user_id = (select auth.uid()));
create policy own_dismissals_delete on public.user_gear_recall_dismissals for delete to authenticated
  using (user_id = (select auth.uid()));
create policy own_dismissals_insert on public.user_gear_recall_dismissals for insert to authenticated
  with check (user_id = (select auth.uid()) and project_id in (select public.viewable_page_project_ids('gear')));
