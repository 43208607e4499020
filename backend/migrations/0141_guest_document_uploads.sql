-- Uploads and image addresses for share-link guests. A guest on an edit link asks for an upload
-- (its type and size); the server chooses the name under the document's uploads, records the
-- grant and signs an upload for that one name; once the bytes are stored the guest commits the
-- grant, which checks that the stored file is the one announced. Any guest of an open link may
-- have the document's own files signed for display. Every call checks the link again, so a
-- revoked link stops at once.
drop function reelmark_private.guest_upload_target(text, text, text);

create table reelmark_private.guest_upload_grants (
  id uuid primary key default gen_random_uuid(),
  share_link_id uuid not null references public.document_share_links (id) on delete cascade,
  document_id uuid not null references public.documents (id) on delete cascade,
  storage_path text not null unique,
  content_type text not null,
  byte_size bigint not null check (byte_size > 0),
  created_at timestamptz not null default now(),
  committed_at timestamptz
);
comment on table reelmark_private.guest_upload_grants is
  'An upload a share-link guest was allowed: the name the server chose, the announced type and size, and when it was confirmed.';
create index guest_upload_grants_link on reelmark_private.guest_upload_grants (share_link_id);

-- The folder of a document's files in the assets bucket.
create function reelmark_private.document_files_prefix(p_document public.documents) returns text
language sql
immutable
set search_path = ''
as $$
  select case when p_document.project_id is not null
              then 'project/' || p_document.project_id::text
              else 'workspace/' || p_document.created_by::text end
         || '/documents/' || p_document.id::text || '/';
$$;
revoke execute on function reelmark_private.document_files_prefix(public.documents) from public;

-- The file name ending of each type a guest may upload (the types the editor accepts).
create function reelmark_private.guest_upload_extension(p_content_type text) returns text
language sql
immutable
set search_path = ''
as $$
  select case pg_catalog.lower(p_content_type)
    when 'image/png' then 'png' when 'image/jpeg' then 'jpg' when 'image/jpg' then 'jpg'
    when 'image/webp' then 'webp' when 'image/gif' then 'gif'
    when 'video/mp4' then 'mp4' when 'video/webm' then 'webm' when 'video/quicktime' then 'mov'
    when 'audio/mpeg' then 'mp3' when 'audio/mp4' then 'm4a' when 'audio/x-m4a' then 'm4a'
    when 'audio/wav' then 'wav' when 'audio/x-wav' then 'wav' when 'audio/ogg' then 'ogg'
    when 'audio/webm' then 'webm' when 'application/pdf' then 'pdf'
  end;
$$;
revoke execute on function reelmark_private.guest_upload_extension(text) from public;

-- {bucket, storagePath, grantId} for a new file, or {error, message}.
create function reelmark_private.guest_upload_mint(p_token text, p_secret text, p_content_type text, p_byte_size bigint)
returns jsonb
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
  v_document public.documents;
  v_extension text := reelmark_private.guest_upload_extension(p_content_type);
  v_limit bigint;
  v_path text;
  v_grant uuid;
begin
  select l.* into v_link from reelmark_private.share_guest_link(p_token, p_secret) l;
  if v_link.id is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_link', 'message', 'This share link is no longer open.');
  end if;
  if v_link.permission <> 'edit' then
    return pg_catalog.jsonb_build_object('error', 'read_only', 'message', 'This share link does not allow editing.');
  end if;
  if v_extension is null then
    return pg_catalog.jsonb_build_object('error', 'unsupported_type', 'message', 'Unsupported document upload type.');
  end if;
  select b.file_size_limit into v_limit from storage.buckets b where b.id = 'reelmark-assets';
  if p_byte_size is null or p_byte_size < 1 or (v_limit is not null and p_byte_size > v_limit) then
    return pg_catalog.jsonb_build_object('error', 'too_large',
      'message', 'Each file must be ' || (coalesce(v_limit, 0) / 1048576)::text || ' MB or smaller.');
  end if;
  select d.* into v_document from public.documents d where d.id = v_link.document_id;
  v_grant := gen_random_uuid();
  v_path := reelmark_private.document_files_prefix(v_document) || 'uploads/'
            || (pg_catalog.date_part('epoch', pg_catalog.clock_timestamp()) * 1000)::bigint::text
            || '-' || v_grant::text || '.' || v_extension;
  insert into reelmark_private.guest_upload_grants (id, share_link_id, document_id, storage_path, content_type, byte_size)
  values (v_grant, v_link.id, v_document.id, v_path, pg_catalog.lower(p_content_type), p_byte_size);
  return pg_catalog.jsonb_build_object('bucket', 'reelmark-assets', 'storagePath', v_path, 'grantId', v_grant);
