-- The screenplay workspace's records: a project's own screenplay beside the screenplays of script
-- documents, its parsed scenes and blocks, saved versions and the functions that make them, the
-- one insert-or-get of a project's screenplay, public read-only links with their frozen copies,
-- shot-to-script links, who may join and send on the screenplay's channels, and screenplays in
-- the project search.
--
-- Who may do what: a project's own screenplay follows the script page of the project; the
-- screenplay of a script document follows the documents page (its document decides); a
-- workspace screenplay follows the workspace's documents.

-- scripts: the columns the screenplay workspace reads and writes.
alter table public.scripts
  add column user_id uuid default auth.uid() references public.profiles (id) on delete set null,
  add column format text not null default 'fountain' check (format ~ '^[a-z]{1,16}$'),
  add column shooting_script_locked boolean not null default false;
comment on table public.scripts is
  'A screenplay as Fountain text: a project''s own screenplay, or the one behind a script document.';
-- The page names the documents that hold a screenplay by this relationship.
alter table public.documents rename constraint documents_script to documents_script_id_fkey;
create index scripts_project_updated on public.scripts (project_id, updated_at desc, id desc) where deleted_at is null;

-- The caller's level on one screenplay: "edit", "view" or "none".
create function public.script_level(p_script_id uuid, p_project_id uuid, p_workspace_id uuid, p_created_by uuid)
returns text
language sql
stable
security definer
set search_path = ''
as $$
  select case
           when p_project_id is null then public.document_level(null, p_workspace_id, p_created_by)
           when exists (select from public.documents d where d.script_id = p_script_id)
             then public.page_level(p_project_id, 'docs')
           else public.page_level(p_project_id, 'script')
         end;
$$;
revoke execute on function public.script_level(uuid, uuid, uuid, uuid) from public, anon;
grant execute on function public.script_level(uuid, uuid, uuid, uuid) to authenticated, service_role;

-- The same by the screenplay's id; "none" for a deleted or unknown screenplay.
create function public.script_access(p_script_id uuid) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce((select public.script_level(s.id, s.project_id, s.workspace_id, s.created_by)
                   from public.scripts s where s.id = p_script_id and s.deleted_at is null), 'none');
$$;
revoke execute on function public.script_access(uuid) from public, anon;
grant execute on function public.script_access(uuid) to authenticated, service_role;

drop policy script_readers_read on public.scripts;
drop policy script_editors_write on public.scripts;
drop policy script_editors_update on public.scripts;
create policy script_readers_read on public.scripts for select to authenticated
  using (public.script_level(id, project_id, workspace_id, created_by) in ('view', 'edit'));
-- A new screenplay is either the project's own (script page) or a script document's, whose
-- document row follows it in the same transaction (documents page).
create policy script_editors_write on public.scripts for insert to authenticated
  with check (
    created_by = (select auth.uid())
    and (user_id is null or user_id = (select auth.uid()))
    and case when project_id is null then public.document_level(null, workspace_id, created_by) = 'edit'
             else public.page_level(project_id, 'script') = 'edit' or public.page_level(project_id, 'docs') = 'edit' end);
create policy script_editors_update on public.scripts for update to authenticated
  using (public.script_level(id, project_id, workspace_id, created_by) = 'edit')
  with check (public.script_level(id, project_id, workspace_id, created_by) = 'edit');

-- The screenplay of a deleted script document goes with it (kept, marked deleted): left behind
-- without its document it would count as the project's own screenplay.
create function reelmark_private.retire_document_script() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  update public.scripts set deleted_at = pg_catalog.now() where id = old.script_id and deleted_at is null;
  return old;
end
$$;
create trigger documents_retire_script after delete on public.documents
  for each row when (old.script_id is not null) execute function reelmark_private.retire_document_script();

-- The project's own screenplay: of its live screenplays that no document holds, the newest with
-- text, else the newest. The page picks the same way.
create function reelmark_private.project_script_id(p_project_id uuid) returns uuid
language sql
stable
security definer
set search_path = ''
as $$
  select s.id from public.scripts s
  where s.project_id = p_project_id and s.deleted_at is null
    and not exists (select from public.documents d where d.script_id = s.id)
  order by (s.raw_content ~ '\S') desc, s.updated_at desc, s.id desc
  limit 1;
