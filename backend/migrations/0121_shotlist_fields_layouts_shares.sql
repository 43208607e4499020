-- The shot list's custom fields and their values, each user's table layouts, and its public
-- share links with the frozen copy guests read by token.

-- An option list of a select or status field: [{key, label, color?}], a colour only as hex.
create function reelmark_private.valid_field_options(p_options jsonb) returns boolean
language sql
immutable
set search_path = ''
as $$
  select pg_catalog.jsonb_typeof(p_options) = 'array'
     and not exists (
       select 1 from pg_catalog.jsonb_array_elements(p_options) o(v)
       where pg_catalog.jsonb_typeof(o.v) <> 'object'
          or pg_catalog.jsonb_typeof(o.v -> 'key') is distinct from 'string'
          or pg_catalog.btrim(o.v ->> 'key') = ''
          or pg_catalog.jsonb_typeof(o.v -> 'label') is distinct from 'string'
          or (o.v ? 'color' and o.v -> 'color' <> 'null'::jsonb
              and coalesce(o.v ->> 'color', '') !~ '^#([0-9a-fA-F]{3}|[0-9a-fA-F]{4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$'));
$$;

create table public.shot_custom_fields (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  key text not null check (pg_catalog.length(key) between 1 and 64),
  label text not null check (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200),
  field_type text not null default 'text' check (field_type in ('text', 'select', 'status')),
  options jsonb not null default '[]'::jsonb
    constraint shot_custom_fields_options_check check (reelmark_private.valid_field_options(options)),
  position double precision not null default 0,
  is_archived boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  unique (project_id, key)
);
comment on table public.shot_custom_fields is 'An extra column of a project''s shot list: text, select or status with its options.';
create unique index shot_custom_fields_project_id on public.shot_custom_fields (project_id, id);

create table public.shot_custom_field_values (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shot_id uuid not null,
  field_id uuid not null,
  value_text text check (value_text is null or pg_catalog.length(value_text) <= 10000),
  value_option text check (value_option is null or pg_catalog.length(value_option) <= 200),
  updated_at timestamptz not null default pg_catalog.now(),
  unique (shot_id, field_id),
  foreign key (project_id, shot_id) references public.shots (project_id, id) on delete cascade,
  foreign key (project_id, field_id) references public.shot_custom_fields (project_id, id) on delete cascade
);
comment on table public.shot_custom_field_values is 'A shot''s value of one custom field.';
create index shot_custom_field_values_project on public.shot_custom_field_values (project_id);
create index shot_custom_field_values_field on public.shot_custom_field_values (field_id);

create trigger shot_custom_fields_updated_at before update on public.shot_custom_fields
  for each row execute function public.set_updated_at();
create trigger shot_custom_field_values_updated_at before update on public.shot_custom_field_values
  for each row execute function public.set_updated_at();

alter table public.shot_custom_fields enable row level security;
alter table public.shot_custom_field_values enable row level security;
revoke all on table public.shot_custom_fields, public.shot_custom_field_values from anon, authenticated;
grant select, insert, update, delete on table public.shot_custom_fields, public.shot_custom_field_values to authenticated;
grant all on table public.shot_custom_fields, public.shot_custom_field_values to service_role;
create policy shotlist_viewers_read on public.shot_custom_fields for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist')));
create policy shotlist_editors_write on public.shot_custom_fields for all to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')))
  with check (project_id in (select public.editable_page_project_ids('shotlist')));
create policy shotlist_viewers_read on public.shot_custom_field_values for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist')));
create policy shotlist_editors_write on public.shot_custom_field_values for all to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')))
  with check (project_id in (select public.editable_page_project_ids('shotlist')));

-- shotlist_layouts: one user's column layout of the project's tables (the shot table in the
-- top-level columns, the other tables under their names in `surfaces`). Each user keeps only
-- their own, in projects they can open.
create table public.shotlist_layouts (
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  visible_columns jsonb,
  column_widths jsonb,
  column_order jsonb,
  surfaces jsonb not null default '{}'::jsonb check (pg_catalog.jsonb_typeof(surfaces) = 'object'),
  updated_at timestamptz not null default pg_catalog.now(),
  primary key (user_id, project_id)
);
comment on table public.shotlist_layouts is 'A user''s column layout of a project''s shot, cast, crew and gear tables.';
create trigger shotlist_layouts_updated_at before update on public.shotlist_layouts
  for each row execute function public.set_updated_at();
alter table public.shotlist_layouts enable row level security;
revoke all on table public.shotlist_layouts from anon, authenticated;
grant select, insert, update, delete on table public.shotlist_layouts to authenticated;
grant all on table public.shotlist_layouts to service_role;
create policy own_layouts on public.shotlist_layouts for all to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()) and project_id in (select public.readable_project_ids()));

