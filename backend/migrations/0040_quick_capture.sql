-- quick_ideas and quick_todos: two small personal lists of the signed-in user, filled from the
-- sidebar's plus button and the dashboard. Each user reads and writes only their own rows.

create table public.quick_ideas (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  content text not null check (pg_catalog.btrim(content) <> '' and pg_catalog.char_length(content) <= 10000),
  is_archived boolean not null default false,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.quick_ideas is 'A short note of one user, optionally about a project; archived ideas are listed apart.';

create index quick_ideas_user_created on public.quick_ideas (user_id, created_at desc);

create table public.quick_todos (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  content text not null check (pg_catalog.btrim(content) <> '' and pg_catalog.char_length(content) <= 2000),
  due_date date,
  priority text not null default 'none' check (priority in ('none', 'low', 'medium', 'high')),
  sort_order integer not null default 0,
  is_completed boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.quick_todos is 'A task of one user with an optional due day and priority, in the order the user gave.';

create index quick_todos_user_order on public.quick_todos (user_id, sort_order, created_at);

revoke all on table public.quick_ideas, public.quick_todos from anon, authenticated;
grant all on table public.quick_ideas, public.quick_todos to service_role;
grant select, insert, update, delete on table public.quick_ideas, public.quick_todos to authenticated;

alter table public.quick_ideas enable row level security;
alter table public.quick_todos enable row level security;

create policy quick_ideas_own on public.quick_ideas for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

create policy quick_todos_own on public.quick_todos for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
