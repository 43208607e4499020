-- Sets some custom column values of one gear item and keeps the others: two people editing two
-- custom cells of the same row at once must not overwrite each other's value, which a whole-object
-- write from the page would. Runs as the caller, so the gear page's write policy decides; a row
-- the caller may not edit (or that is gone) is an error, never a silent success.
create function public.merge_equipment_custom_fields(p_id uuid, p_values jsonb) returns void
language plpgsql
security invoker
set search_path = ''
as $$
begin
  if p_values is null or pg_catalog.jsonb_typeof(p_values) <> 'object' then
    raise exception 'custom values must be an object' using errcode = '22023';
  end if;
  update public.project_equipment set custom_fields = custom_fields || p_values where id = p_id;
  if not found then
    raise exception 'gear item not found or not editable' using errcode = '42501';
  end if;
end
$$;
comment on function public.merge_equipment_custom_fields(uuid, jsonb) is 'Merges custom column values into one gear item, keeping its other values.';
revoke all on function public.merge_equipment_custom_fields(uuid, jsonb) from public, anon;
grant execute on function public.merge_equipment_custom_fields(uuid, jsonb) to authenticated, service_role;
