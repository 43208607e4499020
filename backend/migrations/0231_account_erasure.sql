-- Erasing an account for good, for application administrators: a read-only preview of what would
-- go, the erasure itself (uploaded files first, then every workspace the account owns, every row
-- that names it and its auth record, in one transaction), the uploads whose owner no longer
-- exists, and the erasures that outside services still owe.
--
-- "Rows that name the account" are found in the catalogue, not from a list kept by hand: every
-- column with a foreign key onto auth.users or profiles, and the uuid columns named for a user
-- (user_id, owner_id, any "..._by", ...) that have none. A table added later is covered without touching this
-- file. The storage schema is left to the file plan, and the auth schema is the auth record.

-- What outside services (product analytics, e-mail delivery) may still hold of an erased
-- account. The account is gone, so user_id has no foreign key; the address stays because it is
-- how those services know the person. A row is closed (deleted) once both are settled.
create table reelmark_private.erasure_obligations (
  user_id uuid primary key,
  email text,
  posthog_status text not null default 'pending'
    check (posthog_status in ('pending', 'verified_gone', 'accepted_pending', 'failed', 'not_present')),
  resend_status text not null default 'pending'
    check (resend_status in ('pending', 'verified_gone', 'accepted_pending', 'failed', 'not_present')),
  attempts integer not null default 0 check (attempts >= 0),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
revoke all on table reelmark_private.erasure_obligations from public;

create function reelmark_private.uuid_or_null(p_text text) returns uuid
language sql
immutable
set search_path = ''
as $$
  select case when p_text ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' then p_text::uuid end
$$;
revoke execute on function reelmark_private.uuid_or_null(text) from public;

-- Every column that may hold an account's id: kind 'fk' (a foreign key onto auth.users or
-- profiles, with its delete rule) or 'loose' (a uuid column named for a user, without one).
create function reelmark_private.account_reference_columns()
returns table (table_name text, column_name text, kind text, delete_rule "char", nullable boolean)
language sql
stable
set search_path = ''
as $$
  with keys as (
    select c.conrelid, c.conkey[1] as attnum, c.confdeltype
    from pg_catalog.pg_constraint c
    where c.contype = 'f' and pg_catalog.array_length(c.conkey, 1) = 1
      and c.confrelid in ('auth.users'::pg_catalog.regclass, 'public.profiles'::pg_catalog.regclass))
  select n.nspname || '.' || t.relname, a.attname,
         case when k.conrelid is null then 'loose' else 'fk' end, k.confdeltype, not a.attnotnull
  from pg_catalog.pg_class t
  join pg_catalog.pg_namespace n on n.oid = t.relnamespace
  join pg_catalog.pg_attribute a on a.attrelid = t.oid and a.attnum > 0 and not a.attisdropped
  left join keys k on k.conrelid = t.oid and k.attnum = a.attnum
  where t.relkind in ('r', 'p') and not t.relispartition
    and n.nspname not in ('auth', 'storage', 'information_schema') and n.nspname !~ '^pg_'
    and t.oid <> 'reelmark_private.erasure_obligations'::pg_catalog.regclass
    and (k.conrelid is not null
         or a.atttypid = 'uuid'::pg_catalog.regtype
            and (a.attname ~ '_by$'
                 or a.attname in ('user_id', 'owner_id', 'author_id', 'sender_id', 'actor_id', 'account_id',
                                  'assigned_to', 'assignee_id')))
  group by 1, 2, 3, 4, 5
$$;
revoke execute on function reelmark_private.account_reference_columns() from public;

-- The rows that name the account: {totals: {all}, fk_backed: {table: rows},
-- unconstrained: {table: {rows}}}; tables without such rows are left out. A row that names the
-- account both ways counts once, under fk_backed.
create function reelmark_private.account_row_counts(p_user_id uuid) returns jsonb
language plpgsql
stable
set search_path = ''
as $$
declare
  t record;
  n bigint;
  fk_backed jsonb := '{}';
  unconstrained jsonb := '{}';
  total bigint := 0;
