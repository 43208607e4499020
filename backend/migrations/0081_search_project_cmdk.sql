-- Project search of the command palette: one call returns the matching rows of every searchable
-- table of a project, as one JSON object of lists.
--
-- Access is decided here from the caller's own ties to the project (page_level), never from the
-- page: the page's p_allowed_pages / p_edit_pages can only narrow the answer further. The
-- function is SECURITY DEFINER so its text matches can use the trigram indexes (row policies
-- keep the planner from pushing non-leakproof operators such as ILIKE into an index scan), and
-- it checks the caller's page level itself before it reads a table.
--
-- Members for tables that do not exist yet are left out; the page reads a missing member as
-- an empty list.

create schema if not exists extensions;
create extension if not exists pg_trgm with schema extensions;

-- The text a shot is found by: its shot ID, description and camera fields.
create function public.shot_search_text(p_shot_number text, p_description text, p_lens text, p_camera text)
returns text
language sql
immutable
parallel safe
set search_path = ''
as $$
  select coalesce(p_shot_number, '') || ' ' || coalesce(p_description, '') || ' '
      || coalesce(p_lens, '') || ' ' || coalesce(p_camera, '');
$$;

create index scenes_name_trgm on public.scenes using gin (name extensions.gin_trgm_ops);
create index shots_search_trgm on public.shots
  using gin (public.shot_search_text(shot_number, description, lens, camera) extensions.gin_trgm_ops);

-- A LIKE pattern that finds the text anywhere, with the pattern characters of the text escaped.
create function public.contains_pattern(p_text text) returns text
language sql
immutable
set search_path = ''
as $$
  select '%' || pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(p_text, '\', '\\'), '%', '\%'), '_', '\_') || '%';
$$;

-- Whether a page's rows belong in the answer: the caller's level allows it, the page's own
-- lists (when sent) include the page, and the scope (when sent) is the page's.
create function public.search_page_level(
  p_project_id uuid, p_page_key text, p_scope text,
  p_scopes text[], p_allowed_pages text[], p_edit_pages text[]
) returns text
language sql
stable
set search_path = ''
as $$
  select case
           when p_scopes is not null and not (p_scope = any (p_scopes)) then 'none'
           when p_allowed_pages is not null and not (p_page_key = any (p_allowed_pages)) then 'none'
           when level = 'edit' and p_edit_pages is not null and not (p_page_key = any (p_edit_pages)) then 'view'
           else level
         end
  from (select public.page_level(p_project_id, p_page_key) as level) as own;
$$;

create function public.search_project_cmdk(
  p_project_id uuid,
  p_query text,
  p_scene_position integer default null,
  p_script_scene_number integer default null,
  p_scopes text[] default null,
  p_allowed_pages text[] default null,
  p_edit_pages text[] default null
) returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  query text := pg_catalog.btrim(coalesce(p_query, ''));
  pattern text;
  query_id uuid;
  scene_at_position uuid;
  shotlist text;
  answer jsonb := '{}'::jsonb;
begin
  if pg_catalog.char_length(query) < 2 or not public.can_read_project(p_project_id) then
    return answer;
  end if;
  query := pg_catalog.left(query, 120);
  pattern := public.contains_pattern(query);
  if query ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' then
    query_id := query::uuid;
  end if;

  shotlist := public.search_page_level(p_project_id, 'shotlist', 'shotlist', p_scopes, p_allowed_pages, p_edit_pages);
  if shotlist <> 'none' then
    if p_scene_position is not null and p_scene_position > 0 then
      select id into scene_at_position from public.scenes
      where project_id = p_project_id order by position offset p_scene_position - 1 limit 1;
    end if;
    answer := answer || pg_catalog.jsonb_build_object(
      'scenes', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', s.id, 'name', s.name, 'position', s.position) order by s.position)
        from (select * from public.scenes
              where project_id = p_project_id and name ilike pattern
              order by position limit 20) as s), '[]'::jsonb),
      'scenes_by_position', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', s.id, 'name', s.name, 'position', s.position))
        from public.scenes s where s.id = scene_at_position), '[]'::jsonb),
      'scene_by_id', (
        select pg_catalog.jsonb_build_object('id', s.id, 'name', s.name, 'position', s.position)
        from public.scenes s where s.project_id = p_project_id and s.id = query_id),
      'shots_merged', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                 'id', t.id, 'shot_number', t.shot_number, 'description', t.description,
                 'lens', t.lens, 'camera', t.camera,
                 'scenes', (select pg_catalog.jsonb_build_object('id', sc.id, 'name', sc.name, 'position', sc.position)
                            from public.scenes sc where sc.id = t.shotlist_scene_id)))
        from (select id, shot_number, description, lens, camera, shotlist_scene_id from public.shots
              where project_id = p_project_id
                and (public.shot_search_text(shot_number, description, lens, camera) ilike pattern
                     or shotlist_scene_id = scene_at_position)
              order by shot_number nulls last, position
              limit 30) as t), '[]'::jsonb),
      'shot_by_id', (
        select pg_catalog.jsonb_build_object('id', t.id, 'shot_number', t.shot_number, 'description', t.description,
                 'lens', t.lens, 'camera', t.camera,
                 'scenes', (select pg_catalog.jsonb_build_object('id', sc.id, 'name', sc.name, 'position', sc.position)
                            from public.scenes sc where sc.id = t.shotlist_scene_id))
        from public.shots t where t.project_id = p_project_id and t.id = query_id));
  end if;

  -- Saved versions are an editor's matter: a caller who only views the page does not get them.
  if shotlist = 'edit' then
    answer := answer || pg_catalog.jsonb_build_object(
      'shotlist_versions', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', v.id, 'label', v.label))
        from (select id, label from public.shotlist_versions
              where project_id = p_project_id and label ilike pattern
              order by created_at desc limit 10) as v), '[]'::jsonb));
  end if;

  return answer;
end;
$$;

revoke execute on function
  public.search_page_level(uuid, text, text, text[], text[], text[]),
  public.search_project_cmdk(uuid, text, integer, integer, text[], text[], text[])
  from public, anon, authenticated;
grant execute on function
  public.search_project_cmdk(uuid, text, integer, integer, text[], text[], text[])
  to authenticated, service_role;
