-- Object storage: buckets and the metadata of stored objects. The bytes live on the backend's
-- disk, named by each row's version; these rows say which objects exist, who owns them and
-- what they hold. Every request touches storage.objects as the caller's role, so row-level
-- security decides who may list, read, write and delete an object. Column names follow the
-- hosted storage schema; where that schema exists already this file changes nothing but the
-- grants.
do $migration$
begin
  if to_regclass('storage.objects') is not null then
    return;
  end if;

  create schema if not exists storage;

  -- One bucket: whether its objects are readable by public URL without a token, the largest
  -- object it takes and the media types it takes ("image/*" matches every image type; null
  -- takes any).
  create table storage.buckets (
    id text primary key,
    name text not null unique,
    owner uuid,
    public boolean not null default false,
    file_size_limit bigint check (file_size_limit is null or file_size_limit > 0),
    allowed_mime_types text[],
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now()
  );
  comment on table storage.buckets is 'A storage bucket with its public flag, size limit and allowed media types.';

  -- One stored object: its key (name) in the bucket, the uploader, and metadata (size,
  -- mimetype, cacheControl, eTag, lastModified). version names the file that holds the bytes;
  -- an overwrite points the row at a new file.
  create table storage.objects (
    id uuid primary key default gen_random_uuid(),
    bucket_id text not null references storage.buckets (id),
    name text not null,
    owner uuid,
    created_at timestamptz not null default now(),
    updated_at timestamptz not null default now(),
    last_accessed_at timestamptz not null default now(),
    metadata jsonb,
    path_tokens text[] generated always as (pg_catalog.string_to_array(name, '/')) stored,
    version text,
    unique (bucket_id, name)
  );
  comment on table storage.objects is 'An object stored in a bucket: its key, owner, metadata and the version of its bytes.';

  create index objects_bucket_version on storage.objects (bucket_id, version);

  -- The folders of a key ("a/b/c.png" gives {a,b}), its last segment and extension, for
  -- policies that decide by path.
  create function storage.foldername(name text) returns text[]
    language sql immutable
    set search_path = ''
    as $f$
      select (pg_catalog.string_to_array(name, '/'))[1:pg_catalog.array_length(pg_catalog.string_to_array(name, '/'), 1) - 1]
    $f$;
  create function storage.filename(name text) returns text
    language sql immutable
    set search_path = ''
    as $f$
      select (pg_catalog.string_to_array(name, '/'))[pg_catalog.array_length(pg_catalog.string_to_array(name, '/'), 1)]
    $f$;
  create function storage.extension(name text) returns text
    language sql immutable
    set search_path = ''
    as $f$
      select case when pg_catalog.strpos(storage.filename(name), '.') > 0
                  then pg_catalog.lower(pg_catalog.regexp_replace(storage.filename(name), '^.*\.', ''))
                  else '' end
    $f$;

  alter table storage.buckets enable row level security;
  alter table storage.objects enable row level security;
end
$migration$;

grant usage on schema storage to anon, authenticated, service_role;
grant execute on function storage.foldername(text), storage.filename(text), storage.extension(text)
  to anon, authenticated, service_role;
-- Buckets are read by the server itself; callers meet them only through objects.
revoke all on table storage.buckets from anon, authenticated;
grant all on table storage.buckets to service_role;
grant select, insert, update, delete on table storage.objects to anon, authenticated, service_role;
