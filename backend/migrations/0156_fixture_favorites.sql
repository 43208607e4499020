-- The fixtures a user starred in a diagram's objects panel, by catalogue id. Each row belongs to
-- its user alone; a pair is stored once, so a second star of the same fixture is a unique violation.
create table public.user_fixture_favorites (
  user_id uuid not null references auth.users (id) on delete cascade default auth.uid(),
  fixture_id text not null check (fixture_id ~ '^fixture-[a-z0-9-]+$' and pg_catalog.length(fixture_id) <= 200),
  created_at timestamptz not null default pg_catalog.now(),
  primary key (user_id, fixture_id)
);

alter table public.user_fixture_favorites enable row level security;
revoke all on table public.user_fixture_favorites from anon, authenticated;
grant select, insert, delete on table public.user_fixture_favorites to authenticated;
grant all on table public.user_fixture_favorites to service_role;
create policy own_fixture_favorites on public.user_fixture_favorites for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));
