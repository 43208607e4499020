-- Replaces a page's widgets by a preset's blocks in one transaction: either the old blocks stay
-- or the new ones are in place, never an empty page after a failed insert. The project-title and
-- project-actions blocks stay in front, renumbered 0 ... k-1; the preset's blocks follow from k.
-- It runs with the caller's rights, so the table's policies decide; a caller without edit access
-- to the page is refused before anything is touched.
--
-- p_blocks: a JSON array of {type, col_span, row_span, slot_w, slot_h}. Returns the inserted rows.

create function public.apply_layout_preset(p_project_id uuid, p_page_key text, p_blocks jsonb)
returns setof public.layout_blocks
language plpgsql
security invoker
set search_path = ''
as $$
declare
  kept integer;
begin
  if jsonb_typeof(p_blocks) is distinct from 'array' then
    raise exception 'apply_layout_preset: blocks must be a JSON array' using errcode = '22023';
  end if;
  if public.layout_page_permission(p_page_key) is null
     or not public.can_edit_page(p_project_id, public.layout_page_permission(p_page_key)) then
    raise exception 'You do not have edit access to this page' using errcode = '42501';
  end if;

  delete from public.layout_blocks
  where project_id = p_project_id and page_key = p_page_key
    and type not in ('project-title', 'project-actions');

  with ordered as (
    select id, row_number() over (order by order_index, created_at, id) - 1 as position
    from public.layout_blocks
    where project_id = p_project_id and page_key = p_page_key
  )
  update public.layout_blocks b set order_index = o.position
  from ordered o where b.id = o.id and b.order_index is distinct from o.position;

  select count(*) into kept from public.layout_blocks
  where project_id = p_project_id and page_key = p_page_key;

  return query
  insert into public.layout_blocks (project_id, page_key, type, col_span, row_span, order_index, slot_w, slot_h)
  select p_project_id, p_page_key, e.value ->> 'type',
         coalesce((e.value ->> 'col_span')::integer, 4),
         coalesce((e.value ->> 'row_span')::integer, 1),
         kept + (e.ordinality - 1)::integer,
         (e.value ->> 'slot_w')::integer,
         (e.value ->> 'slot_h')::integer
  from jsonb_array_elements(p_blocks) with ordinality as e(value, ordinality)
  order by e.ordinality
  returning *;
end
$$;

revoke execute on function public.apply_layout_preset(uuid, text, jsonb) from public, anon;
grant execute on function public.apply_layout_preset(uuid, text, jsonb) to authenticated, service_role;
