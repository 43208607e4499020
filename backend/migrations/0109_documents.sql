-- The documents hub's records: document folders, screenplay records behind script documents,
-- the purge outcome of deleted documents, converting workspace documents into a project, the
-- files of workspace documents for every reader of the document, the guests' reads and writes
-- of a shared document, and documents in the project search.

-- document_folders: a folder of a project's (or a workspace's) documents. Folders nest through
-- parent_id. A folder with sub-folders cannot be deleted before they are moved or deleted, and
-- deleting a folder never deletes its documents: they become unfiled, so a document is only
-- ever removed through its own deletion, which purges its stored files.
create table public.document_folders (
  id uuid primary key default gen_random_uuid(),
  project_id uuid references public.projects (id) on delete cascade,
  workspace_id uuid references public.workspaces (id) on delete cascade,
  name text not null check (pg_catalog.length(name) between 1 and 200),
  parent_id uuid references public.document_folders (id) on delete restrict,
  color text check (color is null or pg_catalog.length(color) <= 32),
  icon text check (icon is null or pg_catalog.length(icon) <= 100),
  created_by uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  created_at timestamptz not null default pg_catalog.now(),
  check (project_id is not null or workspace_id is not null),
  check (parent_id is distinct from id)
);
comment on table public.document_folders is 'A folder of documents in a project or a workspace; folders nest through parent_id.';
create index document_folders_project on public.document_folders (project_id);
create index document_folders_workspace on public.document_folders (workspace_id) where project_id is null;
create index document_folders_parent on public.document_folders (parent_id);

alter table public.documents
  add constraint documents_folder foreign key (folder_id) references public.document_folders (id) on delete set null;
create index documents_folder on public.documents (folder_id);

alter table public.document_folders enable row level security;
grant select, insert, update, delete on table public.document_folders to authenticated;
grant all on table public.document_folders to service_role;
-- A folder follows the rights of the documents it would hold.
create policy folders_read on public.document_folders for select to authenticated
  using (public.document_level(project_id, workspace_id, created_by) in ('view', 'edit'));
