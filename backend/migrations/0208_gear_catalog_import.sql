-- Writes checked seed records into the catalogue. Only the service role may run it: the
-- gear-seed-import function checks the caller is an operator and every record before it hands
-- them over. A name already in the catalogue (ignoring case), or earlier in the same list, is
-- skipped; aliases are stored reviewed.
--
-- A record: {name, category, subcategory, brand, model, source, weight_kg, weight_lbs,
-- power_watts, voltage_range, dimensions_mm, battery_types (list), mount_connector, notes,
-- amps_at_120v, amps_at_240v, amps_dc, aliases (list)}.
create function public.import_gear_catalog_records(p_records jsonb) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_record jsonb;
  v_id uuid;
  v_imported integer := 0;
  v_skipped integer := 0;
  v_aliases integer := 0;
  v_added integer;
  v_alias text;
begin
  for v_record in select value from pg_catalog.jsonb_array_elements(p_records) loop
    insert into public.gear_catalog_items (
      canonical_name, category, subcategory, brand, model, source, confidence, weight_kg, weight_lbs, power_watts,
      voltage_range, dimensions_mm, battery_types, mount_connector, notes, amps_at_120v, amps_at_240v, amps_dc)
    values (
      v_record ->> 'name', coalesce(v_record ->> 'category', 'other'), v_record ->> 'subcategory', v_record ->> 'brand',
      v_record ->> 'model', coalesce(v_record ->> 'source', 'seed'), 30,
      (v_record ->> 'weight_kg')::numeric, (v_record ->> 'weight_lbs')::numeric, (v_record ->> 'power_watts')::numeric,
      v_record ->> 'voltage_range', v_record ->> 'dimensions_mm',
      case when pg_catalog.jsonb_typeof(v_record -> 'battery_types') = 'array'
           then array(select pg_catalog.jsonb_array_elements_text(v_record -> 'battery_types')) end,
      v_record ->> 'mount_connector', v_record ->> 'notes',
      (v_record ->> 'amps_at_120v')::numeric, (v_record ->> 'amps_at_240v')::numeric, (v_record ->> 'amps_dc')::numeric)
    on conflict ((pg_catalog.lower(canonical_name))) do nothing
    returning id into v_id;
    if v_id is null then
      v_skipped := v_skipped + 1;
      continue;
    end if;
    v_imported := v_imported + 1;
    if pg_catalog.jsonb_typeof(v_record -> 'aliases') = 'array' then
      for v_alias in select pg_catalog.jsonb_array_elements_text(v_record -> 'aliases') loop
        insert into public.gear_catalog_aliases (catalog_item_id, alias, normalized_alias, reviewed)
        select v_id, pg_catalog.btrim(v_alias), k.key, true
        from (select reelmark_private.normalize_gear_name(v_alias) as key) k
        where k.key <> '' and k.key <> reelmark_private.normalize_gear_name(v_record ->> 'name')
        on conflict do nothing;
        get diagnostics v_added = row_count;
        v_aliases := v_aliases + v_added;
      end loop;
    end if;
    v_id := null;
  end loop;
  return pg_catalog.jsonb_build_object('imported', v_imported, 'skipped', v_skipped, 'aliases_created', v_aliases);
end;
$$;
revoke execute on function public.import_gear_catalog_records(jsonb) from public, anon, authenticated;
grant execute on function public.import_gear_catalog_records(jsonb) to service_role;
