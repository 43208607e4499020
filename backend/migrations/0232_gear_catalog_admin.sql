-- The catalogue's administration: administrators create, change and delete catalogue entries,
-- apply or dismiss the technical values users contributed, and add or dismiss missing-gear
-- submissions. Every function checks the caller is an application administrator, and the
-- entry functions take only the fields below: any other key, or a value of the wrong kind, is
-- refused with an error naming it, so no column outside the list can be written through them.

create function reelmark_private.gear_catalog_admin_fields(p_fields jsonb) returns jsonb
language plpgsql
immutable
set search_path = ''
as $$
declare
  f record;
  kind text;
begin
  if pg_catalog.jsonb_typeof(p_fields) is distinct from 'object' then
    raise exception 'The catalogue fields must be an object' using errcode = '22023';
  end if;
  for f in select key, value from pg_catalog.jsonb_each(p_fields) loop
    kind := case
      when f.key in ('canonical_name', 'brand', 'model', 'category', 'voltage_range', 'connector_type',
                     'mount_connector', 'notes', 'source') then 'string'
      when f.key in ('weight_kg', 'weight_lbs', 'power_watts', 'amps_at_120v', 'amps_at_240v', 'amps_dc') then 'number'
      when f.key = 'manually_verified' then 'boolean'
    end;
    if kind is null then
      raise exception 'The catalogue field "%" cannot be set here', f.key using errcode = '22023';
    end if;
    if pg_catalog.jsonb_typeof(f.value) not in (kind, 'null') or (kind = 'boolean' and pg_catalog.jsonb_typeof(f.value) = 'null') then
      raise exception 'The catalogue field "%" must be a %', f.key, kind using errcode = '22023';
    end if;
  end loop;
  if p_fields ? 'canonical_name' and pg_catalog.btrim(coalesce(p_fields ->> 'canonical_name', '')) = '' then
    raise exception 'A catalogue item needs a name' using errcode = '22023';
  end if;
  if p_fields ? 'category' and coalesce(p_fields ->> 'category', '') not in ('camera', 'lighting', 'grip', 'sound', 'art', 'wardrobe', 'other') then
    raise exception 'The category "%" is not one of the gear categories', p_fields ->> 'category' using errcode = '22023';
  end if;
  return p_fields;
end
$$;
revoke execute on function reelmark_private.gear_catalog_admin_fields(jsonb) from public;

create function reelmark_private.gear_name_taken(p_name text) returns void
language plpgsql
immutable
set search_path = ''
as $$
begin
  raise exception 'The catalogue already has an item named "%"', p_name using errcode = '23505';
end
$$;
revoke execute on function reelmark_private.gear_name_taken(text) from public;

create function public.admin_create_gear_catalog_item(p_fields jsonb) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  fields jsonb;
  item public.gear_catalog_items;
begin
  perform reelmark_admin.require_admin();
  fields := reelmark_private.gear_catalog_admin_fields(p_fields);
  if not fields ? 'canonical_name' then
    raise exception 'A catalogue item needs a name' using errcode = '22023';
  end if;
  fields := pg_catalog.jsonb_build_object('category', 'other', 'source', 'admin', 'manually_verified', false) || fields
            || pg_catalog.jsonb_build_object('canonical_name', pg_catalog.btrim(fields ->> 'canonical_name'));
  insert into public.gear_catalog_items (canonical_name, brand, model, category, voltage_range, connector_type,
                                         mount_connector, notes, source, weight_kg, weight_lbs, power_watts,
                                         amps_at_120v, amps_at_240v, amps_dc, manually_verified)
  select r.canonical_name, r.brand, r.model, coalesce(r.category, 'other'), r.voltage_range, r.connector_type,
         r.mount_connector, r.notes, coalesce(r.source, 'admin'), r.weight_kg, r.weight_lbs, r.power_watts,
         r.amps_at_120v, r.amps_at_240v, r.amps_dc, coalesce(r.manually_verified, false)
  from pg_catalog.jsonb_populate_record(null::public.gear_catalog_items, fields) r
  returning * into item;
  return pg_catalog.to_jsonb(item);
exception when unique_violation then
  perform reelmark_private.gear_name_taken(fields ->> 'canonical_name');
end
$$;
revoke execute on function public.admin_create_gear_catalog_item(jsonb) from public, anon;
grant execute on function public.admin_create_gear_catalog_item(jsonb) to authenticated;

create function public.admin_update_gear_catalog_item(p_item_id uuid, p_fields jsonb) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  fields jsonb;
  item public.gear_catalog_items;
  merged public.gear_catalog_items;
