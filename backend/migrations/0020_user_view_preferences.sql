-- user_view_preferences: which view (table, cards, board ...) a list page shows, remembered per
-- user and page scope. scope_key is the page name, a colon and the project id, or "global" in
-- place of the id outside a project.

create table public.user_view_preferences (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  scope_key text not null check (pg_catalog.char_length(scope_key) between 1 and 200),
  view_mode text not null check (pg_catalog.char_length(view_mode) between 1 and 64),
  updated_at timestamptz not null default pg_catalog.now(),
  unique (user_id, scope_key)
);
comment on table public.user_view_preferences is 'The view a user last chose for one list page scope (page name and project id, or global).';

revoke all on table public.user_view_preferences from anon, authenticated;
grant all on table public.user_view_preferences to service_role;
grant select, insert, update, delete on table public.user_view_preferences to authenticated;

alter table public.user_view_preferences enable row level security;

create policy user_view_preferences_own on public.user_view_preferences for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
