-- The gear of a project, the user's own gear departments and the shared gear catalogue that items
-- link to for their technical specs. Gear rows follow the page permissions of "gear": whoever
-- views the gear page reads them, whoever edits it writes them. The catalogue is read by every
-- signed-in user and written only by the backend (seed import, consensus, administration).

create table public.gear_catalog_items (
  id uuid primary key default gen_random_uuid(),
  canonical_name text not null check (pg_catalog.btrim(canonical_name) <> '' and pg_catalog.length(canonical_name) <= 300),
  normalized_name text not null default '',
  category text not null default 'other' check (pg_catalog.length(category) <= 80),
  subcategory text check (subcategory is null or pg_catalog.length(subcategory) <= 80),
  brand text check (brand is null or pg_catalog.length(brand) <= 120),
  confidence numeric check (confidence is null or (confidence >= 0 and confidence <= 100)),
  manually_verified boolean not null default false,
  weight_kg numeric check (weight_kg is null or weight_kg >= 0),
  weight_lbs numeric check (weight_lbs is null or weight_lbs >= 0),
  power_watts numeric check (power_watts is null or power_watts >= 0),
  voltage_range text check (voltage_range is null or pg_catalog.length(voltage_range) <= 120),
  amps_at_120v numeric check (amps_at_120v is null or amps_at_120v >= 0),
  amps_at_240v numeric check (amps_at_240v is null or amps_at_240v >= 0),
  amps_dc numeric check (amps_dc is null or amps_dc >= 0),
  connector_type text check (connector_type is null or pg_catalog.length(connector_type) <= 200),
  battery_types text[],
  mount_connector text check (mount_connector is null or pg_catalog.length(mount_connector) <= 200),
  dimensions_mm text check (dimensions_mm is null or pg_catalog.length(dimensions_mm) <= 120),
  requires_ballast boolean,
  household_safe boolean,
  dedicated_circuit boolean,
  runtime_minutes numeric check (runtime_minutes is null or runtime_minutes >= 0),
  charging_minutes numeric check (charging_minutes is null or charging_minutes >= 0),
  notes text check (notes is null or pg_catalog.length(notes) <= 4000),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.gear_catalog_items is 'One gear model of the shared catalogue with its technical specs.';
create unique index gear_catalog_items_name on public.gear_catalog_items (pg_catalog.lower(canonical_name));
create index gear_catalog_items_normalized on public.gear_catalog_items (normalized_name);
create trigger gear_catalog_items_updated_at before update on public.gear_catalog_items
  for each row execute function public.set_updated_at();

alter table public.gear_catalog_items enable row level security;
revoke all on table public.gear_catalog_items from anon, authenticated;
grant select on table public.gear_catalog_items to authenticated;
grant all on table public.gear_catalog_items to service_role;
create policy catalog_readers on public.gear_catalog_items for select to authenticated using (true);

-- Whether every key of a gear item's custom values is a column key of the gear table ("cf_" and
-- lower-case letters, digits and underscores) and every value a text or null: the page names
-- custom columns, so they live in one object and never become columns of the table.
create function reelmark_private.valid_gear_custom_fields(p_fields jsonb) returns boolean
language sql
immutable
set search_path = ''
as $$
  select pg_catalog.jsonb_typeof(p_fields) = 'object'
     and not exists (
       select 1 from pg_catalog.jsonb_each(p_fields) as f(key, value)
       where f.key !~ '^cf_[a-z0-9_]+$'
          or pg_catalog.length(f.key) > 120
          or pg_catalog.jsonb_typeof(f.value) not in ('string', 'null')
          or pg_catalog.length(f.value #>> '{}') > 10000)
$$;

-- Whether an item's own technical record holds only the known keys, numbers where numbers belong.
create function reelmark_private.valid_gear_spec_overrides(p_specs jsonb) returns boolean
language sql
immutable
set search_path = ''
as $$
  select p_specs is null or (
    pg_catalog.jsonb_typeof(p_specs) = 'object'
    and not exists (
      select 1 from pg_catalog.jsonb_each(p_specs) as s(key, value)
      where case
        when s.key in ('weight_kg', 'weight_lbs', 'weight_raw', 'power_watts', 'amps_at_120v', 'amps_at_240v',
                       'amps_dc', 'runtime_minutes', 'charging_time_minutes')
          then pg_catalog.jsonb_typeof(s.value) <> 'number' or (s.value #>> '{}')::numeric < 0
        when s.key = 'weight_unit_input' then (s.value #>> '{}') is distinct from 'kg' and (s.value #>> '{}') is distinct from 'lbs'
        when s.key in ('voltage_range', 'battery_types', 'connector_type', 'mount_connector', 'tech_notes')
          then pg_catalog.jsonb_typeof(s.value) <> 'string' or pg_catalog.length(s.value #>> '{}') > 4000
        else true
      end))
$$;

create table public.project_equipment (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.length(name) <= 300),
  normalized_name text check (normalized_name is null or pg_catalog.length(normalized_name) <= 300),
  category text check (category is null or pg_catalog.length(category) <= 80),
  quantity integer not null default 1 check (quantity >= 1),
  notes text check (notes is null or pg_catalog.length(notes) <= 10000),
  status text not null default 'needed' check (pg_catalog.length(status) <= 40),
  urgency text not null default 'medium' check (pg_catalog.length(urgency) <= 40),
  ownership text check (ownership is null or pg_catalog.length(ownership) <= 200),
  owner_address text check (owner_address is null or pg_catalog.length(owner_address) <= 500),
  pickup_date date,
  dropoff_date date,
  catalog_item_id uuid references public.gear_catalog_items (id) on delete set null,
  enrichment_status text check (enrichment_status is null
    or enrichment_status in ('matching', 'matched', 'needs_review', 'enriched', 'unresolved')),
  spec_overrides_jsonb jsonb
    constraint project_equipment_spec_overrides_check check (reelmark_private.valid_gear_spec_overrides(spec_overrides_jsonb)),
  custom_fields jsonb not null default '{}'::jsonb
    constraint project_equipment_custom_fields_check check (reelmark_private.valid_gear_custom_fields(custom_fields)),
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_equipment is 'A gear item of a project: name, department, quantity, status, priority, owner, dates and specs.';
comment on column public.project_equipment.custom_fields is 'The values of the gear table''s custom columns, keyed by column key (cf_…).';
create index project_equipment_project on public.project_equipment (project_id, category, created_at);
create index project_equipment_catalog on public.project_equipment (catalog_item_id) where catalog_item_id is not null;
create trigger project_equipment_updated_at before update on public.project_equipment
  for each row execute function public.set_updated_at();

alter table public.project_equipment enable row level security;
revoke all on table public.project_equipment from anon, authenticated;
grant select, insert, update, delete on table public.project_equipment to authenticated;
grant all on table public.project_equipment to service_role;
create policy gear_viewers_read on public.project_equipment for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('gear')));
create policy gear_editors_write on public.project_equipment for all to authenticated
  using (project_id in (select public.editable_page_project_ids('gear')))
  with check (project_id in (select public.editable_page_project_ids('gear')));

-- A department a user adds to the built-in ones; the slug is the value items store.
create table public.user_departments (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  value text not null check (value ~ '^[a-z0-9]+(-[a-z0-9]+)*$' and pg_catalog.length(value) <= 80),
  label text not null check (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 80),
  created_at timestamptz not null default pg_catalog.now(),
  unique (user_id, value)
);
comment on table public.user_departments is 'A gear department a user added, by slug and label.';

alter table public.user_departments enable row level security;
revoke all on table public.user_departments from anon, authenticated;
grant select, insert, update, delete on table public.user_departments to authenticated;
grant all on table public.user_departments to service_role;
create policy own_departments on public.user_departments for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));

-- Counts, the pickups of the next 14 days, overdue returns and the spread by department and
-- priority of a project's gear. Runs as the caller, so a caller who may not view the gear page
-- reads an empty summary.
create function public.get_gear_summary(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with items as (
    select e.id, e.name, e.quantity, e.pickup_date, e.dropoff_date,
           coalesce(nullif(pg_catalog.btrim(e.category), ''), 'other') as department, e.urgency
    from public.project_equipment e
    where e.project_id = p_project_id
  )
  select pg_catalog.jsonb_build_object(
    'total_items', (select pg_catalog.count(*) from items),
    'total_quantity', (select coalesce(pg_catalog.sum(quantity), 0) from items),
    'next_pickups', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', id, 'name', name, 'pickup_date', pickup_date)
                                  order by pickup_date, name)
      from items where pickup_date between current_date and current_date + 14), '[]'::jsonb),
    'overdue_dropoffs', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', id, 'name', name, 'dropoff_date', dropoff_date)
                                  order by dropoff_date, name)
      from items where dropoff_date < current_date), '[]'::jsonb),
    'by_department', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('department', department, 'count', n, 'qty', qty)
                                  order by department)
      from (select department, pg_catalog.count(*) as n, pg_catalog.sum(quantity) as qty from items group by department) d),
      '[]'::jsonb),
    'by_urgency', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('urgency', urgency, 'count', n) order by urgency)
      from (select urgency, pg_catalog.count(*) as n from items group by urgency) u), '[]'::jsonb))