begin
  perform reelmark_admin.require_admin();
  fields := reelmark_private.gear_catalog_admin_fields(p_fields);
  if fields ? 'canonical_name' then
    fields := fields || pg_catalog.jsonb_build_object('canonical_name', pg_catalog.btrim(fields ->> 'canonical_name'));
  end if;
  select * into item from public.gear_catalog_items c where c.id = p_item_id for update;
  if not found then
    raise exception 'No catalogue item has this id' using errcode = 'PT404';
  end if;
  merged := pg_catalog.jsonb_populate_record(item, fields);
  update public.gear_catalog_items c
  set canonical_name = merged.canonical_name, brand = merged.brand, model = merged.model,
      category = merged.category, voltage_range = merged.voltage_range, connector_type = merged.connector_type,
      mount_connector = merged.mount_connector, notes = merged.notes, source = merged.source,
      weight_kg = merged.weight_kg, weight_lbs = merged.weight_lbs, power_watts = merged.power_watts,
      amps_at_120v = merged.amps_at_120v, amps_at_240v = merged.amps_at_240v, amps_dc = merged.amps_dc,
      manually_verified = merged.manually_verified
  where c.id = p_item_id
  returning * into item;
  return pg_catalog.to_jsonb(item);
exception when unique_violation then
  perform reelmark_private.gear_name_taken(fields ->> 'canonical_name');
end
$$;
revoke execute on function public.admin_update_gear_catalog_item(uuid, jsonb) from public, anon;
grant execute on function public.admin_update_gear_catalog_item(uuid, jsonb) to authenticated;

-- Deletes an entry with its aliases, contributions and consensus; the gear rows of projects and
-- packages that pointed at it keep their own details and lose only the link, and the answer
-- counts them. Packages are counted only where their table exists.
create function public.admin_delete_gear_catalog_item(p_item_id uuid) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  item public.gear_catalog_items;
  equipment bigint;
  package_items bigint := 0;
begin
  perform reelmark_admin.require_admin();
  select * into item from public.gear_catalog_items c where c.id = p_item_id for update;
  if not found then
    raise exception 'No catalogue item has this id' using errcode = 'PT404';
  end if;
  select pg_catalog.count(*) into equipment from public.project_equipment e where e.catalog_item_id = p_item_id;
  if pg_catalog.to_regclass('public.equipment_package_items') is not null then
    execute 'select pg_catalog.count(*) from public.equipment_package_items where catalog_item_id = $1'
      into package_items using p_item_id;
  end if;
  delete from public.gear_catalog_items c where c.id = p_item_id;
  return pg_catalog.jsonb_build_object('canonical_name', item.canonical_name,
                                       'unlinked_project_equipment', equipment,
                                       'unlinked_package_items', package_items);
end
$$;
revoke execute on function public.admin_delete_gear_catalog_item(uuid) from public, anon;
grant execute on function public.admin_delete_gear_catalog_item(uuid) to authenticated;

-- Applies the consensus of one field to the entry and closes that field's contributions.
create function public.admin_approve_gear_spec_contribution(p_catalog_item_id uuid, p_field_name text) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  item public.gear_catalog_items;
  agreed public.gear_spec_consensus;
  applied text;
begin
  perform reelmark_admin.require_admin();
  select * into item from public.gear_catalog_items c where c.id = p_catalog_item_id for update;
  if not found then
    raise exception 'No catalogue item has this id' using errcode = 'PT404';
  end if;
  select * into agreed from public.gear_spec_consensus s
  where s.catalog_item_id = p_catalog_item_id and s.field_name = p_field_name;
  if not found then
    raise exception 'No contributed value for "%" is waiting on this item', p_field_name using errcode = 'PT404';
  end if;
  applied := coalesce(pg_catalog.trim_scale(agreed.canonical_value_numeric)::text, agreed.canonical_value_text);
  if applied is null then
    raise exception 'The contributions for "%" agree on no value', p_field_name using errcode = '22023';
  end if;
  case p_field_name
    when 'weight_kg' then
      update public.gear_catalog_items set weight_kg = agreed.canonical_value_numeric,
        weight_lbs = pg_catalog.round(agreed.canonical_value_numeric * 2.20462, 2) where id = p_catalog_item_id;
    when 'power_watts' then
      update public.gear_catalog_items set power_watts = agreed.canonical_value_numeric where id = p_catalog_item_id;
    when 'amps_at_120v' then
      update public.gear_catalog_items set amps_at_120v = agreed.canonical_value_numeric where id = p_catalog_item_id;
    when 'amps_at_240v' then
      update public.gear_catalog_items set amps_at_240v = agreed.canonical_value_numeric where id = p_catalog_item_id;
    when 'amps_dc' then
      update public.gear_catalog_items set amps_dc = agreed.canonical_value_numeric where id = p_catalog_item_id;
    when 'runtime_minutes' then
      update public.gear_catalog_items set runtime_minutes = agreed.canonical_value_numeric where id = p_catalog_item_id;
    when 'charging_minutes' then
      update public.gear_catalog_items set charging_minutes = agreed.canonical_value_numeric where id = p_catalog_item_id;
    when 'voltage_range' then
      update public.gear_catalog_items set voltage_range = applied where id = p_catalog_item_id;
    when 'notes' then
      update public.gear_catalog_items set notes = applied where id = p_catalog_item_id;
    when 'battery_types' then
      update public.gear_catalog_items
      set battery_types = array(select pg_catalog.btrim(t) from pg_catalog.unnest(pg_catalog.string_to_array(applied, ',')) t
                                where pg_catalog.btrim(t) <> '')
      where id = p_catalog_item_id;
    else
      raise exception 'The field "%" cannot take a contributed value', p_field_name using errcode = '22023';
  end case;
  delete from public.gear_spec_contributions c where c.catalog_item_id = p_catalog_item_id and c.field_name = p_field_name;
  return pg_catalog.jsonb_build_object('field_name', p_field_name, 'applied_value', applied, 'canonical_name', item.canonical_name);
