-- Saved overview layouts and the owner's default layout for new projects, and the one-step
-- reorder of a user's to-dos.
--
-- A template belongs to one user: only they read, write or delete it. The default layout lives
-- in the user's own profile row (only they may change it) and acts only on projects they own,
-- once per project: the project's flag records that it was applied, and only the owner's
-- application sets it.

create table public.user_layout_templates (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  name text not null check (pg_catalog.btrim(name) <> '' and pg_catalog.char_length(name) <= 200),
  blocks jsonb not null check (jsonb_typeof(blocks) = 'array'),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_layout_templates is 'An overview layout a user saved to apply to other projects: blocks of {type, colSpan, rowSpan}.';

create index user_layout_templates_user_created on public.user_layout_templates (user_id, created_at desc);

create trigger user_layout_templates_updated_at before update on public.user_layout_templates
  for each row execute function public.set_updated_at();

revoke all on table public.user_layout_templates from anon, authenticated;
grant all on table public.user_layout_templates to service_role;
grant select, insert, update, delete on table public.user_layout_templates to authenticated;

alter table public.user_layout_templates enable row level security;

create policy user_layout_templates_own on public.user_layout_templates for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

alter table public.profiles
  add constraint profiles_default_overview_layout_kind
  check (default_overview_layout_kind is null or default_overview_layout_kind in ('builtin', 'template'));

alter table public.projects
  add column owner_default_overview_layout_applied boolean not null default false;

-- The applied flag is not among the project columns users may update: only the owner's
-- application below sets it.

-- Applies the signed-in owner's default layout to the project's empty overview, once: inserts
-- the rows and sets the project's applied flag in one transaction. Inserts nothing (and answers
-- no rows) for a caller who is not the owner, a project that already had it applied, or a page
-- that has blocks by now. Shares the fill lock of fill_empty_layout, so two pages filling one
-- overview never mix two layouts.
--
-- p_rows: a JSON array of {type, col_span, row_span, order_index, slot_w, slot_h}.
create function public.apply_owner_default_layout(p_project_id uuid, p_page_key text, p_rows jsonb)
returns setof public.layout_blocks
language plpgsql
security definer
set search_path = ''
as $$
begin
  if jsonb_typeof(p_rows) is distinct from 'array' then
    raise exception 'apply_owner_default_layout: rows must be a JSON array' using errcode = '22023';
  end if;

  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('fill_empty_layout:' || p_project_id::text || ':' || p_page_key, 0));
  if not exists (select 1 from public.projects
                 where id = p_project_id and user_id = (select auth.uid()) and not owner_default_overview_layout_applied) then
    return;
  end if;

  return query select * from public.fill_empty_layout(p_project_id, p_page_key, p_rows);
  if found then
    update public.projects set owner_default_overview_layout_applied = true where id = p_project_id;
  end if;
end
$$;

revoke execute on function public.apply_owner_default_layout(uuid, text, jsonb) from public, anon;
grant execute on function public.apply_owner_default_layout(uuid, text, jsonb) to authenticated, service_role;

-- Gives the signed-in user's to-dos the order of p_ids (sort_order 0, 1, 2 …) in one statement,
-- so a reorder is applied whole or not at all. An id that is not one of the caller's to-dos is
-- refused and nothing changes.
create function public.reorder_quick_todos(p_ids uuid[])
returns void
language plpgsql
security invoker
set search_path = ''
as $$
declare
  changed integer;
begin
  if p_ids is null or pg_catalog.cardinality(p_ids) = 0 then
    return;
  end if;
  if pg_catalog.cardinality(p_ids) <> (select count(distinct i) from pg_catalog.unnest(p_ids) as i) then
    raise exception 'reorder_quick_todos: ids must not repeat' using errcode = '22023';
  end if;

  update public.quick_todos t
     set sort_order = (o.ordinality - 1)::integer, updated_at = pg_catalog.now()
    from pg_catalog.unnest(p_ids) with ordinality as o(id, ordinality)
   where t.id = o.id and t.user_id = (select auth.uid());
  get diagnostics changed = row_count;
  if changed <> pg_catalog.cardinality(p_ids) then
    raise exception 'reorder_quick_todos: not every to-do was found' using errcode = 'P0002';
  end if;
end
$$;

revoke execute on function public.reorder_quick_todos(uuid[]) from public, anon;
grant execute on function public.reorder_quick_todos(uuid[]) to authenticated, service_role;
