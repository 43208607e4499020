-- Gear packages: reusable kits of gear that belong to one user, not to a project, copied into a
-- project's gear list on demand. Only their owner reads or writes a package, and its items go
-- through their package: whoever owns the package owns its items, and they go when it goes.

create table public.equipment_packages (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 200),
  ownership_name text check (ownership_name is null or pg_catalog.length(ownership_name) <= 200),
  owner_address text check (owner_address is null or pg_catalog.length(owner_address) <= 500),
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.equipment_packages is 'A user''s reusable gear kit: its name and the owner or rental house it comes from.';
create index equipment_packages_user on public.equipment_packages (user_id, created_at);

alter table public.equipment_packages enable row level security;
revoke all on table public.equipment_packages from anon, authenticated;
grant select, delete on table public.equipment_packages to authenticated;
grant insert (user_id, name, ownership_name, owner_address) on table public.equipment_packages to authenticated;
grant update (name, ownership_name, owner_address) on table public.equipment_packages to authenticated;
grant all on table public.equipment_packages to service_role;
create policy own_packages on public.equipment_packages for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));

create table public.equipment_package_items (
  id uuid primary key default gen_random_uuid(),
  package_id uuid not null references public.equipment_packages (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 300),
  category text not null default 'other' check (pg_catalog.length(category) <= 80),
  quantity integer not null default 1 check (quantity >= 1),
  catalog_item_id uuid references public.gear_catalog_items (id) on delete set null,
  catalog_ack_at timestamptz,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.equipment_package_items is 'One item of a gear package: name, department, quantity and its catalogue entry.';
comment on column public.equipment_package_items.catalog_ack_at is 'When the item''s catalogue link was last set; a later change of the entry is news to the package.';
create index equipment_package_items_package on public.equipment_package_items (package_id, created_at);

-- The moment an item is linked (or linked anew) is the moment its entry was reviewed; an
-- unlinked item has nothing to have reviewed. The client never writes the time itself.
create function reelmark_private.stamp_package_item_link() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if new.catalog_item_id is null then
    new.catalog_ack_at := null;
  elsif tg_op = 'INSERT' or new.catalog_item_id is distinct from old.catalog_item_id then
    new.catalog_ack_at := pg_catalog.now();
  end if;
  return new;
end
$$;
create trigger equipment_package_items_link before insert or update on public.equipment_package_items
  for each row execute function reelmark_private.stamp_package_item_link();

alter table public.equipment_package_items enable row level security;
revoke all on table public.equipment_package_items from anon, authenticated;
grant select, delete on table public.equipment_package_items to authenticated;
grant insert (package_id, name, category, quantity, catalog_item_id) on table public.equipment_package_items to authenticated;
grant update (name, category, quantity, catalog_item_id) on table public.equipment_package_items to authenticated;
grant all on table public.equipment_package_items to service_role;
create policy own_package_items on public.equipment_package_items for all to authenticated
  using (package_id in (select p.id from public.equipment_packages p where p.user_id = (select auth.uid())))
  with check (package_id in (select p.id from public.equipment_packages p where p.user_id = (select auth.uid())));
