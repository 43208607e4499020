-- sidebar_preferences: one row per user, the order and visibility of the sidebar's entries and
-- the action of its plus button, so the choice follows the user across devices.

create table public.sidebar_preferences (
  user_id uuid primary key default auth.uid() references public.profiles (id) on delete cascade,
  items jsonb not null default '[]'::jsonb check (pg_catalog.jsonb_typeof(items) = 'array'),
  shortcut_action text not null default 'new-project' check (pg_catalog.char_length(shortcut_action) between 1 and 64),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.sidebar_preferences is 'One row per user: the sidebar entries in order with their visibility, and the plus button action.';

revoke all on table public.sidebar_preferences from anon, authenticated;
grant all on table public.sidebar_preferences to service_role;
grant select, insert, update, delete on table public.sidebar_preferences to authenticated;

alter table public.sidebar_preferences enable row level security;

create policy sidebar_preferences_own on public.sidebar_preferences for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
