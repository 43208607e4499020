-- Renumbering a project's shots by its numbering style in one call: "Clean IDs" gives every shot
-- of the working version the ID its place generates; changing the style stores the style and
-- renumbers only the shots whose IDs have a generated form (custom IDs such as "Insert 3" stay,
-- but still count for the running number). Either all IDs change or none.

-- The letters of a shot's place in its scene: A … Z, then AA, AB …
create function reelmark_private.shot_letters(p_index integer) returns text
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_rest integer := p_index;
  v_letters text := '';
begin
  loop
    v_letters := pg_catalog.chr(65 + v_rest % 26) || v_letters;
    v_rest := v_rest / 26 - 1;
    exit when v_rest < 0;
  end loop;
  return v_letters;
end
$$;

create function reelmark_private.format_shot_number(p_style text, p_scene integer, p_shot integer, p_global integer) returns text
language sql
immutable
set search_path = ''
as $$
  select case p_style
           when 'eu' then (p_scene + 1)::text || '.' || (p_shot + 1)::text
           when 'uk' then (p_global + 1)::text
           else (p_scene + 1)::text || reelmark_private.shot_letters(p_shot)
         end;
$$;

create function public.renumber_shotlist(p_project_id uuid, p_style text default null) returns integer
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_style text;
  v_version uuid;
  v_changed integer;
begin
  if not public.can_edit_page(p_project_id, 'shotlist') then
    raise exception 'permission denied: only editors of the shot list renumber its shots' using errcode = '42501';
  end if;
  if p_style is not null then
    if p_style not in ('usa', 'eu', 'uk') then
      raise exception 'unknown numbering style: %', p_style using errcode = '22023';
    end if;
    update public.projects set shot_numbering_style = p_style where id = p_project_id;
  end if;
  select coalesce(p.shot_numbering_style, 'usa') into v_style from public.projects p where p.id = p_project_id;
  select v.id into v_version from public.shotlist_versions v where v.project_id = p_project_id and v.is_active;
  if v_version is null then
    return 0;
  end if;

  with scene_order as (
    select s.id, (pg_catalog.row_number() over (order by s.position, s.id) - 1)::integer as scene_index
    from public.scenes s where s.project_id = p_project_id
  ), walked as (
    select t.id, t.shot_number, o.scene_index,
           (pg_catalog.row_number() over (partition by o.id order by t.position, t.id) - 1)::integer as shot_index,
           (pg_catalog.row_number() over (order by o.scene_index, t.position, t.id) - 1)::integer as global_index
    from public.shots t
    join scene_order o on o.id = t.shotlist_scene_id
    where t.project_id = p_project_id and t.version_id = v_version
  ), planned as (
    select w.id, reelmark_private.format_shot_number(v_style, w.scene_index, w.shot_index, w.global_index) as generated
    from walked w
    where p_style is null
       or coalesce(w.shot_number, '') = ''
       or w.shot_number ~ '^([0-9]+[A-Z]|[0-9]+\.[0-9]+|[0-9]+)$'
  ), written as (
    update public.shots t set shot_number = p.generated
    from planned p
    where t.id = p.id and t.shot_number is distinct from p.generated
    returning t.id
  )
  select pg_catalog.count(*) into v_changed from written;
  return v_changed;
end
$$;
revoke execute on function reelmark_private.shot_letters(integer), reelmark_private.format_shot_number(text, integer, integer, integer) from public;
revoke execute on function public.renumber_shotlist(uuid, text) from public, anon;
grant execute on function public.renumber_shotlist(uuid, text) to authenticated, service_role;