create policy editors_create_folders on public.document_folders for insert to authenticated
  with check (
    created_by = (select auth.uid())
    and case when project_id is not null then public.can_edit_page(project_id, 'docs')
             else workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member'])) end);
create policy editors_change_folders on public.document_folders for update to authenticated
  using (public.document_level(project_id, workspace_id, created_by) = 'edit')
  with check (project_id is null or public.can_edit_page(project_id, 'docs'));
create policy editors_delete_folders on public.document_folders for delete to authenticated
  using (public.document_level(project_id, workspace_id, created_by) = 'edit');

-- A document may only sit in a folder of its own project or workspace.
create function reelmark_private.check_document_folder() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if new.folder_id is not null and not exists (
       select from public.document_folders f
       where f.id = new.folder_id
         and f.project_id is not distinct from new.project_id
         and (new.project_id is not null or f.workspace_id is not distinct from new.workspace_id)) then
    raise exception 'the folder belongs to another project or workspace' using errcode = '23503';
  end if;
  return new;
end
$$;
create trigger documents_folder_scope before insert or update of folder_id, project_id, workspace_id
  on public.documents for each row execute function reelmark_private.check_document_folder();

-- scripts: the screenplay behind a script document.
create table public.scripts (
  id uuid primary key default gen_random_uuid(),
  project_id uuid references public.projects (id) on delete cascade,
  workspace_id uuid references public.workspaces (id) on delete cascade,
  title text not null default 'Untitled Script',
  raw_content text not null default '',
  created_by uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  deleted_at timestamptz,
  check (project_id is not null or workspace_id is not null)
);
comment on table public.scripts is 'A screenplay as Fountain text, held by a script document.';
create index scripts_project on public.scripts (project_id);
alter table public.scripts enable row level security;
grant select, insert, update on table public.scripts to authenticated;
grant all on table public.scripts to service_role;
create policy script_readers_read on public.scripts for select to authenticated
  using (public.document_level(project_id, workspace_id, created_by) in ('view', 'edit'));
create policy script_editors_write on public.scripts for insert to authenticated
  with check (created_by = (select auth.uid()) and public.document_level(project_id, workspace_id, created_by) = 'edit');
create policy script_editors_update on public.scripts for update to authenticated
  using (public.document_level(project_id, workspace_id, created_by) = 'edit');

alter table public.documents
  add constraint documents_script foreign key (script_id) references public.scripts (id) on delete set null;

-- A script document and its screenplay, made together as the caller (the policies decide).
create function public.create_script_document(p_project_id uuid, p_workspace_id uuid, p_title text,
                                              p_folder_id uuid default null)
returns table (out_document_id uuid, out_script_id uuid)
language plpgsql
volatile
set search_path = ''
as $$
declare
  v_title text := coalesce(nullif(pg_catalog.btrim(coalesce(p_title, '')), ''), 'Untitled Script');
  v_workspace uuid := case when p_project_id is null then p_workspace_id end;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if p_project_id is null and v_workspace is null then
    raise exception 'a script document needs a project or a workspace' using errcode = '22023';
  end if;
  insert into public.scripts (project_id, workspace_id, title) values (p_project_id, v_workspace, v_title)
  returning id into out_script_id;
  insert into public.documents (project_id, workspace_id, folder_id, type, title, script_id)
  values (p_project_id, v_workspace, p_folder_id, 'script', v_title, out_script_id)
  returning id into out_document_id;
  return next;
end
$$;
revoke execute on function public.create_script_document(uuid, uuid, text, uuid) from public, anon;
grant execute on function public.create_script_document(uuid, uuid, text, uuid) to authenticated, service_role;

-- A copy of a screenplay in a new script document, as the caller.
create function public.import_script_copy(p_source_script_id uuid, p_project_id uuid, p_workspace_id uuid,
                                          p_title text default null, p_folder_id uuid default null)
returns table (out_document_id uuid, out_script_id uuid)
language plpgsql
volatile
set search_path = ''
as $$
declare
  v_source public.scripts;
begin
  select s.* into v_source from public.scripts s where s.id = p_source_script_id and s.deleted_at is null;
  if not found then
    raise exception 'the screenplay to copy was not found' using errcode = 'P0002';
  end if;
  select c.out_document_id, c.out_script_id into out_document_id, out_script_id
  from public.create_script_document(p_project_id, p_workspace_id, coalesce(p_title, v_source.title || ' (copy)'),
                                     p_folder_id) c;
  update public.scripts set raw_content = v_source.raw_content where id = out_script_id;
  return next;
end
$$;
revoke execute on function public.import_script_copy(uuid, uuid, uuid, text, uuid) from public, anon;
grant execute on function public.import_script_copy(uuid, uuid, uuid, text, uuid) to authenticated, service_role;

-- Workspace documents become the documents of a new project of the workspace, as the caller:
-- the caller must be allowed to make the project and to edit every document. Their folders
-- stay behind, so the documents arrive unfiled.
create function public.convert_documents_to_project(p_document_ids uuid[], p_title text, p_workspace_id uuid)
returns uuid
language plpgsql
volatile
set search_path = ''
as $$
declare
  v_project uuid;
  v_moved integer;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if coalesce(pg_catalog.cardinality(p_document_ids), 0) = 0 then
    raise exception 'No documents selected' using errcode = '22023';
  end if;
  insert into public.projects (user_id, workspace_id, title)
  values ((select auth.uid()), p_workspace_id,
          coalesce(nullif(pg_catalog.btrim(coalesce(p_title, '')), ''), 'Untitled Project'))
  returning id into v_project;
  update public.documents
  set project_id = v_project, workspace_id = null, folder_id = null,
      updated_at = pg_catalog.now(), updated_by = (select auth.uid())
  where id = any (p_document_ids) and project_id is null and workspace_id = p_workspace_id;
  get diagnostics v_moved = row_count;
  if v_moved <> (select pg_catalog.count(distinct d) from pg_catalog.unnest(p_document_ids) d) then
    raise exception 'only workspace documents of this workspace that you may edit can be converted'
      using errcode = '42501';
  end if;
  return v_project;
end
$$;
revoke execute on function public.convert_documents_to_project(uuid[], text, uuid) from public, anon;
grant execute on function public.convert_documents_to_project(uuid[], text, uuid) to authenticated, service_role;

-- What a deletion's purge of stored files achieved, stamped on the deletion's log entry.
alter table public.document_deletion_log
  add column purge_complete boolean,
  add column storage_purge jsonb,
  add column purge_recorded_at timestamptz;

create function public.record_deleted_document_asset_purge(p_document_id uuid, p_complete boolean,
                                                           p_storage_purge jsonb)
returns boolean
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_rows integer;
begin
  if pg_catalog.octet_length(coalesce(p_storage_purge, '{}'::jsonb)::text) > 1048576 then
    raise exception 'the purge outcome is too large' using errcode = '22023';
  end if;
  update public.document_deletion_log
  set purge_complete = coalesce(p_complete, false), storage_purge = p_storage_purge,
      purge_recorded_at = pg_catalog.now()
  where document_id = p_document_id and deleted_by = (select auth.uid());
  get diagnostics v_rows = row_count;
  return v_rows > 0;
end
$$;
revoke execute on function public.record_deleted_document_asset_purge(uuid, boolean, jsonb) from public, anon;
grant execute on function public.record_deleted_document_asset_purge(uuid, boolean, jsonb) to authenticated, service_role;

-- reelmark-assets: the files of a document (".../documents/<documentId>/...") are read by
-- everyone who may read the document, wherever they are kept: a workspace document's files sit
-- in the folder of the user who stored them. The one who deleted a document may remove what it
-- left behind.
create function public.document_of_asset(p_name text) returns uuid
language sql
immutable
set search_path = ''
as $$
  select case
           when p_name ~ '^(project|workspace)/[0-9a-f-]{36}/documents/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}/'
           then pg_catalog.split_part(p_name, '/', 4)::uuid
         end;
$$;
revoke execute on function public.document_of_asset(text) from public, anon;
grant execute on function public.document_of_asset(text) to authenticated, service_role;

create policy assets_document_readers_read on storage.objects for select to authenticated
  using (bucket_id = 'reelmark-assets'
         and exists (select from public.documents d where d.id = public.document_of_asset(name)));
create function public.deleted_document_of_mine(p_document_id uuid) returns boolean
language sql
stable
set search_path = ''
as $$
  select exists (select from public.document_deletion_log l
                 where l.document_id = p_document_id and l.deleted_by = (select auth.uid())
                   and not exists (select from public.documents d where d.id = l.document_id));
$$;
revoke execute on function public.deleted_document_of_mine(uuid) from public, anon;
grant execute on function public.deleted_document_of_mine(uuid) to authenticated, service_role;
create policy assets_document_deleter_read on storage.objects for select to authenticated
  using (bucket_id = 'reelmark-assets' and public.deleted_document_of_mine(public.document_of_asset(name)));
create policy assets_document_deleter_remove on storage.objects for delete to authenticated
  using (bucket_id = 'reelmark-assets' and public.deleted_document_of_mine(public.document_of_asset(name)));

-- Share-link guests. A guest is known by its link's token and the secret its browser holds; a
-- link that was revoked, has expired or does not know the secret admits nobody, checked again
-- on every call, so a revoked link stops at once.
create function reelmark_private.share_guest_link(p_token text, p_secret text) returns public.document_share_links
language sql
stable
security definer
set search_path = ''
as $$
  select l.* from reelmark_private.open_share_link(p_token) l
  where l.id is not null and p_secret is not null and p_secret <> ''
    and exists (select from public.document_share_guests g
                where g.share_link_id = l.id and g.secret_hash = reelmark_private.sha256_hex(p_secret));
$$;
revoke execute on function reelmark_private.share_guest_link(text, text) from public;

-- The version of a shared document's stored state: it changes with the row and with every
-- stored CRDT update.
create function reelmark_private.shared_document_version(p_document_id uuid) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.to_char(d.updated_at at time zone 'UTC', 'YYYYMMDDHH24MISSUS') || '.'
         || coalesce((select pg_catalog.max(s.seq) from public.document_yjs_states s
                      where s.room = 'richdoc:' || d.id::text), 0)::text
  from public.documents d where d.id = p_document_id;
$$;
revoke execute on function reelmark_private.shared_document_version(uuid) from public;

-- A guest's load: {unchanged: true} when p_since is the current version, else {content,
-- yjsState, yjsStates, version}. yjsStates lists every stored update of the room (the state is
-- their merge); yjsState is the newest of them. Answers {error: "invalid_link"} otherwise.
create function reelmark_private.guest_document_load(p_token text, p_secret text, p_since text)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
  v_version text;