-- shotlist_shares: public read-only links of a shot list, optionally limited to some scenes.
-- The backend makes the token; a link keeps its token and project for life. Guests read only the
-- frozen copy, refreshed by editors through refresh_shotlist_share.
create table public.shotlist_shares (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  version_id uuid,
  label text check (label is null or (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200)),
  token text not null unique,
  is_active boolean not null default true,
  filter_config jsonb not null default '{}'::jsonb check (pg_catalog.jsonb_typeof(filter_config) = 'object'),
  expires_at timestamptz,
  shared_at timestamptz,
  revoked_at timestamptz,
  frozen_content jsonb,
  created_by uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  foreign key (project_id, version_id) references public.shotlist_versions (project_id, id) on delete set null (version_id)
);
comment on table public.shotlist_shares is 'A public read-only link of a shot list: its token, scope, state and the frozen copy it shows.';
create index shotlist_shares_project on public.shotlist_shares (project_id, created_at desc);

create function reelmark_private.guard_shotlist_share() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    new.token := pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
    new.shared_at := null;
    new.revoked_at := null;
    new.frozen_content := null;
    return new;
  end if;
  if new.token is distinct from old.token or new.project_id is distinct from old.project_id then
    raise exception 'a share link keeps its token and its project' using errcode = '42501';
  end if;
  if old.is_active and not new.is_active then
    new.revoked_at := pg_catalog.now();
  elsif new.is_active then
    new.revoked_at := null;
  end if;
  new.updated_at := pg_catalog.now();
  return new;
end
$$;
create trigger shotlist_shares_guard before insert or update on public.shotlist_shares
  for each row execute function reelmark_private.guard_shotlist_share();

alter table public.shotlist_shares enable row level security;
revoke all on table public.shotlist_shares from anon, authenticated;
grant select, delete on table public.shotlist_shares to authenticated;
grant insert (id, project_id, version_id, label, is_active, filter_config, expires_at) on table public.shotlist_shares to authenticated;
grant update (label, is_active, filter_config, expires_at) on table public.shotlist_shares to authenticated;
grant all on table public.shotlist_shares to service_role;
create policy shotlist_viewers_read on public.shotlist_shares for select to authenticated
  using (project_id in (select public.viewable_page_project_ids('shotlist')));
create policy shotlist_editors_insert on public.shotlist_shares for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('shotlist')) and created_by = (select auth.uid()));
create policy shotlist_editors_update on public.shotlist_shares for update to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')))
  with check (project_id in (select public.editable_page_project_ids('shotlist')));
create policy shotlist_editors_delete on public.shotlist_shares for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('shotlist')));

-- The scenes a link's scope lets through: all, interiors, exteriors (INT/EXT counts as both), one
-- time of day, or a chosen list. An unknown scope lets every scene through, as the page reads it.
create function reelmark_private.scene_in_share_scope(p_scene jsonb, p_scope jsonb) returns boolean
language sql
immutable
set search_path = ''
as $$
  select case coalesce(p_scope ->> 'filterMode', 'all')
           when 'int' then pg_catalog.upper(coalesce(p_scene ->> 'setting', 'INT')) in ('INT', 'INT/EXT')
           when 'ext' then pg_catalog.upper(coalesce(p_scene ->> 'setting', 'INT')) in ('EXT', 'INT/EXT')
           when 'time_of_day' then pg_catalog.jsonb_typeof(p_scope -> 'timeOfDay') <> 'string'
                                or pg_catalog.lower(coalesce(p_scene ->> 'time_of_day', '')) = pg_catalog.lower(p_scope ->> 'timeOfDay')
           when 'custom' then pg_catalog.jsonb_typeof(p_scope -> 'selectedSceneIds') = 'array'
                          and (p_scope -> 'selectedSceneIds') ? (p_scene ->> 'id')
           else true
         end;
$$;

-- Narrows a frozen copy to a scope: its scenes, the shots of those scenes and their values.
create function reelmark_private.shotlist_share_in_scope(p_content jsonb, p_scope jsonb) returns jsonb
language sql
immutable
set search_path = ''
as $$
  with scenes as (
    select s.v from pg_catalog.jsonb_array_elements(coalesce(p_content -> 'scenes', '[]'::jsonb)) s(v)
    where reelmark_private.scene_in_share_scope(s.v, p_scope)
  ), shots as (
    select t.v from pg_catalog.jsonb_array_elements(coalesce(p_content -> 'shots', '[]'::jsonb)) t(v)
    where t.v ->> 'shotlist_scene_id' in (select s.v ->> 'id' from scenes s)
  )
  select p_content
         || pg_catalog.jsonb_build_object(
              'scenes', coalesce((select pg_catalog.jsonb_agg(s.v) from scenes s), '[]'::jsonb),
              'shots', coalesce((select pg_catalog.jsonb_agg(t.v) from shots t), '[]'::jsonb),
              'custom_field_values', coalesce((
                select pg_catalog.jsonb_agg(c.v)
                from pg_catalog.jsonb_array_elements(coalesce(p_content -> 'custom_field_values', '[]'::jsonb)) c(v)
                where c.v ->> 'shot_id' in (select t.v ->> 'id' from shots t)), '[]'::jsonb));
