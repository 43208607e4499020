-- The extra properties a project keeps for its cast or its crew, and each member's values of them.
-- People editors define them; whoever reads the people page reads them.
create table public.people_custom_fields (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  scope text not null check (scope in ('cast', 'crew')),
  key text not null check (pg_catalog.length(key) between 1 and 64),
  label text not null check (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200),
  field_type text not null default 'text' check (field_type in ('text', 'select', 'status')),
  options jsonb not null default '[]'::jsonb
    constraint people_custom_fields_options_check check (reelmark_private.valid_field_options(options)),
  position integer not null default 0,
  is_archived boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  unique (project_id, key)
);
comment on table public.people_custom_fields is 'An extra column of a project''s cast or crew: text, select or status with its options.';
create unique index people_custom_fields_project_id on public.people_custom_fields (project_id, id);
create index people_custom_fields_scope on public.people_custom_fields (project_id, scope, position);

-- A member's value of one field. The member is a cast or crew row of the field's project, so the
-- value carries no foreign key to either table; it goes with its field.
create table public.people_custom_field_values (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  entity_id uuid not null,
  field_id uuid not null,
  value_text text check (value_text is null or pg_catalog.length(value_text) <= 10000),
  value_option text check (value_option is null or pg_catalog.length(value_option) <= 200),
  updated_at timestamptz not null default pg_catalog.now(),
  unique (entity_id, field_id),
  foreign key (project_id, field_id) references public.people_custom_fields (project_id, id) on delete cascade
);
comment on table public.people_custom_field_values is 'A cast or crew member''s value of one custom people field.';
create index people_custom_field_values_project on public.people_custom_field_values (project_id);

create trigger people_custom_fields_updated_at before update on public.people_custom_fields
  for each row execute function public.set_updated_at();
create trigger people_custom_field_values_updated_at before update on public.people_custom_field_values
  for each row execute function public.set_updated_at();

alter table public.people_custom_fields enable row level security;
alter table public.people_custom_field_values enable row level security;
revoke all on table public.people_custom_fields, public.people_custom_field_values from anon, authenticated;
grant select, insert, update, delete on table public.people_custom_fields, public.people_custom_field_values to authenticated;
grant all on table public.people_custom_fields, public.people_custom_field_values to service_role;
create policy people_viewers_read on public.people_custom_fields for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('people')));
create policy people_editors_write on public.people_custom_fields for all to authenticated
  using (project_id in (select public.editable_page_project_ids('people')))
  with check (project_id in (select public.editable_page_project_ids('people')));
create policy people_viewers_read on public.people_custom_field_values for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('people')));
create policy people_editors_write on public.people_custom_field_values for all to authenticated
  using (project_id in (select public.editable_page_project_ids('people')))
  with check (project_id in (select public.editable_page_project_ids('people')));
