-- Spec values that users propose for catalogue entries, one row per field and submission, and
-- the consensus the backend draws from them per entry and field. Contributions never change an
-- entry by themselves: an administrator applies a consensus value.

create table public.gear_spec_contributions (
  id uuid primary key default gen_random_uuid(),
  catalog_item_id uuid not null references public.gear_catalog_items (id) on delete cascade,
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  field_name text not null check (field_name in ('weight_kg', 'power_watts', 'amps_at_120v', 'amps_at_240v', 'amps_dc',
                                                 'voltage_range', 'battery_types', 'runtime_minutes',
                                                 'charging_minutes', 'notes')),
  raw_input_text text not null check (pg_catalog.btrim(raw_input_text) <> '' and pg_catalog.length(raw_input_text) <= 2000),
  value_numeric numeric check (value_numeric is null or (value_numeric >= 0 and value_numeric < 1e9)),
  value_text text check (value_text is null or pg_catalog.length(value_text) <= 2000),
  unit text check (unit is null or pg_catalog.length(unit) <= 20),
  normalized_numeric numeric check (normalized_numeric is null or (normalized_numeric >= 0 and normalized_numeric < 1e9)),
  normalized_unit text check (normalized_unit is null or pg_catalog.length(normalized_unit) <= 20),
  evidence text check (evidence is null or pg_catalog.length(evidence) <= 500),
  created_at timestamptz not null default pg_catalog.now(),
  check (value_numeric is not null or value_text is not null)
);
comment on table public.gear_spec_contributions is 'A value a user proposed for one spec field of a catalogue entry, as typed and normalised.';
create index gear_spec_contributions_item on public.gear_spec_contributions (catalog_item_id, field_name);
create index gear_spec_contributions_recent on public.gear_spec_contributions (created_at desc);

alter table public.gear_spec_contributions enable row level security;
revoke all on table public.gear_spec_contributions from anon, authenticated;
grant select, insert on table public.gear_spec_contributions to authenticated;
grant all on table public.gear_spec_contributions to service_role;
create policy signed_in_read_contributions on public.gear_spec_contributions for select to authenticated using (true);
create policy own_contributions on public.gear_spec_contributions for insert to authenticated
  with check (user_id = (select auth.uid()));

create table public.gear_spec_consensus (
  catalog_item_id uuid not null references public.gear_catalog_items (id) on delete cascade,
  field_name text not null,
  canonical_value_numeric numeric,
  canonical_value_text text,
  unit text,
  contribution_count integer not null check (contribution_count > 0),
  confidence numeric not null check (confidence >= 0 and confidence <= 100),
  variance_note text,
  updated_at timestamptz not null default pg_catalog.now(),
  primary key (catalog_item_id, field_name)
);
comment on table public.gear_spec_consensus is 'The value the contributions for one field of a catalogue entry agree on, and how firmly.';

alter table public.gear_spec_consensus enable row level security;
revoke all on table public.gear_spec_consensus from anon, authenticated;
grant select on table public.gear_spec_consensus to authenticated;
grant all on table public.gear_spec_consensus to service_role;
create policy signed_in_read_consensus on public.gear_spec_consensus for select to authenticated using (true);

-- Every contribution has the consensus of its field (the administration's queue reads them
-- together); the statement that adds contributions also computes it, so the check is deferred.
alter table public.gear_spec_contributions
  add constraint gear_spec_contributions_consensus foreign key (catalog_item_id, field_name)
  references public.gear_spec_consensus (catalog_item_id, field_name) deferrable initially deferred;