$$;
revoke execute on function reelmark_private.project_script_id(uuid) from public;

-- The project's own screenplay, made when there is none. Concurrent first saves of one project
-- queue on a transaction lock, so the second finds the first one's row instead of making a
-- second screenplay. Text that is not blank is written into the screenplay found or made.
create function public.ensure_project_script(p_project_id uuid, p_content text) returns public.scripts
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_level text;
  v_id uuid;
  v_script public.scripts;
  v_has_text boolean := coalesce(p_content, '') ~ '\S';
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  v_level := public.page_level(p_project_id, 'script');
  if v_level = 'none' then
    raise exception 'permission denied for the script of this project' using errcode = '42501';
  end if;
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('project-script:' || p_project_id::text, 0));
  v_id := reelmark_private.project_script_id(p_project_id);
  if v_id is not null then
    if v_has_text then
      if v_level <> 'edit' then
        raise exception 'permission denied: only editors save the script' using errcode = '42501';
      end if;
      update public.scripts set raw_content = p_content, updated_at = pg_catalog.now()
      where id = v_id returning * into v_script;
    else
      select s.* into v_script from public.scripts s where s.id = v_id;
    end if;
    return v_script;
  end if;
  if v_level <> 'edit' then
    raise exception 'permission denied: only editors create the script' using errcode = '42501';
  end if;
  insert into public.scripts (project_id, workspace_id, user_id, title, raw_content, format)
  select p.id, p.workspace_id, (select auth.uid()), 'Script', coalesce(p_content, ''), 'fountain'
  from public.projects p where p.id = p_project_id
  returning * into v_script;
  return v_script;
end
$$;
revoke execute on function public.ensure_project_script(uuid, text) from public, anon;
grant execute on function public.ensure_project_script(uuid, text) to authenticated, service_role;

-- Rows that belong to a screenplay carry its project, so that live refreshes can filter by
-- project; the screenplay decides it, never the writer.
create function reelmark_private.take_script_project() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  new.project_id := (select s.project_id from public.scripts s where s.id = new.script_id);
  return new;
end
$$;

