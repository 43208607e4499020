-- schedule_block_presets: a user's own timeline blocks (a kind, a name, a length, an icon and a
-- colour) kept for the "Quick blocks" menu of every project the user schedules. Each row belongs
-- to its user alone; a user names a preset once, however its case or outer blanks differ, so a
-- second preset of the same name is a unique violation.
create table public.schedule_block_presets (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  kind text not null check (kind in ('bump_in', 'crew_call', 'cast_call', 'lunch', 'dinner', 'company_move',
                                     'bump_out', 'wrap', 'custom')),
  label text not null check (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200),
  duration_minutes integer not null default 0 check (duration_minutes between 0 and 1440),
  color text check (color is null or color in ('neutral', 'teal', 'blue', 'amber', 'red', 'olive')
                    or color ~ '^#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?$'),
  icon_id text check (icon_id is null or icon_id ~ '^[a-z0-9-]{1,64}$'),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.schedule_block_presets is 'A user''s reusable timeline block: kind, name, default minutes, icon and colour.';
create unique index schedule_block_presets_name on public.schedule_block_presets (user_id, pg_catalog.lower(pg_catalog.btrim(label)));
create index schedule_block_presets_user on public.schedule_block_presets (user_id, created_at);

alter table public.schedule_block_presets enable row level security;
revoke all on table public.schedule_block_presets from anon, authenticated;
grant select, delete on table public.schedule_block_presets to authenticated;
grant insert (user_id, kind, label, duration_minutes, color, icon_id) on table public.schedule_block_presets to authenticated;
grant update (kind, label, duration_minutes, color, icon_id, updated_at) on table public.schedule_block_presets to authenticated;
grant all on table public.schedule_block_presets to service_role;
create policy own_block_presets on public.schedule_block_presets for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));
