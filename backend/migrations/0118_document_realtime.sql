-- A share link that is revoked, turned view-only, given an expiry, re-keyed or deleted changes
-- who may write on its rooms ("sharedoc:<presence key>", "docpresence:<presence key>"). Rights
-- on private channels are read when a channel is joined, so the realtime server is told at once
-- (on "realtime_access", after the commit): it stops those rooms' members from writing and asks
-- the policies again for each of them, closing the channels that may no longer be read.
create function reelmark_private.announce_share_link_rooms() returns trigger
language plpgsql
set search_path = ''
as $$
declare
  v_keys text[] := array[old.presence_key];
begin
  if tg_op = 'UPDATE' then
    if new.is_active is not distinct from old.is_active
       and new.permission is not distinct from old.permission
       and new.expires_at is not distinct from old.expires_at
       and new.presence_key is not distinct from old.presence_key then
      return null;
    end if;
    v_keys := v_keys || new.presence_key;
  end if;
  perform pg_catalog.pg_notify('realtime_access', pg_catalog.jsonb_build_object(
    'topics', (select pg_catalog.jsonb_agg(distinct room)
               from pg_catalog.unnest(v_keys) key,
                    lateral (values ('sharedoc:' || key), ('docpresence:' || key)) rooms (room)))::text);
  return null;
end
$$;
revoke execute on function reelmark_private.announce_share_link_rooms() from public;

create trigger document_share_links_announce_rooms
  after update or delete on public.document_share_links
  for each row execute function reelmark_private.announce_share_link_rooms();

-- "doc:<document id>": the document channel of the members who can read the document. They meet
-- there (presence, cursors); only those who may edit send on it, since its content messages are
-- edits.
create function reelmark_rooms.document_channel_level(p_topic text) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select case
    when p_topic ~ '^doc:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' and (select auth.uid()) is not null
      then coalesce(public.document_access(pg_catalog.substr(p_topic, 5)::uuid), 'none')
    else 'none'
  end;
$$;
revoke execute on function reelmark_rooms.document_channel_level(text) from public;
grant execute on function reelmark_rooms.document_channel_level(text) to authenticated;

create policy document_channel_read on realtime.messages for select to authenticated
  using (reelmark_rooms.document_channel_level(realtime.topic()) in ('view', 'edit'));
create policy document_channel_presence on realtime.messages for insert to authenticated
  with check (extension = 'presence' and reelmark_rooms.document_channel_level(realtime.topic()) in ('view', 'edit'));
create policy document_channel_broadcast on realtime.messages for insert to authenticated
  with check (extension = 'broadcast' and reelmark_rooms.document_channel_level(realtime.topic()) = 'edit');
