-- A deleted project leaves nothing behind that names it. Its own rows go by cascade and its
-- object rows by the objects trigger; two more kinds stay otherwise, and go here in the same
-- transaction: the per-user rows that name the project without a foreign key (view choices
-- scoped to it, preference entries keyed by its id), and the bytes of its objects on disk.
--
-- The bytes cannot go inside the transaction: a deletion that rolls back would have lost the
-- files of rows that still exist. So every deleted object row announces its version on the
-- channel storage_released; PostgreSQL delivers the notification only once the transaction
-- has committed, and never for one that rolled back. The storage service removes the file when
-- it hears it (after checking that no row names the version). A notification lost to a crash
-- or a broken connection leaves the file to the hourly sweep.

-- The document without every object member whose key is one of the names and without every
-- text value equal to one of them, at any depth.
create function reelmark_private.jsonb_without_names(p_doc jsonb, p_names text[]) returns jsonb
language plpgsql
immutable
set search_path = ''
as $$
begin
  case pg_catalog.jsonb_typeof(p_doc)
    when 'object' then
      return coalesce((
        select pg_catalog.jsonb_object_agg(e.key, reelmark_private.jsonb_without_names(e.value, p_names))
        from pg_catalog.jsonb_each(p_doc) e
        where e.key <> all (p_names)
          and not (pg_catalog.jsonb_typeof(e.value) = 'string' and (e.value #>> '{}') = any (p_names))), '{}'::jsonb);
    when 'array' then
      return coalesce((
        select pg_catalog.jsonb_agg(reelmark_private.jsonb_without_names(a.value, p_names) order by a.n)
        from pg_catalog.jsonb_array_elements(p_doc) with ordinality a(value, n)
        where not (pg_catalog.jsonb_typeof(a.value) = 'string' and (a.value #>> '{}') = any (p_names))), '[]'::jsonb);
    else
      return p_doc;
  end case;
end;
$$;
revoke execute on function reelmark_private.jsonb_without_names(jsonb, text[]) from public;

create function reelmark_private.forget_deleted_projects() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  ids text[] := array(select g.id::text from gone g);
begin
  if pg_catalog.cardinality(ids) = 0 then
    return null;
  end if;

  -- A view choice's scope is the page name, a colon and the project id.
  delete from public.user_view_preferences v
  where pg_catalog.split_part(v.scope_key, ':', -1) = any (ids);

  update public.user_settings s
  set shotlist_toolbar_config = reelmark_private.jsonb_without_names(s.shotlist_toolbar_config, ids)
  where exists (select 1 from pg_catalog.unnest(ids) i
                where pg_catalog.strpos(s.shotlist_toolbar_config::text, i) > 0);
  return null;
end;
$$;
revoke execute on function reelmark_private.forget_deleted_projects() from public;

create trigger projects_forget_deleted after delete on public.projects
  referencing old table as gone
  for each statement execute function reelmark_private.forget_deleted_projects();

create function reelmark_private.announce_released_versions() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  perform pg_catalog.pg_notify('storage_released', g.bucket_id || '/' || g.version)
  from gone g
  where g.version is not null and g.version <> '';
  return null;
end;
$$;
revoke execute on function reelmark_private.announce_released_versions() from public;

create trigger objects_announce_released after delete on storage.objects
  referencing old table as gone
  for each statement execute function reelmark_private.announce_released_versions();
