-- The canvas sync service's records: canvas documents, their share links and guests, the log of
-- deleted documents its purges check, and in a schema of its own (never exposed through the
-- table API) the room snapshots and the index of stored canvas assets.

-- documents: one row per document; a canvas document's content lives in its sync room, the row
-- keeps the title, folder and thumbnail.
create table public.documents (
  id uuid primary key default gen_random_uuid(),
  project_id uuid references public.projects (id) on delete cascade,
  workspace_id uuid references public.workspaces (id) on delete cascade,
  folder_id uuid,
  type text not null,
  title text not null default '',
  content jsonb,
  file_path text,
  thumb_path text,
  is_pinned boolean not null default false,
  pin_order integer,
  is_archived boolean not null default false,
  script_id uuid,
  source_document_id uuid,
  created_by uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  updated_by uuid default auth.uid(),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  check (project_id is not null or workspace_id is not null)
);
comment on table public.documents is 'A document of a project or a workspace: its type, title, folder and thumbnail.';
create index documents_project on public.documents (project_id);
create index documents_workspace on public.documents (workspace_id) where project_id is null;

-- The calling user's access to a document with these owners: "edit", "view" or "none". Project
-- documents follow the project's documents page; workspace documents the caller's workspace
-- role (viewers read); a document's creator may always edit it.
create function public.document_level(p_project_id uuid, p_workspace_id uuid, p_created_by uuid) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select case
           when p_project_id is not null then public.page_level(p_project_id, 'docs')
           when p_created_by = (select auth.uid()) then 'edit'
           else coalesce((select case when m.role = 'viewer' then 'view' else 'edit' end
                          from public.workspace_members m
                          join public.workspaces w on w.id = m.workspace_id and w.deleted_at is null
                          where m.workspace_id = p_workspace_id and m.user_id = (select auth.uid())), 'none')
         end;
$$;
revoke execute on function public.document_level(uuid, uuid, uuid) from public, anon;
grant execute on function public.document_level(uuid, uuid, uuid) to authenticated, service_role;

-- The same for one document by its id, or "missing" when there is no such row.
create function public.document_access(p_document_id uuid) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce((select public.document_level(d.project_id, d.workspace_id, d.created_by)
                   from public.documents d where d.id = p_document_id), 'missing');
$$;
revoke execute on function public.document_access(uuid) from public, anon;
grant execute on function public.document_access(uuid) to authenticated, service_role;

alter table public.documents enable row level security;
grant select, insert, update, delete on table public.documents to authenticated;
grant all on table public.documents to service_role;

create policy documents_read on public.documents for select to authenticated
  using (public.document_level(project_id, workspace_id, created_by) in ('view', 'edit'));
create policy documents_insert on public.documents for insert to authenticated
  with check (
    created_by = (select auth.uid())
    and case when project_id is not null then public.can_edit_page(project_id, 'docs')
             else workspace_id in (select public.my_workspace_ids(array['owner', 'admin', 'member'])) end);
create policy documents_update on public.documents for update to authenticated
  using (public.document_level(project_id, workspace_id, created_by) = 'edit')
  with check (project_id is null or public.can_edit_page(project_id, 'docs'));
create policy documents_delete on public.documents for delete to authenticated
  using (public.document_level(project_id, workspace_id, created_by) = 'edit');

