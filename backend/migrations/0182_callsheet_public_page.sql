-- The public call-sheet page: a link shows the published version it is pinned to while it is
-- active, unrevoked and unexpired; e-mailed recipients are marked as having opened the page and,
-- through the confirm-callsheet-receipt server function, as having confirmed it.

-- The usable link of a token, if any: active, never revoked, not expired.
create function reelmark_private.usable_callsheet_link(p_token text)
returns setof public.callsheet_share_links
language sql
stable
security definer
set search_path = ''
as $$
  select l.*
  from public.callsheet_share_links l
  where p_token is not null and pg_catalog.length(p_token) <= 200
    and l.token = p_token and l.is_active and l.revoked_at is null
    and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
revoke execute on function reelmark_private.usable_callsheet_link(text) from public, anon, authenticated;

-- Only the version pinned on the link, and only when it is a version of the link's own call sheet.
create function public.get_shared_callsheet(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object(
    'snapshot', v.snapshot,
    'project_title', p.title,
    'callsheet_title', coalesce(v.snapshot ->> 'title', c.title),
    'published_at', v.published_at,
    'version_number', v.version_number)
  from reelmark_private.usable_callsheet_link(p_token) l
  join public.callsheet_versions v on v.id = l.pinned_version_id and v.callsheet_id = l.callsheet_id
  join public.callsheets c on c.id = l.callsheet_id
  join public.projects p on p.id = c.project_id;
$$;
revoke execute on function public.get_shared_callsheet(text) from public;
grant execute on function public.get_shared_callsheet(text) to anon, authenticated, service_role;

-- The public page opened from a recipient's e-mail: the first open is noted once. It answers
-- nothing, so it cannot be used to learn whether a tracking token exists.
create function public.record_callsheet_open(p_token text, p_tracking_token text) returns void
language sql
volatile
security definer
set search_path = ''
as $$
  update public.callsheet_email_recipients r
  set first_opened_at = pg_catalog.now()
  from reelmark_private.usable_callsheet_link(p_token) l
  where r.share_link_id = l.id and r.tracking_token = p_tracking_token and r.first_opened_at is null;
$$;
revoke execute on function public.record_callsheet_open(text, text) from public;
grant execute on function public.record_callsheet_open(text, text) to anon, authenticated, service_role;

-- A recipient's confirmation, run by the server function as the database owner. The first one
-- counts (a later one keeps its time) and tells whoever sent the mail; an unknown token or one
-- whose link no longer works changes nothing and answers the same as any other refusal.
create function reelmark_private.confirm_callsheet_receipt(p_tracking_token text) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_recipient public.callsheet_email_recipients;
  v_first boolean;
begin
  if p_tracking_token is null or pg_catalog.length(p_tracking_token) not between 1 and 200 then
    return pg_catalog.jsonb_build_object('error', 'invalid_tracking_token');
  end if;
  select r.* into v_recipient
  from public.callsheet_email_recipients r
  join public.callsheet_share_links l on l.id = r.share_link_id
  where r.tracking_token = p_tracking_token and l.is_active and l.revoked_at is null
    and (l.expires_at is null or l.expires_at > pg_catalog.now())
  for update of r;
  if v_recipient.id is null then
    return pg_catalog.jsonb_build_object('error', 'invalid_tracking_token');
  end if;
  v_first := v_recipient.confirmed_at is null;
  update public.callsheet_email_recipients
  set confirmed_at = coalesce(confirmed_at, pg_catalog.now()),
      first_opened_at = coalesce(first_opened_at, pg_catalog.now())
  where id = v_recipient.id
  returning * into v_recipient;
  if v_first and v_recipient.sent_by is not null then
    insert into public.notifications (user_id, title, body, category, link)
    select v_recipient.sent_by,
           v_recipient.recipient_email || ' confirmed the call sheet',
           c.title,
           'collaboration',
           '/project/' || c.project_id || '/callsheets/' || c.id
    from public.callsheets c where c.id = v_recipient.callsheet_id;
  end if;
  return pg_catalog.jsonb_build_object('confirmed', true, 'confirmed_at', v_recipient.confirmed_at);
end
$$;
revoke execute on function reelmark_private.confirm_callsheet_receipt(text) from public, anon, authenticated;

-- Public pages ask whether a newer version exists: a call-sheet link answers with the time its
-- pinned version was published, so a publish that re-pins the link is seen as newer.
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
       and (l.expires_at is null or l.expires_at > pg_catalog.now())),
    (select pg_catalog.jsonb_build_object('version', v.published_at)
     from reelmark_private.usable_callsheet_link(p_token) l
     join public.callsheet_versions v on v.id = l.pinned_version_id and v.callsheet_id = l.callsheet_id));
$$;
