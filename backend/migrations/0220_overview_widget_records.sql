-- The two lists the project overview keeps of its own: the production's key contacts (copied from
-- the crew) and the project's tasks and deadlines.

create table public.project_contacts (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  name text not null default '' check (pg_catalog.length(name) <= 200),
  role text check (role is null or pg_catalog.length(role) <= 200),
  email text check (email is null or pg_catalog.length(email) <= 320),
  phone text check (phone is null or pg_catalog.length(phone) <= 64),
  source_crew_id uuid,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  -- Adding the same crew member again updates the one contact.
  constraint project_contacts_source unique (project_id, source_crew_id),
  -- A contact copies a crew member of its own project; the copy outlives the crew row.
  foreign key (project_id, source_crew_id) references public.project_crew (project_id, id) on delete set null (source_crew_id)
);
comment on table public.project_contacts is 'A key contact of a production, copied from one of its crew members.';
create index project_contacts_project on public.project_contacts (project_id, created_at);

create table public.project_tasks (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  title text not null check (pg_catalog.btrim(title) <> '' and pg_catalog.length(title) <= 500),
  status text not null default 'todo' check (status in ('todo', 'done')),
  priority text not null default 'normal' check (priority in ('high', 'normal', 'low')),
  due_date date,
  task_kind text check (task_kind is null or task_kind in ('todo', 'deadline')),
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_tasks is 'A to-do or deadline of a project, with an optional due date.';
create index project_tasks_project on public.project_tasks (project_id, status, created_at desc);

create trigger project_contacts_updated_at before update on public.project_contacts
  for each row execute function public.set_updated_at();
create trigger project_tasks_updated_at before update on public.project_tasks
  for each row execute function public.set_updated_at();

revoke all on table public.project_contacts, public.project_tasks from anon, authenticated;
grant all on table public.project_contacts, public.project_tasks to service_role;
grant select, insert, update, delete on table public.project_contacts, public.project_tasks to authenticated;

alter table public.project_contacts enable row level security;
alter table public.project_tasks enable row level security;

-- Contacts carry the crew's phone numbers and addresses: only those who may read the crew see
-- them, and overview editors who may read the crew keep the list.
create policy contact_readers_read on public.project_contacts for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('overview'))
         and project_id in (select public.viewable_page_project_ids('people')));
create policy contact_editors_write on public.project_contacts for all to authenticated
  using (project_id in (select public.editable_page_project_ids('overview'))
         and project_id in (select public.viewable_page_project_ids('people')))
  with check (project_id in (select public.editable_page_project_ids('overview'))
              and project_id in (select public.viewable_page_project_ids('people')));

create policy task_readers_read on public.project_tasks for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('overview')));
create policy task_editors_write on public.project_tasks for all to authenticated
  using (project_id in (select public.editable_page_project_ids('overview')))
  with check (project_id in (select public.editable_page_project_ids('overview')));
