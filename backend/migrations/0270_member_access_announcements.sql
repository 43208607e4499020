-- Canvas rooms and private realtime channels are authorised when they open, so a change to who
-- may reach a project has to reach the connections already open too. Every user whose access to
-- a project may have shrunk or changed (a membership removed, a role or page permission changed,
-- the project deleted, moved or handed to another owner) is announced on "realtime_access" as
-- {"users": [<user id>]}, delivered after the commit: the realtime server asks the policies again
-- for each of that user's private channels, and the canvas sync service checks each of that
-- user's room connections again, closing what the user may no longer read and reopening
-- read-only what the user may no longer edit.

-- One notice per user keeps every payload far below NOTIFY's size limit, however many members a
-- workspace has; PostgreSQL folds repeats within one transaction into one.
create function reelmark_private.announce_users(p_user_ids uuid[]) returns void
language sql
set search_path = ''
as $$
  select pg_catalog.pg_notify('realtime_access',
                              pg_catalog.jsonb_build_object('users', pg_catalog.jsonb_build_array(u.id))::text)
  from (select distinct id from pg_catalog.unnest(p_user_ids) as ids (id) where id is not null) u;
$$;
revoke execute on function reelmark_private.announce_users(uuid[]) from public;

-- The triggers below run with their definer's rights: the announcement is not the writer's to
-- make, and the writer may not see every member of a workspace.

create function reelmark_private.announce_collaborator_access() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'UPDATE'
     and new.role is not distinct from old.role
     and new.page_permissions is not distinct from old.page_permissions
     and new.user_id = old.user_id
     and new.project_id = old.project_id then
    return null;
  end if;
  perform reelmark_private.announce_users(array[old.user_id]);
  return null;
end
$$;
revoke execute on function reelmark_private.announce_collaborator_access() from public;

-- Also fires for the memberships a project's deletion or an account's erasure removes.
create trigger project_collaborators_announce_access
  after update or delete on public.project_collaborators
  for each row execute function reelmark_private.announce_collaborator_access();

create function reelmark_private.announce_workspace_member_access() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'UPDATE'
     and new.role is not distinct from old.role
     and new.user_id = old.user_id
     and new.workspace_id = old.workspace_id then
    return null;
  end if;
  perform reelmark_private.announce_users(array[old.user_id]);
  return null;
end
$$;
revoke execute on function reelmark_private.announce_workspace_member_access() from public;

create trigger workspace_members_announce_access
  after update or delete on public.workspace_members
  for each row execute function reelmark_private.announce_workspace_member_access();

-- A project's owner and the members of its workspace reach it without a membership row of the
-- project; they are announced when it is deleted, moved to another workspace or changes owner.
create function reelmark_private.announce_project_access() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'UPDATE'
     and new.user_id = old.user_id
     and new.workspace_id = old.workspace_id then
    return null;
  end if;
  perform reelmark_private.announce_users(
    array[old.user_id] || array(select m.user_id from public.workspace_members m where m.workspace_id = old.workspace_id));
  return null;
end
$$;
revoke execute on function reelmark_private.announce_project_access() from public;

create trigger projects_announce_access
  after update or delete on public.projects
  for each row execute function reelmark_private.announce_project_access();