-- Recomputes the consensus of every field of an entry from its contributions:
--   numbers: the median of the normalised values; they disagree when the spread is above a tenth
--            of the median;
--   texts (and numeric fields given only as text): the most frequent value, ignoring case and
--            outer blanks; they disagree when not all agree.
-- Confidence grows with the number of contributions (50, 70, 90, then 100) and halves when they
-- disagree. Fields without contributions lose their consensus.
create function reelmark_private.refresh_gear_consensus(p_catalog_item_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  -- one computation per entry at a time, so concurrent contributors do not interleave
  perform 1 from public.gear_catalog_items where id = p_catalog_item_id for update;

  with given as (
    select c.field_name, coalesce(c.normalized_numeric, c.value_numeric) as number,
           nullif(pg_catalog.btrim(c.value_text), '') as text, c.normalized_unit, c.created_at
    from public.gear_spec_contributions c
    where c.catalog_item_id = p_catalog_item_id
  ), numbers as (
    select field_name, pg_catalog.count(*)::integer as n,
           pg_catalog.percentile_cont(0.5) within group (order by number)::numeric as median,
           pg_catalog.min(number) as low, pg_catalog.max(number) as high,
           pg_catalog.max(normalized_unit) as unit
    from given where number is not null
    group by field_name
  ), texts as (
    select field_name, pg_catalog.lower(text) as folded, pg_catalog.count(*)::integer as n,
           (pg_catalog.array_agg(text order by created_at desc))[1] as latest
    from given where number is null and text is not null
    group by field_name, pg_catalog.lower(text)
  ), text_fields as (
    select distinct on (t.field_name) t.field_name, t.latest, t.n as agreeing,
           (select pg_catalog.sum(x.n) from texts x where x.field_name = t.field_name)::integer as n,
           (select pg_catalog.count(*) from texts x where x.field_name = t.field_name)::integer as variants
    from texts t
    order by t.field_name, t.n desc, t.latest
  ), merged as (
    select field_name, median as value_numeric, null::text as value_text, unit, n,
           case when n > 1 and (high - low) > 0.1 * greatest(pg_catalog.abs(median), 0.000001)
                then pg_catalog.format('Contributions range from %s to %s%s', pg_catalog.round(low, 3)::text,
                                       pg_catalog.round(high, 3)::text, coalesce(' ' || unit, ''))
           end as note
    from numbers
    union all
    select f.field_name, null, f.latest, null, f.n,
           case when f.variants > 1 then pg_catalog.format('%s different values among %s contributions', f.variants, f.n) end
    from text_fields f
    where not exists (select from numbers m where m.field_name = f.field_name)
  )
  insert into public.gear_spec_consensus as s (catalog_item_id, field_name, canonical_value_numeric, canonical_value_text,
                                              unit, contribution_count, confidence, variance_note, updated_at)
  select p_catalog_item_id, field_name, value_numeric, value_text, unit, n,
         least(100, 30 + 20 * n) / (case when note is null then 1 else 2 end), note, pg_catalog.now()
  from merged
  on conflict (catalog_item_id, field_name) do update
    set canonical_value_numeric = excluded.canonical_value_numeric,
        canonical_value_text = excluded.canonical_value_text,
        unit = excluded.unit,
        contribution_count = excluded.contribution_count,
        confidence = excluded.confidence,
        variance_note = excluded.variance_note,
        updated_at = excluded.updated_at;

  delete from public.gear_spec_consensus s
  where s.catalog_item_id = p_catalog_item_id
    and not exists (select from public.gear_spec_contributions c
                    where c.catalog_item_id = p_catalog_item_id and c.field_name = s.field_name);

end;
$$;
revoke execute on function reelmark_private.refresh_gear_consensus(uuid) from public;

create function reelmark_private.refresh_consensus_of_changed_contributions() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_item uuid;
begin
  for v_item in select distinct catalog_item_id from changed loop
    perform reelmark_private.refresh_gear_consensus(v_item);
  end loop;
  return null;
end;
$$;
create trigger gear_spec_contributions_added after insert on public.gear_spec_contributions
  referencing new table as changed for each statement
  execute function reelmark_private.refresh_consensus_of_changed_contributions();
create trigger gear_spec_contributions_removed after delete on public.gear_spec_contributions
  referencing old table as changed for each statement
  execute function reelmark_private.refresh_consensus_of_changed_contributions();

-- Recomputes an entry's consensus (contributions already do on their way in) and answers its
-- rows.
create function public.compute_gear_consensus(p_catalog_item_id uuid) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  if (select auth.uid()) is null and (select auth.role()) is distinct from 'service_role' then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if not exists (select from public.gear_catalog_items where id = p_catalog_item_id) then
    raise exception 'No such catalog item' using errcode = 'P0002';
  end if;
  perform reelmark_private.refresh_gear_consensus(p_catalog_item_id);
  return coalesce((
    select pg_catalog.jsonb_agg(pg_catalog.to_jsonb(s) order by s.field_name)
    from public.gear_spec_consensus s where s.catalog_item_id = p_catalog_item_id), '[]'::jsonb);
end;
$$;
revoke execute on function public.compute_gear_consensus(uuid) from public, anon;
grant execute on function public.compute_gear_consensus(uuid) to authenticated, service_role;
