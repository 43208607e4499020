-- The user's own address book of film people, independent of projects, and the groups the user
-- sorts it into. Every row belongs to one user and only that user reads or writes it.
--
-- A project's cast and crew keep the id of the contact they came from in `contact_id` without a
-- foreign key: deleting a contact leaves the project's people as they are.

create table public.user_contacts (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  full_name text not null check (pg_catalog.btrim(full_name) <> '' and pg_catalog.length(full_name) <= 200),
  default_role text check (default_role is null or pg_catalog.length(default_role) <= 200),
  contact_type text check (contact_type is null or contact_type in ('cast', 'crew', 'both')),
  email text check (email is null or pg_catalog.length(email) <= 320),
  phone text check (phone is null or pg_catalog.length(phone) <= 64),
  notes text check (notes is null or pg_catalog.length(notes) <= 10000),
  pay_rate_amount numeric check (pay_rate_amount is null or pay_rate_amount >= 0),
  pay_rate_currency text check (pay_rate_currency is null or pay_rate_currency ~ '^[A-Z]{3}$'),
  pay_rate_unit text check (pay_rate_unit is null or pay_rate_unit in ('hour', 'day', 'flat')),
  is_favorite boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_contacts is 'A person in a user''s address book: name, default role, contact data and pay defaults.';
create index user_contacts_user_name on public.user_contacts (user_id, full_name);
create trigger user_contacts_updated_at before update on public.user_contacts
  for each row execute function public.set_updated_at();

alter table public.user_contacts enable row level security;
revoke all on table public.user_contacts from anon, authenticated;
grant select, insert, update, delete on table public.user_contacts to authenticated;
grant all on table public.user_contacts to service_role;
create policy own_contacts on public.user_contacts for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));

create table public.contact_groups (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 120),
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.contact_groups is 'A named group of a user''s contacts (a camera team, a regular cast).';
create index contact_groups_user_name on public.contact_groups (user_id, name);

alter table public.contact_groups enable row level security;
revoke all on table public.contact_groups from anon, authenticated;
grant select, insert, update, delete on table public.contact_groups to authenticated;
grant all on table public.contact_groups to service_role;
create policy own_contact_groups on public.contact_groups for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));

-- Deleting a group or a contact removes its memberships; the other side stays.
create table public.contact_group_members (
  group_id uuid not null references public.contact_groups (id) on delete cascade,
  contact_id uuid not null references public.user_contacts (id) on delete cascade,
  created_at timestamptz not null default pg_catalog.now(),
  primary key (group_id, contact_id)
);
comment on table public.contact_group_members is 'A contact''s place in one of its owner''s groups.';
create index contact_group_members_contact on public.contact_group_members (contact_id);

-- Whether the group and the contact both belong to the caller. Checking the group alone would let
-- a user file another user's contact (whose id they learned) into their own group, and read its
-- id back through the membership.
create function public.owns_contact_pair(p_group_id uuid, p_contact_id uuid) returns boolean
language sql
stable
security invoker
set search_path = ''
as $$
  select exists (select 1 from public.contact_groups g
                 where g.id = p_group_id and g.user_id = (select auth.uid()))
     and exists (select 1 from public.user_contacts c
                 where c.id = p_contact_id and c.user_id = (select auth.uid()));
$$;
revoke execute on function public.owns_contact_pair(uuid, uuid) from public, anon;
grant execute on function public.owns_contact_pair(uuid, uuid) to authenticated, service_role;

alter table public.contact_group_members enable row level security;
revoke all on table public.contact_group_members from anon, authenticated;
grant select, insert, update, delete on table public.contact_group_members to authenticated;
grant all on table public.contact_group_members to service_role;
create policy owners_read_members on public.contact_group_members for select to authenticated
  using (public.owns_contact_pair(group_id, contact_id));
create policy owners_add_members on public.contact_group_members for insert to authenticated
  with check (public.owns_contact_pair(group_id, contact_id));
create policy owners_change_members on public.contact_group_members for update to authenticated
  using (public.owns_contact_pair(group_id, contact_id))
  with check (public.owns_contact_pair(group_id, contact_id));
create policy owners_remove_members on public.contact_group_members for delete to authenticated
  using (public.owns_contact_pair(group_id, contact_id));
