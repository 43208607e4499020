-- Public schedule pages ask get_share_version whether their link was refreshed since they loaded:
-- a schedule link answers with its last refresh while it is open.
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
       and (l.expires_at is null or l.expires_at > pg_catalog.now())),
    (select pg_catalog.jsonb_build_object('version', l.shared_at)
     from public.schedule_shares l
     where l.token = p_token and l.is_active and l.revoked_at is null and l.shared_at is not null
       and (l.expires_at is null or l.expires_at > pg_catalog.now())));
$$;