end
$$;
revoke execute on function public.admin_approve_gear_spec_contribution(uuid, text) from public, anon;
grant execute on function public.admin_approve_gear_spec_contribution(uuid, text) to authenticated;

-- Removes one contribution; its field's consensus is drawn again from the others.
create function public.admin_dismiss_gear_spec_contribution(p_contribution_id uuid) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  field text;
begin
  perform reelmark_admin.require_admin();
  delete from public.gear_spec_contributions c where c.id = p_contribution_id returning c.field_name into field;
  if field is null then
    raise exception 'No contribution has this id' using errcode = 'PT404';
  end if;
  return pg_catalog.jsonb_build_object('field_name', field);
end
$$;
revoke execute on function public.admin_dismiss_gear_spec_contribution(uuid) from public, anon;
grant execute on function public.admin_dismiss_gear_spec_contribution(uuid) to authenticated;

-- Adds a pending submission to the catalogue (source community, no specs) under the name, brand
-- and category the administrator settled on (the submission's own where given none).
create function public.approve_gear_item_submission(p_submission_id uuid, p_canonical_name text default null,
                                                    p_brand text default null, p_category text default null) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  submission public.gear_item_submissions;
  item jsonb;
begin
  perform reelmark_admin.require_admin();
  select * into submission from public.gear_item_submissions s where s.id = p_submission_id for update;
  if not found then
    raise exception 'No submission has this id' using errcode = 'PT404';
  end if;
  if submission.status <> 'pending' then
    raise exception 'This submission was reviewed already' using errcode = 'PT409';
  end if;
  item := public.admin_create_gear_catalog_item(pg_catalog.jsonb_build_object(
    'canonical_name', coalesce(nullif(pg_catalog.btrim(p_canonical_name), ''), submission.canonical_name),
    'brand', coalesce(nullif(pg_catalog.btrim(p_brand), ''), submission.brand),
    'category', coalesce(nullif(pg_catalog.btrim(p_category), ''), submission.category),
    'source', 'community'));
  update public.gear_item_submissions
  set status = 'approved', reviewed_at = pg_catalog.now()
  where id = p_submission_id;
  return pg_catalog.jsonb_build_object('canonical_name', item ->> 'canonical_name');
end
$$;
revoke execute on function public.approve_gear_item_submission(uuid, text, text, text) from public, anon;
grant execute on function public.approve_gear_item_submission(uuid, text, text, text) to authenticated;

-- Dismisses a pending submission; the row and its requests stay, so asking again raises its count.
create function public.dismiss_gear_item_submission(p_submission_id uuid, p_note text default null) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  perform reelmark_admin.require_admin();
  if pg_catalog.length(p_note) > 500 then
    raise exception 'A review note is at most 500 characters' using errcode = '22001';
  end if;
  update public.gear_item_submissions s
  set status = 'dismissed', reviewed_at = pg_catalog.now(), review_note = nullif(pg_catalog.btrim(p_note), '')
  where s.id = p_submission_id and s.status = 'pending';
  if not found then
    if exists (select from public.gear_item_submissions s where s.id = p_submission_id) then
      raise exception 'This submission was reviewed already' using errcode = 'PT409';
    end if;
    raise exception 'No submission has this id' using errcode = 'PT404';
  end if;
end
$$;
revoke execute on function public.dismiss_gear_item_submission(uuid, text) from public, anon;
grant execute on function public.dismiss_gear_item_submission(uuid, text) to authenticated;