end
$$;
revoke execute on function reelmark_private.guest_upload_mint(text, text, text, bigint) from public;

-- {ok, storagePath} once the granted file is stored with the announced type and at most the
-- announced size, or {error, message}. Committing twice answers the same.
create function reelmark_private.guest_upload_commit(p_token text, p_secret text, p_grant_id uuid)
returns jsonb
language plpgsql
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
  v_grant reelmark_private.guest_upload_grants;
  v_object storage.objects;
begin
  select l.* into v_link from reelmark_private.share_guest_link(p_token, p_secret) l;
  if v_link.id is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_link', 'message', 'This share link is no longer open.');
  end if;
  if v_link.permission <> 'edit' then
    return pg_catalog.jsonb_build_object('error', 'read_only', 'message', 'This share link does not allow editing.');
  end if;
  select g.* into v_grant from reelmark_private.guest_upload_grants g
  where g.id = p_grant_id and g.share_link_id = v_link.id for update;
  if v_grant.id is null then
    return pg_catalog.jsonb_build_object('error', 'not_found', 'message', 'That upload is not known.');
  end if;
  select o.* into v_object from storage.objects o
  where o.bucket_id = 'reelmark-assets' and o.name = v_grant.storage_path;
  if v_object.id is null then
    return pg_catalog.jsonb_build_object('error', 'upload_failed', 'message', 'Upload could not be confirmed.');
  end if;
  if pg_catalog.lower(coalesce(v_object.metadata->>'mimetype', '')) <> v_grant.content_type
     or coalesce((v_object.metadata->>'size')::bigint, 0) > v_grant.byte_size then
    return pg_catalog.jsonb_build_object('error', 'upload_failed',
      'message', 'The uploaded file does not match the announced type and size.');
  end if;
  update reelmark_private.guest_upload_grants set committed_at = coalesce(committed_at, pg_catalog.now())
  where id = v_grant.id;
  return pg_catalog.jsonb_build_object('ok', true, 'storagePath', v_grant.storage_path);
end
$$;
revoke execute on function reelmark_private.guest_upload_commit(text, text, uuid) from public;

-- {bucket, path} when the path names a stored file of the shared document (any guest of an
-- open link), or {error, message}. Guest uploads count only once committed.
create function reelmark_private.guest_asset_target(p_token text, p_secret text, p_path text)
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
    return pg_catalog.jsonb_build_object('error', 'invalid_link', 'message', 'This share link is no longer open.');
  end if;
  select d.* into v_document from public.documents d where d.id = v_link.document_id;
  v_prefix := reelmark_private.document_files_prefix(v_document);
  if p_path is null or not pg_catalog.starts_with(p_path, v_prefix)
     or '..' = any (pg_catalog.string_to_array(p_path, '/'))
     or not exists (select from storage.objects o where o.bucket_id = 'reelmark-assets' and o.name = p_path)
     or exists (select from reelmark_private.guest_upload_grants g
                where g.storage_path = p_path and g.committed_at is null) then
    return pg_catalog.jsonb_build_object('error', 'not_found', 'message', 'That image is not available.');
  end if;
  return pg_catalog.jsonb_build_object('bucket', 'reelmark-assets', 'path', p_path);
end
$$;
revoke execute on function reelmark_private.guest_asset_target(text, text, text) from public;