begin
  for t in
    select c.table_name,
           pg_catalog.string_agg(pg_catalog.format('%I = $1', c.column_name), ' or ') filter (where c.kind = 'fk') as by_key,
           pg_catalog.string_agg(pg_catalog.format('%I = $1', c.column_name), ' or ') filter (where c.kind = 'loose') as loose
    from reelmark_private.account_reference_columns() c
    group by c.table_name
  loop
    if t.by_key is not null then
      execute pg_catalog.format('select pg_catalog.count(*) from %s where %s', t.table_name, t.by_key) into n using p_user_id;
      if n > 0 then
        fk_backed := fk_backed || pg_catalog.jsonb_build_object(t.table_name, n);
        total := total + n;
      end if;
    end if;
    if t.loose is not null then
      execute pg_catalog.format('select pg_catalog.count(*) from %s where (%s) and not (%s)', t.table_name, t.loose,
                                coalesce(t.by_key, 'false')) into n using p_user_id;
      if n > 0 then
        unconstrained := unconstrained || pg_catalog.jsonb_build_object(t.table_name, pg_catalog.jsonb_build_object('rows', n));
        total := total + n;
      end if;
    end if;
  end loop;
  return pg_catalog.jsonb_build_object('totals', pg_catalog.jsonb_build_object('all', total),
                                       'fk_backed', fk_backed, 'unconstrained', unconstrained);
end
$$;
revoke execute on function reelmark_private.account_row_counts(uuid) from public;

-- The project a stored object belongs to by its path, if any (the layouts of 0097).
create function reelmark_private.object_project_id(p_bucket text, p_name text) returns uuid
language sql
immutable
set search_path = ''
as $$
  select case p_bucket
    when 'reelmark-assets' then
      case when pg_catalog.split_part(p_name, '/', 1) = 'project'
           then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 2)) end
    when 'shot-storyboards' then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 1))
    when 'markup-pages' then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 1))
    when 'project-covers' then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 2))
    when 'script-files' then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 2))
  end
$$;
revoke execute on function reelmark_private.object_project_id(text, text) from public;

-- The account whose own folder holds a stored object, if any.
create function reelmark_private.object_folder_user_id(p_bucket text, p_name text) returns uuid
language sql
immutable
set search_path = ''
as $$
  select case
    when p_bucket in ('project-covers', 'avatars', 'brand-logos', 'announcement-images', 'script-files')
      then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 1))
    when p_bucket = 'reelmark-assets' and pg_catalog.split_part(p_name, '/', 1) = 'workspace'
      then reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 2))
  end
$$;
revoke execute on function reelmark_private.object_folder_user_id(text, text) from public;

-- Why a stored object must stay although its uploader goes: something that survives uses it.
-- Projects and workspaces in the given lists are about to go and count as gone. Null: unused.
create function reelmark_private.object_kept_reason(p_bucket text, p_name text, p_gone_projects uuid[],
                                                    p_gone_workspaces uuid[]) returns text
language sql
stable
set search_path = ''
as $$
  select case
    when exists (select from public.projects p
                 where p.id = reelmark_private.object_project_id(p_bucket, p_name) and p.id <> all (p_gone_projects))
      then 'used by a project that stays'
    when p_bucket = 'workspace-logos'
         and exists (select from public.workspaces w
                     where w.id = reelmark_private.uuid_or_null(pg_catalog.split_part(p_name, '/', 1))
                       and w.id <> all (p_gone_workspaces))
      then 'logo of a workspace that stays'
    when p_bucket = 'announcement-images' and exists (select from public.announcements a where a.image_path = p_name)
      then 'shown in an announcement'
  end
$$;
revoke execute on function reelmark_private.object_kept_reason(text, text, uuid[], uuid[]) from public;

create function reelmark_private.object_size(p_metadata jsonb) returns bigint
language sql
immutable
set search_path = ''
as $$
  select case when p_metadata ->> 'size' ~ '^[0-9]{1,18}$' then (p_metadata ->> 'size')::bigint else 0 end
$$;
revoke execute on function reelmark_private.object_size(jsonb) from public;

-- What an erasure of the account would take: its workspaces, the projects that go with them or
-- with it, and who else loses something.
create function reelmark_private.account_collateral(p_user_id uuid) returns jsonb
language sql
stable
set search_path = ''
as $$
  with owned as (select w.id from public.workspaces w where w.owner_id = p_user_id),
  gone_projects as (
    select p.id from public.projects p where p.user_id = p_user_id or p.workspace_id in (select id from owned))
  select pg_catalog.jsonb_build_object(
    'workspace_ids', coalesce((select pg_catalog.jsonb_agg(id) from owned), '[]'),
    'project_ids', coalesce((select pg_catalog.jsonb_agg(id) from gone_projects), '[]'),
    'owned_workspaces', (select pg_catalog.count(*) from owned),
    'projects_destroyed', (select pg_catalog.count(*) from gone_projects),
    'other_members_displaced', (
      select pg_catalog.count(distinct m.user_id) from (
        select wm.user_id from public.workspace_members wm where wm.workspace_id in (select id from owned)
        union
        select pc.user_id from public.project_collaborators pc where pc.project_id in (select id from gone_projects)) m
      where m.user_id <> p_user_id),
    'documents_by_others_destroyed', (
      select pg_catalog.count(*) from public.documents d
      where (d.project_id in (select id from gone_projects) or d.workspace_id in (select id from owned))
        and d.created_by <> p_user_id))