begin
  select l.* into v_link from reelmark_private.share_guest_link(p_token, p_secret) l;
  if v_link.id is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_link');
  end if;
  v_version := reelmark_private.shared_document_version(v_link.document_id);
  if v_version is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_link');
  end if;
  if p_since is not null and p_since = v_version then
    return pg_catalog.jsonb_build_object('unchanged', true);
  end if;
  return (
    select pg_catalog.jsonb_build_object(
             'content', d.content,
             'yjsState', (select s.state from public.document_yjs_states s
                          where s.room = 'richdoc:' || d.id::text order by s.seq desc limit 1),
             'yjsStates', coalesce((select pg_catalog.jsonb_agg(s.state order by s.seq)
                                    from public.document_yjs_states s where s.room = 'richdoc:' || d.id::text),
                                   '[]'::jsonb),
             'version', v_version)
    from public.documents d where d.id = v_link.document_id);
end
$$;
revoke execute on function reelmark_private.guest_document_load(text, text, text) from public;

-- A guest's patch: only on an open edit link. The JSON content replaces the document's
-- snapshot; a CRDT state is stored as one more update of the room, merged with the others by
-- every reader. Answers {version} or {error}: "invalid_link", "read_only".
create function reelmark_private.guest_document_patch(p_token text, p_secret text, p_content jsonb,
                                                      p_has_content boolean, p_yjs_state text)
returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
begin
  select l.* into v_link from reelmark_private.share_guest_link(p_token, p_secret) l;
  if v_link.id is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_link');
  end if;
  if v_link.permission <> 'edit' then
    return pg_catalog.jsonb_build_object('error', 'read_only');
  end if;
  if p_has_content then
    update public.documents set content = p_content, updated_at = pg_catalog.now(), updated_by = null
    where id = v_link.document_id;
  end if;
  if p_yjs_state is not null then
    insert into public.document_yjs_states (room, state, created_by)
    values ('richdoc:' || v_link.document_id::text, p_yjs_state, null);
  end if;
  update public.document_share_guests set last_seen_at = pg_catalog.now()
  where share_link_id = v_link.id and secret_hash = reelmark_private.sha256_hex(p_secret);
  return pg_catalog.jsonb_build_object('version', reelmark_private.shared_document_version(v_link.document_id));
end
$$;
revoke execute on function reelmark_private.guest_document_patch(text, text, jsonb, boolean, text) from public;

-- Where a guest may store a file: a new name under the uploads folder of the shared document,
-- on an open edit link. Answers {bucket, path} or {error}: "invalid_link", "read_only",
-- "invalid_path".
create function reelmark_private.guest_upload_target(p_token text, p_secret text, p_path text)
returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
  v_document public.documents;
  v_prefix text;
begin
  select l.* into v_link from reelmark_private.share_guest_link(p_token, p_secret) l;
  if v_link.id is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_link');
  end if;
  if v_link.permission <> 'edit' then
    return pg_catalog.jsonb_build_object('error', 'read_only');
  end if;
  select d.* into v_document from public.documents d where d.id = v_link.document_id;
  v_prefix := case when v_document.project_id is not null
                   then 'project/' || v_document.project_id::text
                   else 'workspace/' || v_document.created_by::text end
              || '/documents/' || v_document.id::text || '/uploads/';
  -- One plain file name under the prefix: no folders, no dot segments, no control characters.
  if p_path is null or not pg_catalog.starts_with(p_path, v_prefix)
     or pg_catalog.substr(p_path, pg_catalog.length(v_prefix) + 1) !~ '^[A-Za-z0-9][A-Za-z0-9._-]{0,199}$' then
    return pg_catalog.jsonb_build_object('error', 'invalid_path');
  end if;
  return pg_catalog.jsonb_build_object('bucket', 'reelmark-assets', 'path', p_path);
end
$$;
revoke execute on function reelmark_private.guest_upload_target(text, text, text) from public;

