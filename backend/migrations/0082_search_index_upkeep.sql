-- The project search's indexes, rebuilt for steady search times:
-- - shot_search_text loses its SET clause, so the planner inlines it in the index and in the
--   search instead of calling it once per row;
-- - both trigram indexes go without the pending list, so rows written in a burst enter the index
--   at once rather than being scanned one by one by every search until the next vacuum.

drop index public.shots_search_trgm;
drop index public.scenes_name_trgm;

create or replace function public.shot_search_text(p_shot_number text, p_description text, p_lens text, p_camera text)
returns text
language sql
immutable
parallel safe
as $$
  select coalesce(p_shot_number, '') || ' ' || coalesce(p_description, '') || ' '
      || coalesce(p_lens, '') || ' ' || coalesce(p_camera, '');
$$;

create index scenes_name_trgm on public.scenes using gin (name extensions.gin_trgm_ops) with (fastupdate = off);
create index shots_search_trgm on public.shots
  using gin (public.shot_search_text(shot_number, description, lens, camera) extensions.gin_trgm_ops)
  with (fastupdate = off);
