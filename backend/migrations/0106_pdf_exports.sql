-- pdf_exports: the history of rendered PDFs. The PDF service writes one row for every PDF it
-- hands out, in the request that rendered it, through pdf_service.record_export; nobody writes
-- the table directly. The project's members read its rows; an export outside a project is
-- read by the person who made it.

create table public.pdf_exports (
  id uuid primary key default gen_random_uuid(),
  project_id uuid references public.projects (id) on delete cascade,
  page_type text not null check (pg_catalog.char_length(page_type) between 1 and 64),
  page_size text check (pg_catalog.char_length(page_size) <= 32),
  orientation text check (pg_catalog.char_length(orientation) <= 32),
  detail_level text check (pg_catalog.char_length(detail_level) <= 64),
  backend text check (pg_catalog.char_length(backend) <= 64),
  document_title text check (pg_catalog.char_length(document_title) <= 300),
  is_test boolean not null default false,
  exported_by_name text check (pg_catalog.char_length(exported_by_name) <= 200),
  page_count integer not null check (page_count >= 0),
  byte_size bigint not null check (byte_size >= 0),
  created_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.pdf_exports is 'One rendered PDF: its kind (page_type), paper, who exported it, its pages and bytes, and when.';

-- The share dashboard lists a project's exports newest first.
create index pdf_exports_project_recent on public.pdf_exports (project_id, created_at desc);
create index pdf_exports_created_by on public.pdf_exports (created_by);

revoke all on table public.pdf_exports from anon, authenticated;
grant all on table public.pdf_exports to service_role;
grant select on table public.pdf_exports to authenticated;

alter table public.pdf_exports enable row level security;

create policy members_read on public.pdf_exports for select to authenticated
  using (project_id in (select public.readable_project_ids())
         or (project_id is null and created_by = (select auth.uid())));

-- The PDF service's own schema: the table API serves only public, so pages cannot call it.
create schema pdf_service;
revoke all on schema pdf_service from public;
grant usage on schema pdf_service to authenticated, service_role;

-- Records one export for the caller, who must be able to read the project (a service-role
-- caller records without a person). Anyone else is refused with 42501.
create function pdf_service.record_export(
  p_project_id uuid,
  p_page_type text,
  p_page_size text,
  p_orientation text,
  p_detail_level text,
  p_document_title text,
  p_exported_by_name text,
  p_page_count integer,
  p_byte_size bigint
) returns uuid
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_id uuid;
begin
  if (select auth.role()) is distinct from 'service_role' then
    if (select auth.uid()) is null then
      raise exception 'only a signed-in user can export PDFs' using errcode = '42501';
    end if;
    if p_project_id is not null and not public.can_read_project(p_project_id) then
      raise exception 'not a member of this project' using errcode = '42501';
    end if;
  end if;
  insert into public.pdf_exports
    (project_id, page_type, page_size, orientation, detail_level, backend, document_title,
     exported_by_name, page_count, byte_size, created_by)
  values (p_project_id, p_page_type, p_page_size, p_orientation, pg_catalog.left(p_detail_level, 64),
          'chromium', pg_catalog.left(p_document_title, 300), pg_catalog.left(p_exported_by_name, 200),
          p_page_count, p_byte_size, (select auth.uid()))
  returning id into v_id;
  return v_id;
end;
$$;
revoke execute on function pdf_service.record_export(uuid, text, text, text, text, text, text, integer, bigint)
  from public, anon;
grant execute on function pdf_service.record_export(uuid, text, text, text, text, text, text, integer, bigint)
  to authenticated, service_role;
