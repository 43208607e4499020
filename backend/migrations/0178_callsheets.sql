-- Call sheets: one row per planned shooting day of a project, holding the draft (its own columns,
-- the paged block layout and the planning record embedded in `notes`), and the numbered versions
-- that publishing freezes. Members of the call-sheet page read both; its editors write the draft;
-- versions are added only by `publish_callsheet_version` and go with their call sheet.

create table public.callsheets (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid,
  title text not null default 'Untitled Callsheet' check (pg_catalog.length(title) <= 300),
  status text not null default 'draft' check (status in ('draft', 'published', 'completed')),
  general_call_time text,
  location_name text,
  address text,
  lat double precision check (lat is null or lat between -90 and 90),
  lon double precision check (lon is null or lon between -180 and 180),
  notes text,
  layout jsonb,
  departments jsonb not null default '[]'::jsonb,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  -- A deleted day leaves its call sheet in place, unlinked.
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete set null (shoot_day_id)
);
comment on table public.callsheets is 'A call sheet draft of a project: its own columns, block layout and planning record.';
create unique index callsheets_project_id on public.callsheets (project_id, id);
create index callsheets_project_created on public.callsheets (project_id, created_at desc);
create index callsheets_shoot_day on public.callsheets (shoot_day_id);

-- Several pages rewrite `notes` after reading it; they write only if `updated_at` is still what
-- they read. So every update must move `updated_at` forward, even two within one transaction
-- clock tick, or a stale writer could match.
create function reelmark_private.touch_callsheet() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  new.general_call_time := reelmark_private.clock_text(new.general_call_time);
  if new.departments is null or pg_catalog.jsonb_typeof(new.departments) <> 'array' then
    new.departments := '[]'::jsonb;
  end if;
  if tg_op = 'UPDATE' then
    new.updated_at := greatest(pg_catalog.clock_timestamp(), old.updated_at + interval '1 microsecond');
  end if;
  return new;
end
$$;
create trigger callsheets_touch before insert or update on public.callsheets
  for each row execute function reelmark_private.touch_callsheet();

create table public.callsheet_versions (
  id uuid primary key default gen_random_uuid(),
  callsheet_id uuid not null references public.callsheets (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  version_number integer not null check (version_number >= 1),
  snapshot jsonb not null check (pg_catalog.jsonb_typeof(snapshot) = 'object'),
  published_by uuid references public.profiles (id) on delete set null,
  published_at timestamptz not null default pg_catalog.now(),
  constraint callsheet_versions_number unique (callsheet_id, version_number)
);
comment on table public.callsheet_versions is 'A published, frozen version of a call sheet; numbered 1, 2, 3 per call sheet.';
create index callsheet_versions_project on public.callsheet_versions (project_id);

revoke all on table public.callsheets, public.callsheet_versions from anon, authenticated;
grant all on table public.callsheets, public.callsheet_versions to service_role;
grant select, insert, update, delete on table public.callsheets to authenticated;
grant select on table public.callsheet_versions to authenticated;

alter table public.callsheets enable row level security;
alter table public.callsheet_versions enable row level security;

create policy callsheet_members_read on public.callsheets for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('callsheet')));
create policy callsheet_editors_write on public.callsheets for all to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')))
  with check (project_id in (select public.editable_page_project_ids('callsheet')));

create policy callsheet_members_read on public.callsheet_versions for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('callsheet')));

-- Publishing: the next number is taken under a lock on the call sheet, so two editors publishing
-- at once get two numbers instead of one failing on the unique number.
create function public.publish_callsheet_version(p_callsheet_id uuid, p_snapshot jsonb)
returns public.callsheet_versions
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_project uuid;
  v_number integer;
  v_row public.callsheet_versions;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  select c.project_id into v_project from public.callsheets c where c.id = p_callsheet_id for update;
  if v_project is null or not public.can_edit_page(v_project, 'callsheet') then
    raise exception 'permission denied: only editors of the call sheets publish them' using errcode = '42501';
  end if;
  if p_snapshot is null or pg_catalog.jsonb_typeof(p_snapshot) <> 'object' then
    raise exception 'a call sheet snapshot must be a JSON object' using errcode = '22023';
  end if;
  select coalesce(max(v.version_number), 0) + 1 into v_number
  from public.callsheet_versions v where v.callsheet_id = p_callsheet_id;
  insert into public.callsheet_versions (callsheet_id, project_id, version_number, snapshot, published_by)
  values (p_callsheet_id, v_project, v_number, p_snapshot, (select auth.uid()))
  returning * into v_row;
  update public.callsheets set status = 'published' where id = p_callsheet_id;
  return v_row;
end
$$;
revoke execute on function public.publish_callsheet_version(uuid, jsonb) from public, anon;
grant execute on function public.publish_callsheet_version(uuid, jsonb) to authenticated, service_role;
