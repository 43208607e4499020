-- The pay rate of each cast or crew member as the finance view reads it. Saving a member with a
-- rate copies it here in the database, so every path that saves people copies it, whoever saves.
-- Pay is private: only those who may edit the project's finance page read or change these rows.
create table public.finance_person_rates (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  -- A cast or a crew member: both kinds are named by this one column.
  crew_member_id uuid not null,
  rate_amount numeric not null check (rate_amount >= 0),
  rate_type text not null check (rate_type in ('hour', 'day')),
  currency text not null default 'USD'
);
comment on table public.finance_person_rates is 'The rate of a cast or crew member as the finance view reads it.';
create index finance_person_rates_member on public.finance_person_rates (project_id, crew_member_id);

revoke all on table public.finance_person_rates from anon, authenticated;
grant all on table public.finance_person_rates to service_role;
grant select, insert, update, delete on table public.finance_person_rates to authenticated;
alter table public.finance_person_rates enable row level security;

create policy finance_editors_read on public.finance_person_rates for select to authenticated
  using (project_id in (select public.editable_page_project_ids('finance')));
create policy finance_editors_write on public.finance_person_rates for all to authenticated
  using (project_id in (select public.editable_page_project_ids('finance')))
  with check (project_id in (select public.editable_page_project_ids('finance')));

-- Writes a member's rate to their rate rows, or adds one when they have none. A flat rate is kept
-- as a day rate. The copy never undoes the member's own save: a failure is only logged.
create function reelmark_private.copy_person_rate(p_project_id uuid, p_member_id uuid, p_amount numeric,
                                                  p_unit text, p_currency text)
returns void
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_type text := case when p_unit = 'hour' then 'hour' else 'day' end;
  v_currency text := coalesce(nullif(pg_catalog.btrim(p_currency), ''), 'USD');
begin
  update public.finance_person_rates
     set rate_amount = p_amount, rate_type = v_type, currency = v_currency
   where project_id = p_project_id and crew_member_id = p_member_id;
  if not found then
    insert into public.finance_person_rates (project_id, crew_member_id, rate_amount, rate_type, currency)
    values (p_project_id, p_member_id, p_amount, v_type, v_currency);
  end if;
exception when others then
  raise warning 'rate copy of member % failed: %', p_member_id, sqlerrm;
end;
$$;
revoke execute on function reelmark_private.copy_person_rate(uuid, uuid, numeric, text, text)
  from public, anon, authenticated;

-- An update that sets the rate copies it; updates of other columns leave finance alone.
create function reelmark_private.copy_rate_on_update() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform reelmark_private.copy_person_rate(new.project_id, new.id, new.pay_rate, new.pay_rate_unit,
                                            new.pay_rate_currency);
  return null;
end;
$$;
revoke execute on function reelmark_private.copy_rate_on_update() from public, anon, authenticated;

create trigger copy_rate_on_update after update of pay_rate on public.project_cast
  for each row when (new.pay_rate is not null) execute function reelmark_private.copy_rate_on_update();
create trigger copy_rate_on_update after update of pay_rate on public.project_crew
  for each row when (new.pay_rate is not null) execute function reelmark_private.copy_rate_on_update();

-- A crew member added with a rate gets a rate row. The check waits for the end of the
-- transaction: a person moved from the cast arrives with their rate rows re-pointed to the new
-- entry, and those are kept as they are rather than joined by another.
create function reelmark_private.copy_rate_on_crew_insert() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_crew public.project_crew;
begin
  select c.* into v_crew from public.project_crew c where c.id = new.id;
  if found and v_crew.pay_rate is not null
     and not exists (select 1 from public.finance_person_rates r
                     where r.project_id = v_crew.project_id and r.crew_member_id = v_crew.id) then
    perform reelmark_private.copy_person_rate(v_crew.project_id, v_crew.id, v_crew.pay_rate, v_crew.pay_rate_unit,
                                              v_crew.pay_rate_currency);
  end if;
  return null;
end;
$$;
revoke execute on function reelmark_private.copy_rate_on_crew_insert() from public, anon, authenticated;

create constraint trigger copy_rate_on_insert after insert on public.project_crew
  deferrable initially deferred
  for each row when (new.pay_rate is not null) execute function reelmark_private.copy_rate_on_crew_insert();

-- A removed member's rate goes with them, so no private pay outlives the person it belongs to.
create function reelmark_private.drop_rates_of_removed_member() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  delete from public.finance_person_rates where project_id = old.project_id and crew_member_id = old.id;
  return null;
end;
$$;
revoke execute on function reelmark_private.drop_rates_of_removed_member() from public, anon, authenticated;

create trigger drop_rates_on_delete after delete on public.project_cast
  for each row execute function reelmark_private.drop_rates_of_removed_member();
create trigger drop_rates_on_delete after delete on public.project_crew
  for each row execute function reelmark_private.drop_rates_of_removed_member();
