-- The blocks of a project page's layout: the overview's widgets and layout blocks (page key
-- "project_overview") and the screenplay's title page (page key "script"). Every user of the
-- project sees the same layout. Reading needs access to the page the key belongs to, writing
-- needs edit access to it (page_level), so a "view" user of the overview cannot change blocks.

create table public.layout_blocks (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  page_key text not null default 'project_overview' check (page_key in ('project_overview', 'script')),
  type text not null check (type <> ''),
  order_index integer not null default 0,
  col_span integer not null default 4,
  row_span integer not null default 1,
  slot_w integer,
  slot_h integer,
  slot_x integer,
  slot_y integer,
  custom_title text,
  content_html text,
  text_align text check (text_align in ('left', 'center', 'right')),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.layout_blocks is 'One block of a project page''s layout: a widget or a layout block, placed by its order.';

create index layout_blocks_page_order on public.layout_blocks (project_id, page_key, order_index);

create trigger layout_blocks_updated_at before update on public.layout_blocks
  for each row execute function public.set_updated_at();

-- The key of page_permissions that guards a layout page.
create function public.layout_page_permission(p_page_key text) returns text
language sql
immutable
set search_path = ''
as $$
  select case p_page_key when 'project_overview' then 'overview' when 'script' then 'script' end;
$$;
revoke execute on function public.layout_page_permission(text) from public, anon;
grant execute on function public.layout_page_permission(text) to authenticated, service_role;

revoke all on table public.layout_blocks from anon, authenticated;
grant all on table public.layout_blocks to service_role;
grant select, insert, update, delete on table public.layout_blocks to authenticated;

alter table public.layout_blocks enable row level security;

create policy page_viewers_read on public.layout_blocks for select to authenticated
  using ((page_key = 'project_overview' and project_id in (select public.viewable_page_project_ids('overview')))
      or (page_key = 'script' and project_id in (select public.viewable_page_project_ids('script'))));
create policy page_editors_write on public.layout_blocks for all to authenticated
  using ((page_key = 'project_overview' and project_id in (select public.editable_page_project_ids('overview')))
      or (page_key = 'script' and project_id in (select public.editable_page_project_ids('script'))))
  with check ((page_key = 'project_overview' and project_id in (select public.editable_page_project_ids('overview')))
      or (page_key = 'script' and project_id in (select public.editable_page_project_ids('script'))));