-- document_deletion_log: who deleted which document, so the files a document leaves on the sync
-- service are purged only at that person's request and only once the row is gone.
create table public.document_deletion_log (
  id uuid primary key default gen_random_uuid(),
  document_id uuid not null,
  project_id uuid,
  deleted_by uuid,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.document_deletion_log is 'A deleted document and who deleted it.';
create index document_deletion_log_document on public.document_deletion_log (document_id);

alter table public.document_deletion_log enable row level security;
revoke all on table public.document_deletion_log from anon, authenticated;
grant select on table public.document_deletion_log to authenticated;
grant all on table public.document_deletion_log to service_role;
create policy deleters_read on public.document_deletion_log for select to authenticated
  using (deleted_by = (select auth.uid()));

create function reelmark_private.log_document_deletion() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  insert into public.document_deletion_log (document_id, project_id, deleted_by)
  values (old.id, old.project_id, (select auth.uid()));
  return old;
end
$$;
create trigger documents_log_deletion after delete on public.documents
  for each row execute function reelmark_private.log_document_deletion();

-- document_share_links: links that let people without an account open a document. "The" link of
-- a document is its newest active one.
create table public.document_share_links (
  id uuid primary key default gen_random_uuid(),
  document_id uuid not null references public.documents (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  created_by uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  permission text not null default 'edit' check (permission in ('view', 'edit')),
  is_active boolean not null default true,
  token text not null unique default pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', ''),
  expires_at timestamptz,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.document_share_links is 'A share link of a document: its token, permission and whether it still admits guests.';
create index document_share_links_document on public.document_share_links (document_id, created_at desc);

alter table public.document_share_links enable row level security;
grant select, insert, update, delete on table public.document_share_links to authenticated;
grant all on table public.document_share_links to service_role;
-- Those who may edit a document manage its links.
create policy share_links_manage on public.document_share_links for all to authenticated
  using (public.document_access(document_id) = 'edit')
  with check (public.document_access(document_id) = 'edit' and created_by = (select auth.uid()));

-- document_share_guests: the guests a link admitted. Only a hash of each guest's secret is kept.
create table public.document_share_guests (
  id uuid primary key default gen_random_uuid(),
  share_link_id uuid not null references public.document_share_links (id) on delete cascade,
  display_name text not null default 'Guest',
  avatar_color text,
  secret_hash text not null,
  created_at timestamptz not null default pg_catalog.now(),
  last_seen_at timestamptz not null default pg_catalog.now()
);
comment on table public.document_share_guests is 'A guest admitted by a share link, with the hash of the secret the guest''s browser holds.';
create index document_share_guests_link on public.document_share_guests (share_link_id, created_at);

alter table public.document_share_guests enable row level security;
grant select, delete on table public.document_share_guests to authenticated;
grant all on table public.document_share_guests to service_role;
create policy share_guests_manage on public.document_share_guests for all to authenticated
  using (exists (select 1 from public.document_share_links l
                 where l.id = share_link_id and public.document_access(l.document_id) = 'edit'));

-- The sync service's own records, reached only with the database's own account.
create schema reelmark_sync;
revoke all on schema reelmark_sync from public;

-- room_snapshots: the last saved state of each canvas room, replaced whole in one transaction.
create table reelmark_sync.room_snapshots (
  room text primary key,
  snapshot jsonb not null,
  document_clock bigint not null,
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table reelmark_sync.room_snapshots is 'The saved state of one canvas room.';

-- assets: every stored canvas asset: its key (its path under the service's asset folder), its
-- type and size, the document and project it counts against, and who uploaded it.
create table reelmark_sync.assets (
  key text primary key check (key !~ '(^|/)\.\.?(/|$)' and key ~ '^[A-Za-z0-9][A-Za-z0-9._/-]*$'),
  project_id uuid,
  document_id uuid,
  content_type text not null,
  byte_size bigint not null check (byte_size >= 0),
  uploaded_by text not null,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table reelmark_sync.assets is 'A stored canvas asset: its type, size and owner.';
create index assets_project on reelmark_sync.assets (project_id);

alter table reelmark_sync.room_snapshots enable row level security;
alter table reelmark_sync.assets enable row level security;
revoke all on table reelmark_sync.room_snapshots, reelmark_sync.assets from public, anon, authenticated;

-- What a share pair opens: the link's permission and the guest's id when the link is active,
-- unexpired, of this document and the secret belongs to one of its guests; no row otherwise.
create function reelmark_sync.share_access(p_document_id uuid, p_token text, p_secret text)
returns table (permission text, guest_id uuid, project_id uuid)
language sql
stable
set search_path = ''
as $$
  select l.permission, g.id, l.project_id
  from public.document_share_links l
  join public.document_share_guests g on g.share_link_id = l.id
  where l.token = p_token
    and l.document_id = p_document_id
    and l.is_active
    and (l.expires_at is null or l.expires_at > pg_catalog.now())
    and g.secret_hash = pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(p_secret, 'UTF8')), 'hex')
  limit 1;
$$;

-- The calling user's access to one canvas room, and where its assets live: a document's room
-- is named by the document's id; a shot's storyboard sketch by "shot-storyboard-<shotId>" and
-- follows the shot list page. `access` is "edit", "view", "none" or "missing" (no such room).
create function reelmark_sync.room_access(p_room text)
returns table (access text, project_id uuid)
language plpgsql
stable
set search_path = ''
as $$
declare
  v_id uuid;
begin
  if p_room ~ '^shot-storyboard-[0-9a-fA-F-]{36}$' then
    v_id := pg_catalog.substr(p_room, 17)::uuid;
    return query
      select coalesce((select public.page_level(s.project_id, 'shotlist') from public.shots s where s.id = v_id), 'missing'),
             (select s.project_id from public.shots s where s.id = v_id);
  elsif p_room ~ '^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$' then
    v_id := p_room::uuid;
    return query
      select public.document_access(v_id), (select d.project_id from public.documents d where d.id = v_id);
  else
    return query select 'missing'::text, null::uuid;
  end if;
end
$$;