$$;
revoke execute on function reelmark_private.account_collateral(uuid) from public;

-- The account's stored files, each either to remove or kept with its reason: what it uploaded,
-- what lies in its own folders, and everything of the projects and workspaces that go with it.
create function reelmark_private.account_storage_plan(p_user_id uuid, p_gone_projects uuid[], p_gone_workspaces uuid[])
returns jsonb
language sql
stable
set search_path = ''
as $$
  with files as (
    select o.bucket_id, o.name,
           reelmark_private.object_kept_reason(o.bucket_id, o.name, p_gone_projects, p_gone_workspaces) as reason
    from storage.objects o
    where o.owner = p_user_id
       or reelmark_private.object_folder_user_id(o.bucket_id, o.name) = p_user_id
       or reelmark_private.object_project_id(o.bucket_id, o.name) = any (p_gone_projects)
       or o.bucket_id = 'workspace-logos'
          and reelmark_private.uuid_or_null(pg_catalog.split_part(o.name, '/', 1)) = any (p_gone_workspaces))
  select pg_catalog.jsonb_build_object(
    'planned', pg_catalog.jsonb_build_object(
      'objects', (select pg_catalog.count(*) from files),
      'to_remove', (select pg_catalog.count(*) from files where reason is null)),
    'remove', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket_id', bucket_id, 'object_name', name)
                                                    order by bucket_id, name)
                        from files where reason is null), '[]'),
    'retained', coalesce((select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket_id', bucket_id, 'object_name', name, 'reason', reason)
                                                      order by bucket_id, name)
                          from files where reason is not null), '[]'))
$$;
revoke execute on function reelmark_private.account_storage_plan(uuid, uuid[], uuid[]) from public;

create function reelmark_private.uuid_array(p_list jsonb) returns uuid[]
language sql
immutable
set search_path = ''
as $$
  select coalesce(array(select e::uuid from pg_catalog.jsonb_array_elements_text(p_list) e), '{}')
$$;
revoke execute on function reelmark_private.uuid_array(jsonb) from public;

create function reelmark_private.account_to_erase(p_user_id uuid) returns auth.users
language plpgsql
stable
set search_path = ''
as $$
declare
  target auth.users;
begin
  perform reelmark_admin.require_admin();
  if p_user_id = (select auth.uid()) then
    raise exception 'This is the account you are signed in with; it cannot be deleted from here' using errcode = 'PT400';
  end if;
  select * into target from auth.users u where u.id = p_user_id;
  if not found then
    raise exception 'No account has this id' using errcode = 'PT404';
  end if;
  return target;
end
$$;
revoke execute on function reelmark_private.account_to_erase(uuid) from public;

-- The dry run: what an erasure would remove, computed without changing anything (the function
-- is stable, so PostgreSQL refuses any write inside it).
create function reelmark_admin.account_erasure_preview(p_user_id uuid) returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  target auth.users := reelmark_private.account_to_erase(p_user_id);
  collateral jsonb := reelmark_private.account_collateral(p_user_id);
  plan jsonb := reelmark_private.account_storage_plan(p_user_id, reelmark_private.uuid_array(collateral -> 'project_ids'),
                                                      reelmark_private.uuid_array(collateral -> 'workspace_ids'));
begin
  return pg_catalog.jsonb_build_object(
    'email', target.email,
    'rows_before', reelmark_private.account_row_counts(p_user_id),
    'collateral', collateral - 'project_ids' - 'workspace_ids',
    'storage_removal', plan - 'remove');
end
$$;
revoke execute on function reelmark_admin.account_erasure_preview(uuid) from public, anon;
grant execute on function reelmark_admin.account_erasure_preview(uuid) to authenticated;

-- One open obligation as the console reads it.
create function reelmark_private.obligation_json(p_row reelmark_private.erasure_obligations) returns jsonb
language sql
immutable
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object('user_id', p_row.user_id, 'email', p_row.email, 'posthog_status', p_row.posthog_status,
                                       'resend_status', p_row.resend_status, 'attempts', p_row.attempts)
$$;
revoke execute on function reelmark_private.obligation_json(reelmark_private.erasure_obligations) from public;

