-- Filling a project's empty overview. The layout a new overview gets is the project owner's
-- choice (the overview widgets of their project preset, else the starter layout), whoever opens
-- the project first, so a collaborator's page must be able to learn of that preset, and the fill
-- itself must hold when two pages open the same empty overview at once.

-- The overview widgets of the project owner's preset, as the preset stores them; null without
-- one. Only users who may edit the project's overview are told, since only they fill it.
create function public.owner_overview_preset(p_project_id uuid) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select case when jsonb_typeof(pr.project_preset -> 'overviewBlocks') = 'array' then pr.project_preset -> 'overviewBlocks' end
  from public.projects p
  join public.profiles pr on pr.id = p.user_id
  where p.id = p_project_id and public.can_edit_page(p_project_id, 'overview');
$$;

revoke execute on function public.owner_overview_preset(uuid) from public, anon;
grant execute on function public.owner_overview_preset(uuid) to authenticated, service_role;

-- Inserts a page's first blocks, only while the page has none. Fills of the same page queue on a
-- lock held to the end of the transaction, so the second one finds the first one's blocks and
-- inserts nothing: a page never ends up with two layouts mixed. Runs with the caller's rights, so
-- the table's policies decide who may fill.
--
-- p_rows: a JSON array of {type, col_span, row_span, order_index, slot_w, slot_h}. Returns the
-- inserted rows, none when the page already had blocks.
create function public.fill_empty_layout(p_project_id uuid, p_page_key text, p_rows jsonb)
returns setof public.layout_blocks
language plpgsql
security invoker
set search_path = ''
as $$
begin
  if jsonb_typeof(p_rows) is distinct from 'array' then
    raise exception 'fill_empty_layout: rows must be a JSON array' using errcode = '22023';
  end if;
  if public.layout_page_permission(p_page_key) is null
     or not public.can_edit_page(p_project_id, public.layout_page_permission(p_page_key)) then
    raise exception 'You do not have edit access to this page' using errcode = '42501';
  end if;

  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('fill_empty_layout:' || p_project_id::text || ':' || p_page_key, 0));
  if exists (select 1 from public.layout_blocks where project_id = p_project_id and page_key = p_page_key) then
    return;
  end if;

  return query
  insert into public.layout_blocks (project_id, page_key, type, col_span, row_span, order_index, slot_w, slot_h)
  select p_project_id, p_page_key, e.value ->> 'type',
         coalesce((e.value ->> 'col_span')::integer, 4),
         coalesce((e.value ->> 'row_span')::integer, 1),
         coalesce((e.value ->> 'order_index')::integer, (e.ordinality - 1)::integer),
         (e.value ->> 'slot_w')::integer,
         (e.value ->> 'slot_h')::integer
  from jsonb_array_elements(p_rows) with ordinality as e(value, ordinality)
  order by e.ordinality
  returning *;
end
$$;

revoke execute on function public.fill_empty_layout(uuid, text, jsonb) from public, anon;
grant execute on function public.fill_empty_layout(uuid, text, jsonb) to authenticated, service_role;