-- The project search finds documents by title and folders by name, for those who may read the
-- documents page.
create function public.search_project_documents(p_project_id uuid, p_pattern text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'documents', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', d.id, 'title', d.title, 'type', d.type,
                                                                'folder_id', d.folder_id) order by d.updated_at desc)
      from (select id, title, type, folder_id, updated_at from public.documents
            where project_id = p_project_id and title ilike p_pattern
            order by updated_at desc limit 20) as d), '[]'::jsonb),
    'document_folders', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', f.id, 'name', f.name) order by f.name)
      from (select id, name from public.document_folders
            where project_id = p_project_id and name ilike p_pattern
            order by name limit 10) as f), '[]'::jsonb));
$$;
revoke execute on function public.search_project_documents(uuid, text) from public, anon, authenticated;

create or replace function public.search_project_cmdk(
  p_project_id uuid,
  p_query text,
  p_scene_position integer default null,
  p_script_scene_number integer default null,
  p_scopes text[] default null,
  p_allowed_pages text[] default null,
  p_edit_pages text[] default null
) returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  query text := pg_catalog.btrim(coalesce(p_query, ''));
  pattern text;
  query_id uuid;
  scene_at_position uuid;
  shotlist text;
  answer jsonb := '{}'::jsonb;
begin
  if pg_catalog.char_length(query) < 2 or not public.can_read_project(p_project_id) then
    return answer;
  end if;
  query := pg_catalog.left(query, 120);
  pattern := public.contains_pattern(query);
  if query ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' then
    query_id := query::uuid;
  end if;

  shotlist := public.search_page_level(p_project_id, 'shotlist', 'shotlist', p_scopes, p_allowed_pages, p_edit_pages);
  if shotlist <> 'none' then
    if p_scene_position is not null and p_scene_position > 0 then
      select id into scene_at_position from public.scenes
      where project_id = p_project_id order by position offset p_scene_position - 1 limit 1;
    end if;
    answer := answer || pg_catalog.jsonb_build_object(
      'scenes', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', s.id, 'name', s.name, 'position', s.position) order by s.position)
        from (select * from public.scenes
              where project_id = p_project_id and name ilike pattern
              order by position limit 20) as s), '[]'::jsonb),
      'scenes_by_position', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', s.id, 'name', s.name, 'position', s.position))
        from public.scenes s where s.id = scene_at_position), '[]'::jsonb),
      'scene_by_id', (
        select pg_catalog.jsonb_build_object('id', s.id, 'name', s.name, 'position', s.position)
        from public.scenes s where s.project_id = p_project_id and s.id = query_id),
      'shots_merged', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                 'id', t.id, 'shot_number', t.shot_number, 'description', t.description,
                 'lens', t.lens, 'camera', t.camera,
                 'scenes', (select pg_catalog.jsonb_build_object('id', sc.id, 'name', sc.name, 'position', sc.position)
                            from public.scenes sc where sc.id = t.shotlist_scene_id)))
        from (select id, shot_number, description, lens, camera, shotlist_scene_id from public.shots
              where project_id = p_project_id
                and (public.shot_search_text(shot_number, description, lens, camera) ilike pattern
                     or shotlist_scene_id = scene_at_position)
              order by shot_number nulls last, position
              limit 30) as t), '[]'::jsonb),
      'shot_by_id', (
        select pg_catalog.jsonb_build_object('id', t.id, 'shot_number', t.shot_number, 'description', t.description,
                 'lens', t.lens, 'camera', t.camera,
                 'scenes', (select pg_catalog.jsonb_build_object('id', sc.id, 'name', sc.name, 'position', sc.position)
                            from public.scenes sc where sc.id = t.shotlist_scene_id))
        from public.shots t where t.project_id = p_project_id and t.id = query_id));
  end if;

  -- Saved versions are an editor's matter: a caller who only views the page does not get them.
  if shotlist = 'edit' then
    answer := answer || pg_catalog.jsonb_build_object(
      'shotlist_versions', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', v.id, 'label', v.label))
        from (select id, label from public.shotlist_versions
              where project_id = p_project_id and label ilike pattern
              order by created_at desc limit 10) as v), '[]'::jsonb));
  end if;

  -- Documents are found by title on the documents page's rights.
  if public.search_page_level(p_project_id, 'docs', 'docs', p_scopes, p_allowed_pages, p_edit_pages) <> 'none' then
    answer := answer || public.search_project_documents(p_project_id, pattern);
  end if;

  return answer;
end;
$$;