-- The erasure. The plan is made afresh here, whatever a preview showed earlier; the typed address
-- must be the account's. Order: the files to remove (their bytes go once this commits), the
-- workspaces the account owns, then every row that names the account without a foreign key
-- that would take it (rows kept for others lose the name instead), then the auth record, whose
-- foreign keys take the rest. Files kept for something that survives lose their owner. An open
-- obligation is recorded for the outside services. The answer carries the removed files
-- (removed_objects) so that the caller can ask for them again once this has committed.
create function reelmark_admin.erase_account(p_user_id uuid, p_confirm_email text) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  target auth.users := reelmark_private.account_to_erase(p_user_id);
  collateral jsonb;
  gone_projects uuid[];
  gone_workspaces uuid[];
  plan jsonb;
  rows_before jsonb;
  rows_after jsonb;
  workspaces_deleted integer;
  obligation reelmark_private.erasure_obligations;
  c record;
begin
  if coalesce(pg_catalog.lower(pg_catalog.btrim(target.email)), '') = ''
     or pg_catalog.lower(pg_catalog.btrim(coalesce(p_confirm_email, ''))) <> pg_catalog.lower(pg_catalog.btrim(target.email)) then
    raise exception 'The confirmation address does not match this account''s address' using errcode = 'PT400';
  end if;
  perform 1 from auth.users u where u.id = p_user_id for update;

  collateral := reelmark_private.account_collateral(p_user_id);
  gone_projects := reelmark_private.uuid_array(collateral -> 'project_ids');
  gone_workspaces := reelmark_private.uuid_array(collateral -> 'workspace_ids');
  plan := reelmark_private.account_storage_plan(p_user_id, gone_projects, gone_workspaces);
  rows_before := reelmark_private.account_row_counts(p_user_id);

  delete from storage.objects o
  using pg_catalog.jsonb_to_recordset(plan -> 'remove') as r(bucket_id text, object_name text)
  where o.bucket_id = r.bucket_id and o.name = r.object_name;
  update storage.objects o set owner = null where o.owner = p_user_id;

  delete from public.workspaces w where w.id = any (gone_workspaces);
  get diagnostics workspaces_deleted = row_count;

  for c in
    select * from reelmark_private.account_reference_columns()
    where kind = 'loose' or delete_rule in ('a', 'r')
  loop
    if c.nullable and not (c.kind = 'loose' and c.column_name = 'user_id') then
      execute pg_catalog.format('update %s set %I = null where %I = $1', c.table_name, c.column_name, c.column_name) using p_user_id;
    else
      execute pg_catalog.format('delete from %s where %I = $1', c.table_name, c.column_name) using p_user_id;
    end if;
  end loop;

  delete from auth.users u where u.id = p_user_id;
  rows_after := reelmark_private.account_row_counts(p_user_id);

  insert into reelmark_private.erasure_obligations (user_id, email) values (p_user_id, target.email)
  on conflict (user_id) do update set email = excluded.email, updated_at = pg_catalog.now()
  returning * into obligation;

  return pg_catalog.jsonb_build_object(
    'email', target.email,
    'rows_before', rows_before,
    'rows_after', rows_after,
    'erasure_complete', (rows_after #>> '{totals,all}')::bigint = 0 and not exists (select from auth.users u where u.id = p_user_id),
    'workspaces_deleted', workspaces_deleted,
    'storage_removal', (plan - 'remove') || pg_catalog.jsonb_build_object('removed_objects', plan -> 'remove'),
    'obligation', reelmark_private.obligation_json(obligation));
end
$$;
revoke execute on function reelmark_admin.erase_account(uuid, text) from public, anon;
grant execute on function reelmark_admin.erase_account(uuid, text) to authenticated;

-- Uploads whose owner no longer exists: uploaded by, or kept in the folder of, an account that
-- is gone. storage.objects has no foreign key onto auth.users, so these outlive their account.
create function reelmark_private.storage_orphans() returns table (bucket_id text, object_name text, bytes bigint, reason text)
language sql
stable
set search_path = ''
as $$
  select o.bucket_id, o.name, reelmark_private.object_size(o.metadata),
         reelmark_private.object_kept_reason(o.bucket_id, o.name, '{}', '{}')
  from storage.objects o
  where o.owner is not null and not exists (select from auth.users u where u.id = o.owner)
     or not exists (select from auth.users u where u.id = reelmark_private.object_folder_user_id(o.bucket_id, o.name))
        and reelmark_private.object_folder_user_id(o.bucket_id, o.name) is not null
$$;
revoke execute on function reelmark_private.storage_orphans() from public;

-- The scan: read only.
create function reelmark_admin.orphaned_uploads() returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  perform reelmark_admin.require_admin();
  return (
    with found as (select * from reelmark_private.storage_orphans())
    select pg_catalog.jsonb_build_object(
      'orphans', (select pg_catalog.count(*) from found),
      'planned', pg_catalog.jsonb_build_object(
        'to_remove', (select pg_catalog.count(*) from found where reason is null),
        'bytes_to_remove', (select coalesce(pg_catalog.sum(bytes), 0) from found where reason is null),
        'retained', (select pg_catalog.count(*) from found where reason is not null),
        'bytes_retained', (select coalesce(pg_catalog.sum(bytes), 0) from found where reason is not null)),
      'remove_by_bucket', coalesce((
        select pg_catalog.jsonb_object_agg(b.bucket_id, b.names)
        from (select f.bucket_id, pg_catalog.jsonb_agg(f.object_name order by f.object_name) as names
              from found f where f.reason is null group by f.bucket_id) b), '{}'),
      'retained', coalesce((
        select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket_id', f.bucket_id, 'object_name', f.object_name, 'reason', f.reason)
                                    order by f.bucket_id, f.object_name)
        from found f where f.reason is not null), '[]')));