-- script_scenes: one scene of a screenplay as the server-side parse found it.
create table public.script_scenes (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null references public.scripts (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  order_index integer not null check (order_index >= 0),
  heading text not null default '',
  scene_number text check (scene_number is null or pg_catalog.length(scene_number) <= 16),
  content text not null default '',
  created_at timestamptz not null default pg_catalog.now(),
  unique (script_id, order_index)
);
comment on table public.script_scenes is 'A scene of a screenplay as its last server-side parse found it: heading, number and text.';
create index script_scenes_project on public.script_scenes (project_id);
create index script_scenes_heading_trgm on public.script_scenes
  using gin (heading extensions.gin_trgm_ops) with (fastupdate = off);
create index script_scenes_number on public.script_scenes (project_id, scene_number);
create trigger script_scenes_project before insert or update of script_id on public.script_scenes
  for each row execute function reelmark_private.take_script_project();

-- script_blocks: one element of a screenplay in order; blocks before the first heading have no scene.
create table public.script_blocks (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null references public.scripts (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  scene_id uuid references public.script_scenes (id) on delete cascade,
  order_index integer not null check (order_index >= 0),
  type text not null check (type in ('scene-heading', 'action', 'character', 'dialogue', 'parenthetical', 'transition')),
  content text not null default '',
  character text,
  created_at timestamptz not null default pg_catalog.now(),
  unique (script_id, order_index)
);
comment on table public.script_blocks is 'An element of a screenplay (heading, action, cue, speech…) as its last server-side parse found it.';
create index script_blocks_project on public.script_blocks (project_id);
create index script_blocks_scene on public.script_blocks (scene_id, order_index);
create trigger script_blocks_project before insert or update of script_id on public.script_blocks
  for each row execute function reelmark_private.take_script_project();

alter table public.script_scenes enable row level security;
alter table public.script_blocks enable row level security;
revoke all on table public.script_scenes, public.script_blocks from anon, authenticated;
grant select, insert, update, delete on table public.script_scenes, public.script_blocks to authenticated;
grant all on table public.script_scenes, public.script_blocks to service_role;
create policy script_readers_read on public.script_scenes for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy script_editors_write on public.script_scenes for all to authenticated
  using (public.script_access(script_id) = 'edit') with check (public.script_access(script_id) = 'edit');
create policy script_readers_read on public.script_blocks for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy script_editors_write on public.script_blocks for all to authenticated
  using (public.script_access(script_id) = 'edit') with check (public.script_access(script_id) = 'edit');

-- The scenes and blocks of a screenplay replaced by a new parse, in one statement. p_scenes is a
-- list of {heading, scene_number, content}; p_blocks a list of {type, content, character, scene}
-- where scene is the position of the block's scene in p_scenes (null before the first one).
-- Without p_script_id the project's own screenplay is parsed. Answers {scene_count, block_count}.
create function public.replace_script_structure(p_project_id uuid, p_script_id uuid, p_scenes jsonb, p_blocks jsonb)
returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_script uuid := coalesce(p_script_id, reelmark_private.project_script_id(p_project_id));
  v_project uuid;
  v_blocks bigint;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if pg_catalog.jsonb_typeof(p_scenes) <> 'array' or pg_catalog.jsonb_typeof(p_blocks) <> 'array' then
    raise exception 'scenes and blocks must be lists' using errcode = '22023';
  end if;
  select s.project_id into v_project from public.scripts s where s.id = v_script and s.deleted_at is null;
  if v_script is null or not found or v_project is distinct from p_project_id then
    raise exception 'this project has no such script' using errcode = 'PT404';
  end if;
  if public.script_access(v_script) <> 'edit' then
    raise exception 'permission denied: only editors of the script parse it' using errcode = '42501';
  end if;
  perform from public.scripts where id = v_script for update;
  delete from public.script_scenes where script_id = v_script;
  delete from public.script_blocks where script_id = v_script;
  with scenes as (
    insert into public.script_scenes (script_id, order_index, heading, scene_number, content)
    select v_script, (e.ordinality - 1)::integer, coalesce(e.value ->> 'heading', ''), e.value ->> 'scene_number',
           coalesce(e.value ->> 'content', '')
    from pg_catalog.jsonb_array_elements(p_scenes) with ordinality as e
    returning id, order_index
  ), blocks as (
    insert into public.script_blocks (script_id, scene_id, order_index, type, content, character)
    select v_script, sc.id, (b.ordinality - 1)::integer, b.value ->> 'type', coalesce(b.value ->> 'content', ''),
           b.value ->> 'character'
    from pg_catalog.jsonb_array_elements(p_blocks) with ordinality as b
    left join scenes sc on sc.order_index = (b.value ->> 'scene')::integer
    returning 1
  )
  select pg_catalog.count(*) into v_blocks from blocks;
  return pg_catalog.jsonb_build_object('scene_count', pg_catalog.jsonb_array_length(p_scenes), 'block_count', v_blocks);
end
$$;
revoke execute on function public.replace_script_structure(uuid, uuid, jsonb, jsonb) from public, anon;
grant execute on function public.replace_script_structure(uuid, uuid, jsonb, jsonb) to authenticated, service_role;

-- script_snapshots: a saved version of a screenplay's text. Made only by the functions below;
-- editors rename and delete them.
create table public.script_snapshots (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null references public.scripts (id) on delete cascade,
  project_id uuid references public.projects (id) on delete cascade,
  name text not null check (pg_catalog.length(name) between 1 and 200),
  content text not null default '',
  word_count integer not null default 0,
  origin text not null default 'manual'
    check (origin in ('manual', 'auto', 'import', 'pre_clear', 'pre_restore', 'consolidated')),
  user_id uuid default auth.uid() references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.script_snapshots is 'A saved version of a screenplay''s Fountain text, with who made it and why.';
create index script_snapshots_script on public.script_snapshots (script_id, created_at desc);
create trigger script_snapshots_project before insert or update of script_id on public.script_snapshots
  for each row execute function reelmark_private.take_script_project();
alter table public.script_snapshots enable row level security;
revoke all on table public.script_snapshots from anon, authenticated;
grant select, delete on table public.script_snapshots to authenticated;
grant update (name) on table public.script_snapshots to authenticated;
grant all on table public.script_snapshots to service_role;
create policy script_readers_read on public.script_snapshots for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy script_editors_rename on public.script_snapshots for update to authenticated
  using (public.script_access(script_id) = 'edit') with check (public.script_access(script_id) = 'edit');
create policy script_editors_delete on public.script_snapshots for delete to authenticated
  using (public.script_access(script_id) = 'edit');

-- The screenplay row for a change by the caller, locked; refused unless the caller edits it.
create function reelmark_private.script_for_change(p_script_id uuid) returns public.scripts
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_script public.scripts;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if public.script_access(p_script_id) <> 'edit' then
    raise exception 'permission denied: only editors of the script change its versions' using errcode = '42501';
  end if;
  select s.* into v_script from public.scripts s where s.id = p_script_id for update;
  return v_script;
end
$$;
revoke execute on function reelmark_private.script_for_change(uuid) from public;

create function reelmark_private.store_script_snapshot(p_script public.scripts, p_name text, p_origin text)
returns public.script_snapshots
language sql
volatile
security definer
set search_path = ''
as $$
  insert into public.script_snapshots (script_id, name, content, word_count, origin)
  values (p_script.id, pg_catalog.left(coalesce(nullif(pg_catalog.btrim(coalesce(p_name, '')), ''), 'Version'), 200),
          p_script.raw_content,
          (select pg_catalog.count(*) from pg_catalog.regexp_matches(p_script.raw_content, '\S+', 'g'))::integer,
          coalesce(p_origin, 'manual'))
  returning *;
$$;
revoke execute on function reelmark_private.store_script_snapshot(public.scripts, text, text) from public;

-- A version of the screenplay's current text.
create function public.take_script_snapshot(p_script_id uuid, p_name text, p_origin text default 'manual')
returns public.script_snapshots
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  return reelmark_private.store_script_snapshot(reelmark_private.script_for_change(p_script_id), p_name, p_origin);
end
$$;
revoke execute on function public.take_script_snapshot(uuid, text, text) from public, anon;
grant execute on function public.take_script_snapshot(uuid, text, text) to authenticated, service_role;

-- Empties the screenplay; text it held is kept first as a "pre_clear" version.
create function public.snapshot_and_clear_script(p_script_id uuid) returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_script public.scripts := reelmark_private.script_for_change(p_script_id);
begin
  if v_script.raw_content ~ '\S' then
    perform reelmark_private.store_script_snapshot(v_script, 'Before clearing', 'pre_clear');
  end if;
  update public.scripts set raw_content = '', updated_at = pg_catalog.now() where id = p_script_id;
end
$$;
revoke execute on function public.snapshot_and_clear_script(uuid) from public, anon;
grant execute on function public.snapshot_and_clear_script(uuid) to authenticated, service_role;

-- Puts a version's text back into its screenplay and answers it; the text it replaces, when
-- different and not blank, is kept first as a "pre_restore" version.
create function public.restore_script_snapshot(p_snapshot_id uuid) returns text
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_snapshot public.script_snapshots;
  v_script public.scripts;
begin
  select n.* into v_snapshot from public.script_snapshots n where n.id = p_snapshot_id;
  if not found then
    raise exception 'the version to restore was not found' using errcode = 'PT404';
  end if;
  v_script := reelmark_private.script_for_change(v_snapshot.script_id);
  if v_script.raw_content ~ '\S' and v_script.raw_content <> v_snapshot.content then
    perform reelmark_private.store_script_snapshot(v_script, 'Before restoring ' || v_snapshot.name, 'pre_restore');
  end if;
  update public.scripts set raw_content = v_snapshot.content, updated_at = pg_catalog.now() where id = v_script.id;
  return v_snapshot.content;
end
$$;
revoke execute on function public.restore_script_snapshot(uuid) from public, anon;
grant execute on function public.restore_script_snapshot(uuid) to authenticated, service_role;

-- script_shares: public read-only links of a screenplay. The backend makes the token; a link
-- keeps its token and screenplay for life. The frozen copy that the public page shows changes
-- only through refresh_script_share.
create table public.script_shares (
  id uuid primary key default gen_random_uuid(),
  script_id uuid not null,
  project_id uuid references public.projects (id) on delete cascade,
  label text check (label is null or (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200)),
  token text not null unique,
  is_active boolean not null default true,
  expires_at timestamptz,
  shared_at timestamptz,
  frozen_content text,
  frozen_script_title text,
  frozen_project_title text,
  frozen_branding jsonb,
  frozen_updated_at timestamptz,
  created_by uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  constraint script_shares_script_id_fkey foreign key (script_id) references public.scripts (id) on delete cascade
);
comment on table public.script_shares is 'A public read-only link of a screenplay: its token, state and the frozen copy it shows.';
create index script_shares_script on public.script_shares (script_id, created_at desc);
create index script_shares_project on public.script_shares (project_id);

create function reelmark_private.guard_script_share() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    new.token := pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
    new.project_id := (select s.project_id from public.scripts s where s.id = new.script_id);
    new.shared_at := null;
    new.frozen_content := null;
    new.frozen_script_title := null;
    new.frozen_project_title := null;
    new.frozen_branding := null;
    new.frozen_updated_at := null;
    return new;
  end if;
  if new.token is distinct from old.token or new.script_id is distinct from old.script_id then
    raise exception 'a share link keeps its token and its script' using errcode = '42501';
  end if;
  new.updated_at := pg_catalog.now();
  return new;
end
$$;
create trigger script_shares_guard before insert or update on public.script_shares
  for each row execute function reelmark_private.guard_script_share();

alter table public.script_shares enable row level security;
revoke all on table public.script_shares from anon, authenticated;
grant select, delete on table public.script_shares to authenticated;
grant insert (id, script_id, label, is_active, expires_at) on table public.script_shares to authenticated;
grant update (label, is_active, expires_at) on table public.script_shares to authenticated;
grant all on table public.script_shares to service_role;
create policy script_readers_read on public.script_shares for select to authenticated
  using (public.script_access(script_id) in ('view', 'edit'));
create policy script_editors_write on public.script_shares for insert to authenticated
  with check (public.script_access(script_id) = 'edit' and created_by = (select auth.uid()));
create policy script_editors_update on public.script_shares for update to authenticated
  using (public.script_access(script_id) = 'edit') with check (public.script_access(script_id) = 'edit');
create policy script_editors_delete on public.script_shares for delete to authenticated
  using (public.script_access(script_id) = 'edit');

-- Freezes the screenplay's current text, titles and the project's brand into the link, for
-- those who may edit the screenplay; with p_log the refresh is recorded as a share event.
create function public.refresh_script_share(p_token text, p_log boolean default true) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_share public.script_shares;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  select l.* into v_share from public.script_shares l where l.token = p_token;
  if not found or public.script_access(v_share.script_id) <> 'edit' then
    raise exception 'permission denied: only editors of the script refresh its links' using errcode = '42501';
  end if;
  update public.script_shares l
  set frozen_content = s.raw_content,
      frozen_script_title = s.title,
      frozen_project_title = p.title,
      frozen_updated_at = s.updated_at,
      frozen_branding = (select pg_catalog.jsonb_build_object('name', b.name, 'logo_url', b.logo_url,
                                                              'primary_color', b.primary_color,
                                                              'secondary_color', b.secondary_color,
                                                              'font_family', b.font_family)
                         from public.user_brands b where b.id = p.brand_id),
      shared_at = pg_catalog.now()
  from public.scripts s
  left join public.projects p on p.id = s.project_id
  where l.id = v_share.id and s.id = l.script_id
  returning l.* into v_share;
  if coalesce(p_log, true) and v_share.project_id is not null then
    insert into public.share_events (project_id, target_type, target_id, action)
    values (v_share.project_id, 'script', v_share.id::text, 'updated');
  end if;
  return pg_catalog.jsonb_build_object('id', v_share.id, 'shared_at', v_share.shared_at);
end
$$;
revoke execute on function public.refresh_script_share(text, boolean) from public, anon;
grant execute on function public.refresh_script_share(text, boolean) to authenticated, service_role;

-- What the public page of a link shows: the frozen copy of an active, unexpired link that has
-- one; null for any other token, so the answer never tells revoked from unknown.
create function public.get_shared_script(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object('raw_content', l.frozen_content, 'project_title', l.frozen_project_title,
                                       'script_title', l.frozen_script_title, 'branding', l.frozen_branding,
                                       'shared_at', l.shared_at, 'last_updated', l.frozen_updated_at)
  from public.script_shares l
  where l.token = p_token and l.is_active and l.shared_at is not null
    and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
revoke execute on function public.get_shared_script(text) from public;
grant execute on function public.get_shared_script(text) to anon, authenticated, service_role;

-- The version of what an open link shows, now for script links too: a script link's copy
-- changes only when it is refreshed.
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
       and (l.expires_at is null or l.expires_at > pg_catalog.now())));
$$;

-- shot_script_links: a shot tied to a stretch of the screenplay (element indexes of its text).
create table public.shot_script_links (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shot_id uuid not null references public.shots (id) on delete cascade,
  script_id uuid references public.scripts (id) on delete set null,
  script_scene_id uuid references public.script_scenes (id) on delete set null,
  script_block_id uuid references public.script_blocks (id) on delete set null,
  link_type text not null default 'dock' check (pg_catalog.length(link_type) between 1 and 32),
  start_char integer check (start_char >= 0),
  end_char integer check (end_char >= 0),
  beat_label text check (beat_label is null or pg_catalog.length(beat_label) <= 200),
  created_at timestamptz not null default pg_catalog.now(),
  check (start_char is null or end_char is null or start_char <= end_char)
);
comment on table public.shot_script_links is 'A shot tied to a stretch of the screenplay, by element indexes of its text.';
create index shot_script_links_project on public.shot_script_links (project_id, start_char);
create index shot_script_links_shot on public.shot_script_links (shot_id, created_at);

-- A link ties a shot of its own project.
create function reelmark_private.check_shot_script_link() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if not exists (select from public.shots s where s.id = new.shot_id and s.project_id = new.project_id) then
    raise exception 'the shot belongs to another project' using errcode = '23503';
  end if;
  return new;
end
$$;
create trigger shot_script_links_scope before insert or update of shot_id, project_id on public.shot_script_links
  for each row execute function reelmark_private.check_shot_script_link();

alter table public.shot_script_links enable row level security;
revoke all on table public.shot_script_links from anon, authenticated;
grant select, insert, update, delete on table public.shot_script_links to authenticated;
grant all on table public.shot_script_links to service_role;
create policy script_readers_read on public.shot_script_links for select to authenticated
  using (public.page_level(project_id, 'script') in ('view', 'edit') or public.page_level(project_id, 'shotlist') in ('view', 'edit'));
create policy script_editors_write on public.shot_script_links for all to authenticated
  using (public.page_level(project_id, 'script') = 'edit' or public.page_level(project_id, 'shotlist') = 'edit')
  with check (public.page_level(project_id, 'script') = 'edit' or public.page_level(project_id, 'shotlist') = 'edit');

-- Collaboration rooms: "script:<id>" now admits the screenplay's readers (editors broadcast,
-- through the room policies of the collaboration records); the other rooms are unchanged.
create or replace function reelmark_rooms.room_level(p_room text) returns text
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
  v_level text;
begin
  if p_room ~ '^richdoc:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' then
    if (select auth.uid()) is null then
      return 'none';
    end if;
    v_level := public.document_access(pg_catalog.substr(p_room, 9)::uuid);
    return case when v_level in ('view', 'edit') then v_level else 'none' end;
  elsif p_room ~ '^script:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' then
    if (select auth.uid()) is null then
      return 'none';
    end if;
    return public.script_access(pg_catalog.substr(p_room, 8)::uuid);
  elsif p_room ~ '^sharedoc:[0-9a-f]{64}$' then
    select l.* into v_link from public.document_share_links l
    where l.presence_key = pg_catalog.substr(p_room, 10)
      and l.is_active and (l.expires_at is null or l.expires_at > pg_catalog.now());
    if not found then
      return 'none';
    end if;
    if (select auth.uid()) is null then
      return v_link.permission;
    end if;
    v_level := public.document_access(v_link.document_id);
    return case when v_level in ('view', 'edit') then v_level else 'none' end;
  end if;
  return 'none';
end
$$;

-- "script-presence:<key>", the key being a project id (the project's own screenplay) or
-- "script-<script id>": the screenplay's readers join and track presence, its editors send.
create function reelmark_rooms.script_presence_level(p_topic text) returns text
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_key text := pg_catalog.substr(p_topic, 17);
  v_uuid constant text := '[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}';
begin
  if (select auth.uid()) is null or not pg_catalog.starts_with(p_topic, 'script-presence:') then
    return 'none';
  elsif v_key ~ ('^script-' || v_uuid || '$') then
    return public.script_access(pg_catalog.substr(v_key, 8)::uuid);
  elsif v_key ~ ('^' || v_uuid || '$') then
    return public.page_level(v_key::uuid, 'script');
  end if;
  return 'none';
end
$$;
revoke execute on function reelmark_rooms.script_presence_level(text) from public;
grant execute on function reelmark_rooms.script_presence_level(text) to authenticated;
create policy script_presence_read on realtime.messages for select to authenticated
  using (reelmark_rooms.script_presence_level(realtime.topic()) in ('view', 'edit'));
create policy script_presence_track on realtime.messages for insert to authenticated
  with check (extension = 'presence' and reelmark_rooms.script_presence_level(realtime.topic()) in ('view', 'edit'));
create policy script_presence_send on realtime.messages for insert to authenticated
  with check (extension = 'broadcast' and reelmark_rooms.script_presence_level(realtime.topic()) = 'edit');

-- A script document and its screenplay, made together as the caller. The screenplay's id is
-- chosen first, so that its row is never read back before the document that holds it exists
-- (until then it would count as the project's own screenplay, under the script page's rights).
create or replace function public.create_script_document(p_project_id uuid, p_workspace_id uuid, p_title text,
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
  out_script_id := pg_catalog.gen_random_uuid();
  insert into public.scripts (id, project_id, workspace_id, title) values (out_script_id, p_project_id, v_workspace, v_title);
  insert into public.documents (project_id, workspace_id, folder_id, type, title, script_id)
  values (p_project_id, v_workspace, p_folder_id, 'script', v_title, out_script_id)
  returning id into out_document_id;
  return next;
end
$$;

-- The project search finds the project's own screenplays by title and their parsed scenes by
-- heading or by scene number, for those who may read the script page.
create index scripts_title_trgm on public.scripts using gin (title extensions.gin_trgm_ops) with (fastupdate = off);

create function public.search_project_scripts(p_project_id uuid, p_pattern text, p_scene_number integer)
returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  with own as (
    select s.id, s.title, s.updated_at from public.scripts s
    where s.project_id = p_project_id and s.deleted_at is null
      and not exists (select from public.documents d where d.script_id = s.id)
  )
  select pg_catalog.jsonb_build_object(
    'scripts', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('id', o.id, 'title', o.title) order by o.updated_at desc)
      from (select * from own where title ilike p_pattern order by updated_at desc limit 10) as o), '[]'::jsonb),
    'script_scenes_by_text', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', c.id, 'heading', c.heading, 'scene_number', c.scene_number, 'script_id', c.script_id,
               'scripts', pg_catalog.jsonb_build_object('title', c.title)) order by c.order_index)
      from (select sc.id, sc.heading, sc.scene_number, sc.script_id, sc.order_index, own.title
            from public.script_scenes sc join own on own.id = sc.script_id
            where sc.project_id = p_project_id and sc.heading ilike p_pattern
            order by sc.order_index limit 20) as c), '[]'::jsonb),
    'script_scenes_by_num', coalesce((
      select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
               'id', c.id, 'heading', c.heading, 'scene_number', c.scene_number, 'script_id', c.script_id,
               'scripts', pg_catalog.jsonb_build_object('title', c.title)) order by c.order_index)
      from (select sc.id, sc.heading, sc.scene_number, sc.script_id, sc.order_index, own.title
            from public.script_scenes sc join own on own.id = sc.script_id
            where p_scene_number is not null and sc.project_id = p_project_id
              and sc.scene_number = p_scene_number::text
            order by sc.order_index limit 10) as c), '[]'::jsonb));
$$;
revoke execute on function public.search_project_scripts(uuid, text, integer) from public, anon, authenticated;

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

  -- Screenplays by title, their scenes by heading or number, on the script page's rights.
  if public.search_page_level(p_project_id, 'script', 'script', p_scopes, p_allowed_pages, p_edit_pages) <> 'none' then
    answer := answer || public.search_project_scripts(p_project_id, pattern, p_script_scene_number);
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
