-- user_brands: a brand kit one user keeps for exports and public share pages: a company name,
-- a logo in the brand-logos bucket, a primary and an optional secondary colour and a web font.
-- Colours are stored as "#RRGGBB" only, so every reader can put them into styles as they are.

create table public.user_brands (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  workspace_id uuid references public.workspaces (id) on delete set null,
  name text not null
    constraint user_brands_name_check
      check (pg_catalog.btrim(name) <> '' and pg_catalog.char_length(name) <= 80),
  logo_url text
    constraint user_brands_logo_url_check check (logo_url ~ '^https?://'),
  primary_color text not null default '#4A90A4'
    constraint user_brands_primary_color_check check (primary_color ~ '^#[0-9A-Fa-f]{6}$'),
  secondary_color text
    constraint user_brands_secondary_color_check check (secondary_color ~ '^#[0-9A-Fa-f]{6}$'),
  font_family text
    constraint user_brands_font_family_check
      check (pg_catalog.btrim(font_family) <> '' and pg_catalog.char_length(font_family) <= 80),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_brands is 'A brand kit of one user (name, logo, colours, font) that projects choose for their exports and share pages.';

create index user_brands_user_created on public.user_brands (user_id, created_at desc);

create trigger user_brands_updated_at before update on public.user_brands
  for each row execute function public.set_updated_at();

revoke all on table public.user_brands from anon, authenticated;
grant all on table public.user_brands to service_role;
grant select, delete on table public.user_brands to authenticated;
grant insert (id, user_id, workspace_id, name, logo_url, primary_color, secondary_color,
              font_family, created_at, updated_at)
  on table public.user_brands to authenticated;
grant update (workspace_id, name, logo_url, primary_color, secondary_color, font_family, updated_at)
  on table public.user_brands to authenticated;

alter table public.user_brands enable row level security;

-- The owner keeps the brand; its workspace is one the owner belongs to.
create policy owners_read on public.user_brands for select to authenticated
  using (user_id = (select auth.uid()));
create policy owners_insert on public.user_brands for insert to authenticated
  with check (user_id = (select auth.uid())
              and (workspace_id is null or workspace_id in (select public.my_workspace_ids())));
create policy owners_update on public.user_brands for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid())
              and (workspace_id is null or workspace_id in (select public.my_workspace_ids())));
create policy owners_delete on public.user_brands for delete to authenticated
  using (user_id = (select auth.uid()));

-- Everyone who reads a project reads the brand it carries, so a teammate's export of the
-- project is branded like the owner's. The subquery goes through the projects' own policies.
create policy project_readers_read on public.user_brands for select to authenticated
  using (id in (select p.brand_id from public.projects p where p.brand_id is not null));