end
$$;
revoke execute on function reelmark_admin.orphaned_uploads() from public, anon;
grant execute on function reelmark_admin.orphaned_uploads() to authenticated;

-- The sweep: scans again as it runs (an earlier scan may be out of date) and removes the orphans
-- nothing uses; the answer lists them for the caller to ask for again after the commit.
create function reelmark_admin.remove_orphaned_uploads() returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  removed jsonb;
  kept jsonb;
begin
  perform reelmark_admin.require_admin();
  select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket_id', f.bucket_id, 'object_name', f.object_name)
                                       order by f.bucket_id, f.object_name) filter (where f.reason is null), '[]'),
         coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket_id', f.bucket_id, 'object_name', f.object_name, 'reason', f.reason)
                                       order by f.bucket_id, f.object_name) filter (where f.reason is not null), '[]')
  into removed, kept
  from reelmark_private.storage_orphans() f;
  delete from storage.objects o
  using pg_catalog.jsonb_to_recordset(removed) as r(bucket_id text, object_name text)
  where o.bucket_id = r.bucket_id and o.name = r.object_name;
  return pg_catalog.jsonb_build_object('removed_objects', removed, 'retained', kept);
end
$$;
revoke execute on function reelmark_admin.remove_orphaned_uploads() from public, anon;
grant execute on function reelmark_admin.remove_orphaned_uploads() to authenticated;

-- Of the given files ([{bucket_id, object_name}]), those storage still holds.
create function reelmark_admin.storage_survivors(p_objects jsonb) returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  perform reelmark_admin.require_admin();
  return coalesce((
    select pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object('bucket_id', o.bucket_id, 'object_name', o.name) order by o.bucket_id, o.name)
    from storage.objects o
    join pg_catalog.jsonb_to_recordset(p_objects) as r(bucket_id text, object_name text)
      on o.bucket_id = r.bucket_id and o.name = r.object_name), '[]');
end
$$;
revoke execute on function reelmark_admin.storage_survivors(jsonb) from public, anon;
grant execute on function reelmark_admin.storage_survivors(jsonb) to authenticated;

create function reelmark_admin.erasure_obligations() returns jsonb
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  perform reelmark_admin.require_admin();
  return coalesce((
    select pg_catalog.jsonb_agg(reelmark_private.obligation_json(e) order by e.created_at, e.user_id)
    from reelmark_private.erasure_obligations e), '[]');
end
$$;
revoke execute on function reelmark_admin.erasure_obligations() from public, anon;
grant execute on function reelmark_admin.erasure_obligations() to authenticated;

-- Records one more attempt at an open obligation and answers it as it stands.
create function reelmark_admin.record_erasure_attempt(p_user_id uuid) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  obligation reelmark_private.erasure_obligations;
begin
  perform reelmark_admin.require_admin();
  update reelmark_private.erasure_obligations e
  set attempts = e.attempts + 1, updated_at = pg_catalog.now()
  where e.user_id = p_user_id
  returning * into obligation;
  if not found then
    raise exception 'No erasure is outstanding for this account' using errcode = 'PT404';
  end if;
  return reelmark_private.obligation_json(obligation);
end
$$;
revoke execute on function reelmark_admin.record_erasure_attempt(uuid) from public, anon;
grant execute on function reelmark_admin.record_erasure_attempt(uuid) to authenticated;