$$;
revoke execute on function public.get_gear_summary(uuid) from public, anon;
grant execute on function public.get_gear_summary(uuid) to authenticated, service_role;

-- Weight, power and current of a project's gear. An item's own technical values win over its
-- catalogue entry's figures; a current not given is drawn from the power at that voltage. Totals
-- count quantities; the counts count items. Circuits: 15 A at 120 V, 20 A at 240 V.
create function public.get_project_tech_summary(p_project_id uuid) returns jsonb
language sql
stable
security invoker
set search_path = ''
as $$
  with specs as (
    select e.quantity, e.catalog_item_id,
           coalesce((e.spec_overrides_jsonb ->> 'weight_kg')::numeric, c.weight_kg) as weight_kg,
           coalesce((e.spec_overrides_jsonb ->> 'power_watts')::numeric, c.power_watts) as watts,
           coalesce((e.spec_overrides_jsonb ->> 'amps_at_120v')::numeric, c.amps_at_120v) as amps_120,
           coalesce((e.spec_overrides_jsonb ->> 'amps_at_240v')::numeric, c.amps_at_240v) as amps_240,
           c.household_safe, c.dedicated_circuit
    from public.project_equipment e
    left join public.gear_catalog_items c on c.id = e.catalog_item_id
    where e.project_id = p_project_id
  ), drawn as (
    select quantity, catalog_item_id, weight_kg, watts, household_safe, dedicated_circuit,
           coalesce(amps_120, watts / 120.0) as amps_120,
           coalesce(amps_240, watts / 240.0) as amps_240
    from specs
  ), totals as (
    select pg_catalog.count(*) as item_count,
           coalesce(pg_catalog.sum(quantity), 0) as total_quantity,
           pg_catalog.round(coalesce(pg_catalog.sum(weight_kg * quantity), 0), 2) as total_weight_kg,
           pg_catalog.round(coalesce(pg_catalog.sum(watts * quantity), 0), 1) as total_watts,
           pg_catalog.round(coalesce(pg_catalog.sum(amps_120 * quantity), 0), 2) as total_amps_120v,
           pg_catalog.round(coalesce(pg_catalog.sum(amps_240 * quantity), 0), 2) as total_amps_240v,
           pg_catalog.count(*) filter (where catalog_item_id is null) as unlinked_count,
           pg_catalog.count(*) filter (where weight_kg is null) as missing_weight_count,
           pg_catalog.count(*) filter (where watts is null) as missing_power_count,
           pg_catalog.count(*) filter (where weight_kg is null or watts is null) as missing_specs_count,
           pg_catalog.count(*) filter (where household_safe is false or amps_120 > 15) as household_unsafe_count,
           pg_catalog.count(*) filter (where dedicated_circuit is true) as dedicated_circuit_count
    from drawn
  )
  select pg_catalog.jsonb_build_object(
    'item_count', item_count, 'total_quantity', total_quantity, 'total_weight_kg', total_weight_kg,
    'total_watts', total_watts, 'total_amps_120v', total_amps_120v, 'total_amps_240v', total_amps_240v,
    'unlinked_count', unlinked_count, 'missing_weight_count', missing_weight_count,
    'missing_power_count', missing_power_count, 'missing_specs_count', missing_specs_count,
    'household_unsafe_count', household_unsafe_count, 'dedicated_circuit_count', dedicated_circuit_count,
    'estimated_circuits_120v', pg_catalog.ceil(total_amps_120v / 15.0)::integer,
    'estimated_circuits_240v', pg_catalog.ceil(total_amps_240v / 20.0)::integer)
  from totals
$$;
revoke execute on function public.get_project_tech_summary(uuid) from public, anon;
grant execute on function public.get_project_tech_summary(uuid) to authenticated, service_role;
