-- light_presets: a user's saved light set-ups (fixture, attachment, gobo, support, beam colour,
-- intensity and angle) that the diagram page applies to any light in any diagram. Each row belongs
-- to its user alone. A user names a preset once: names are compared as the page compares them
-- (outer blanks trimmed, inner runs of white space as one space, case ignored), so a second preset
-- of the same name is a unique violation.
--
-- The key columns are checked for their shape only: a newer page may know fixtures or attachments
-- that this one does not, and the page leaves rows with keys it does not know out of its list.
create table public.light_presets (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name text not null check (name ~ '\S' and pg_catalog.length(name) <= 120),
  fixture text default 'led' check (fixture is null or fixture ~ '^[a-z0-9-]{1,40}$'),
  attachment text not null default 'none' check (attachment ~ '^[a-z0-9-]{1,40}$'),
  gobo text not null default 'none' check (gobo ~ '^[a-z0-9-]{1,40}$'),
  support text not null default 'none' check (support ~ '^[a-z0-9-]{1,40}$'),
  beam_mode text not null default 'cct' check (beam_mode ~ '^[a-z0-9-]{1,40}$'),
  beam_hex text not null default '#FFEFE4' check (beam_hex ~ '^#[0-9A-Fa-f]{6}$'),
  -- Ranges of the light record; NaN compares above every number and so fails each of them.
  beam_cct double precision not null default 5600 check (beam_cct between 1000 and 12000),
  beam_duv double precision not null default 0 check (beam_duv between -0.02 and 0.02),
  beam_hue double precision not null default 0 check (beam_hue between 0 and 360),
  beam_sat double precision not null default 0 check (beam_sat between 0 and 1),
  beam_intensity double precision not null default 1 check (beam_intensity between 0 and 1),
  beam_angle_deg double precision not null default 115 check (beam_angle_deg > 0 and beam_angle_deg < 180),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.light_presets is 'A user''s named light set-up: fixture, attachment, gobo, support, beam colour, intensity and angle.';
create unique index light_presets_name on public.light_presets
  (user_id, pg_catalog.lower(pg_catalog.regexp_replace(pg_catalog.btrim(name), '\s+', ' ', 'g')));
create trigger light_presets_updated_at before update on public.light_presets
  for each row execute function public.set_updated_at();

alter table public.light_presets enable row level security;
revoke all on table public.light_presets from anon, authenticated;
grant select, delete on table public.light_presets to authenticated;
grant insert (user_id, name, fixture, attachment, gobo, support, beam_mode, beam_hex, beam_cct, beam_duv, beam_hue,
              beam_sat, beam_intensity, beam_angle_deg) on table public.light_presets to authenticated;
grant update (name, fixture, attachment, gobo, support, beam_mode, beam_hex, beam_cct, beam_duv, beam_hue, beam_sat,
              beam_intensity, beam_angle_deg) on table public.light_presets to authenticated;
grant all on table public.light_presets to service_role;
create policy own_light_presets on public.light_presets for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));