$$;

-- Freezes the link's version (else the working version) within its scope, with the project's
-- title, custom fields and brand, for those who may edit the shot list; with p_log the refresh
-- is recorded as a share event.
create function public.refresh_shotlist_share(p_token text, p_log boolean default true) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_share public.shotlist_shares;
  v_version uuid;
  v_content jsonb;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  select l.* into v_share from public.shotlist_shares l where l.token = p_token;
  if not found or not public.can_edit_page(v_share.project_id, 'shotlist') then
    raise exception 'permission denied: only editors of the shot list refresh its links' using errcode = '42501';
  end if;
  v_version := coalesce(v_share.version_id,
                        (select v.id from public.shotlist_versions v where v.project_id = v_share.project_id and v.is_active));
  select pg_catalog.jsonb_build_object(
    'project_title', p.title,
    'branding', (select pg_catalog.jsonb_build_object('name', b.name, 'logo_url', b.logo_url,
                                                      'primary_color', b.primary_color,
                                                      'secondary_color', b.secondary_color,
                                                      'font_family', b.font_family)
                 from public.user_brands b where b.id = p.brand_id),
    'last_updated', greatest(
      (select pg_catalog.max(s.updated_at) from public.scenes s where s.project_id = p.id),
      (select pg_catalog.max(t.updated_at) from public.shots t where t.project_id = p.id and t.version_id = v_version)),
    'scenes', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                          'id', s.id, 'name', s.name, 'setting', s.setting, 'time_of_day', s.time_of_day,
                          'location', s.location_name, 'position', s.position) order by s.position)
                        from public.scenes s where s.project_id = p.id), '[]'::jsonb),
    'shots', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                         'id', t.id, 'shotlist_scene_id', t.shotlist_scene_id, 'shot_number', t.shot_number,
                         'description', t.description, 'type', t.type, 'angle', t.angle, 'lens', t.lens,
                         'notes', t.notes, 'status', t.status, 'position', t.position) order by t.position)
                       from public.shots t where t.project_id = p.id and t.version_id = v_version), '[]'::jsonb),
    'custom_fields', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                                 'id', f.id, 'label', f.label, 'field_type', f.field_type, 'options', f.options)
                                 order by f.position)
                               from public.shot_custom_fields f where f.project_id = p.id and not f.is_archived), '[]'::jsonb),
    'custom_field_values', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                                       'shot_id', c.shot_id, 'field_id', c.field_id,
                                       'value_text', c.value_text, 'value_option', c.value_option))
                                     from public.shot_custom_field_values c
                                     join public.shot_custom_fields f on f.id = c.field_id and not f.is_archived
                                     join public.shots t on t.id = c.shot_id and t.version_id = v_version
                                     where c.project_id = p.id), '[]'::jsonb))
  into v_content
  from public.projects p where p.id = v_share.project_id;

  update public.shotlist_shares l
  set frozen_content = reelmark_private.shotlist_share_in_scope(v_content, l.filter_config),
      shared_at = pg_catalog.now()
  where l.id = v_share.id
  returning l.* into v_share;
  if coalesce(p_log, true) then
    insert into public.share_events (project_id, target_type, target_id, action)
    values (v_share.project_id, 'shotlist', v_share.id::text, 'updated');
  end if;
  return pg_catalog.jsonb_build_object('id', v_share.id, 'shared_at', v_share.shared_at);
end
$$;
revoke execute on function public.refresh_shotlist_share(text, boolean) from public, anon;
grant execute on function public.refresh_shotlist_share(text, boolean) to authenticated, service_role;

-- What the public page of a link shows: the frozen copy of an active, unexpired link, narrowed
-- again to the link's current scope; null for any other token, so the answer never tells
-- revoked from unknown.
create function public.get_shared_shotlist(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select reelmark_private.shotlist_share_in_scope(l.frozen_content, l.filter_config)
         || pg_catalog.jsonb_build_object('shared_at', l.shared_at)
  from public.shotlist_shares l
  where l.token = p_token and l.is_active and l.frozen_content is not null
    and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
revoke execute on function public.get_shared_shotlist(text) from public;
grant execute on function public.get_shared_shotlist(text) to anon, authenticated, service_role;

-- The version of what an open link shows, now for shot-list links too.
create or replace function public.get_share_version(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(
    (select pg_catalog.jsonb_build_object('version', greatest(d.updated_at, l.updated_at))
     from reelmark_private.open_share_link(p_token) l
     join public.documents d on d.id = l.document_id
     where l.id is not null),
    (select pg_catalog.jsonb_build_object('version', l.shared_at)
     from public.script_shares l
     where l.token = p_token and l.is_active and l.shared_at is not null
       and (l.expires_at is null or l.expires_at > pg_catalog.now())),
    (select pg_catalog.jsonb_build_object('version', l.shared_at)
     from public.shotlist_shares l
     where l.token = p_token and l.is_active and l.shared_at is not null
       and (l.expires_at is null or l.expires_at > pg_catalog.now())));
$$;
