-- Collaboration records: the stored CRDT states of screenplays and rich documents, document
-- presence sessions for members and share guests, share-link events and versions, and who may
-- join and send on the private collaboration channels.

-- A new share link admits viewers unless its maker asks for editors.
alter table public.document_share_links alter column permission set default 'view';

-- The presence key of a link: the SHA-256 of its token as lower-case hex. Guests meet members on
-- "docpresence:<key>" and receive content on "sharedoc:<key>" without the token in the name.
-- The database's encoding never changes, so the UTF-8 bytes of a text are fixed.
create function reelmark_private.sha256_hex(p_text text) returns text
language sql
immutable
strict
set search_path = ''
as $$
  select pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(p_text, 'UTF8')), 'hex');
$$;
alter table public.document_share_links
  add column presence_key text generated always as (reelmark_private.sha256_hex(token)) stored;
create index document_share_links_presence_key on public.document_share_links (presence_key);

-- The link of this token when it still admits guests.
create function reelmark_private.open_share_link(p_token text) returns public.document_share_links
language sql
stable
security definer
set search_path = ''
as $$
  select l.* from public.document_share_links l
  where l.token = p_token and l.is_active and (l.expires_at is null or l.expires_at > pg_catalog.now());
$$;
revoke execute on function reelmark_private.open_share_link(text) from public;

-- The rules the policies of collaboration rooms and channels share. Callers evaluate policies,
-- so these live in a schema they may use, apart from the private helpers.
create schema reelmark_rooms;
revoke all on schema reelmark_rooms from public;
grant usage on schema reelmark_rooms to anon, authenticated, service_role;

-- The document of a collaboration room ("richdoc:<id>", "sharedoc:<presence key>"), and the
-- caller's access to it: "edit", "view" or "none". Screenplay rooms ("script:<id>") admit nobody
-- until screenplays are stored in this database. Anonymous callers reach a shared document only
-- through its content room, on an open link, at the link's permission.
create function reelmark_rooms.room_level(p_room text) returns text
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
revoke execute on function reelmark_rooms.room_level(text) from public;
grant execute on function reelmark_rooms.room_level(text) to anon, authenticated;

-- The stored CRDT state of a room. A row is one stored update; the room's state is all of its
-- rows, which the CRDT library merges on load. Writers append and remove only the rows their own
-- update already contains, so two clients storing at once never erase each other's edits.
create table public.document_yjs_states (
  room text not null check (room ~ '^richdoc:[0-9a-f-]{36}$'),
  seq bigint generated always as identity,
  state text not null check (pg_catalog.length(state) between 4 and 67108864
                             and state ~ '^[A-Za-z0-9+/]+={0,2}$'),
  created_by uuid default auth.uid(),
  created_at timestamptz not null default pg_catalog.now(),
  primary key (room, seq)
);
comment on table public.document_yjs_states is
  'Stored CRDT updates of rich documents; a room''s state is the merge of its rows.';

create table public.script_yjs_states (
  room text not null check (room ~ '^script:[0-9a-f-]{36}$'),
  seq bigint generated always as identity,
  state text not null check (pg_catalog.length(state) between 4 and 67108864
                             and state ~ '^[A-Za-z0-9+/]+={0,2}$'),
  created_by uuid default auth.uid(),
  created_at timestamptz not null default pg_catalog.now(),
  primary key (room, seq)
);
comment on table public.script_yjs_states is
  'Stored CRDT updates of screenplays; a room''s state is the merge of its rows.';

alter table public.document_yjs_states enable row level security;
alter table public.script_yjs_states enable row level security;
grant select, insert, delete on table public.document_yjs_states, public.script_yjs_states to authenticated;
grant all on table public.document_yjs_states, public.script_yjs_states to service_role;

create policy yjs_read on public.document_yjs_states for select to authenticated
  using (reelmark_rooms.room_level(room) in ('view', 'edit'));
create policy yjs_write on public.document_yjs_states for insert to authenticated
  with check (reelmark_rooms.room_level(room) = 'edit');
create policy yjs_prune on public.document_yjs_states for delete to authenticated
  using (reelmark_rooms.room_level(room) = 'edit');
create policy yjs_read on public.script_yjs_states for select to authenticated
  using (reelmark_rooms.room_level(room) in ('view', 'edit'));
create policy yjs_write on public.script_yjs_states for insert to authenticated
  with check (reelmark_rooms.room_level(room) = 'edit');
create policy yjs_prune on public.script_yjs_states for delete to authenticated
  using (reelmark_rooms.room_level(room) = 'edit');

-- Stores one CRDT update of a room as the caller: appends it and removes the earlier rows listed
-- in p_replaces (the rows the update was merged from), in one transaction. Answers the new row's
-- seq, which the writer lists in p_replaces next time. The room's policies decide who may write.
create function public.store_yjs_state(p_room text, p_state text, p_replaces bigint[] default '{}')
returns bigint
language plpgsql
set search_path = ''
as $$
declare
  v_seq bigint;
begin
  if p_room like 'richdoc:%' then
    insert into public.document_yjs_states (room, state) values (p_room, p_state) returning seq into v_seq;
    delete from public.document_yjs_states
    where room = p_room and seq = any (coalesce(p_replaces, '{}')) and seq <> v_seq;
  elsif p_room like 'script:%' then
    insert into public.script_yjs_states (room, state) values (p_room, p_state) returning seq into v_seq;
    delete from public.script_yjs_states
    where room = p_room and seq = any (coalesce(p_replaces, '{}')) and seq <> v_seq;
  else
    raise exception 'no CRDT states are stored for the room "%"', p_room using errcode = '22023';
  end if;
  return v_seq;
end
$$;
revoke execute on function public.store_yjs_state(text, text, bigint[]) from public, anon;
grant execute on function public.store_yjs_state(text, text, bigint[]) to authenticated, service_role;

-- Document presence sessions: a secret token bound to a document and to one account or one
-- share guest. A session not touched for 75 seconds has ended. A member's session keeps whether
-- the member could edit when it was issued; a guest's follows its link.
create table public.document_presence_sessions (
  session_token text primary key default
    pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', ''),
  document_id uuid not null references public.documents (id) on delete cascade,
  user_id uuid references public.profiles (id) on delete cascade,
  guest_id uuid references public.document_share_guests (id) on delete cascade,
  can_edit boolean not null,
  joined_at timestamptz not null default pg_catalog.now(),
  last_seen_at timestamptz not null default pg_catalog.now(),
  check ((user_id is null) <> (guest_id is null))
);
comment on table public.document_presence_sessions is
  'A document presence session of a member or a share guest; reached only through its functions.';
create index document_presence_sessions_document on public.document_presence_sessions (document_id, last_seen_at);
alter table public.document_presence_sessions enable row level security;
revoke all on table public.document_presence_sessions from anon, authenticated;
grant all on table public.document_presence_sessions to service_role;

-- Palette index of a text: the same hash as the page's identity colours, so a member's
-- presence colour matches the colour the page paints that member with elsewhere.
create function reelmark_private.identity_color(p_text text) returns text
language plpgsql
immutable
set search_path = ''
as $$
declare
  v_palette constant text[] := array['#4A90A4', '#E94740', '#6B8E6B', '#D4A574', '#8B7EC8', '#C97B84', '#5BA4B5', '#A4C639'];
  v_h bigint := 0;
  v_r bigint;
  v_i integer;
begin
  for v_i in 1 .. coalesce(pg_catalog.length(p_text), 0) loop
    v_r := ((v_h % 4294967296) + 4294967296) % 4294967296;
    if v_r >= 2147483648 then v_r := v_r - 4294967296; end if;
    v_r := (((v_r * 32) % 4294967296) + 4294967296) % 4294967296;
    if v_r >= 2147483648 then v_r := v_r - 4294967296; end if;
    v_h := v_r - v_h + pg_catalog.ascii(pg_catalog.substr(p_text, v_i, 1));
  end loop;
  return v_palette[(pg_catalog.abs(v_h) % 8) + 1];
end
$$;

-- Who the caller is for a document: a share guest when a share token is given (the pair must
-- open the document), else a signed-in account that can read it. No row otherwise.
create function reelmark_private.presence_identity(p_document_id uuid, p_share_token text, p_guest_secret text)
returns table (user_id uuid, guest_id uuid, can_edit boolean)
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_level text;
begin
  if p_share_token is not null then
    return query select null::uuid, a.guest_id, a.permission = 'edit'
                 from reelmark_sync.share_access(p_document_id, p_share_token, coalesce(p_guest_secret, '')) a;
    return;
  end if;
  if (select auth.uid()) is null then
    return;
  end if;
  v_level := public.document_access(p_document_id);
  if v_level in ('view', 'edit') then
    return query select (select auth.uid()), null::uuid, v_level = 'edit';
  end if;
end
$$;
revoke execute on function reelmark_private.presence_identity(uuid, text, text) from public;

-- The roster rows of live sessions of a document (or of one session).
create function reelmark_private.presence_rows(p_document_id uuid, p_session_token text)
returns table (session_token text, identity_kind text, identity_ref text, display_name text, username text,
               color text, avatar_url text, can_edit boolean, joined_at timestamptz)
language sql
stable
security definer
set search_path = ''
as $$
  select s.session_token,
         case when s.user_id is not null then 'member' else 'guest' end,
         coalesce(s.user_id, s.guest_id)::text,
         coalesce(nullif(pg_catalog.btrim(p.display_name), ''),
                  nullif(pg_catalog.split_part(u.email, '@', 1), ''),
                  nullif(pg_catalog.btrim(g.display_name), ''),
                  case when s.user_id is not null then 'User' else 'Guest' end),
         p.username,
         case when s.user_id is not null then reelmark_private.identity_color(s.user_id::text)
              else coalesce(g.avatar_color, reelmark_private.identity_color(s.guest_id::text)) end,
         p.avatar_url,
         case when s.user_id is not null then s.can_edit else l.permission = 'edit' end,
         s.joined_at
  from public.document_presence_sessions s
  left join public.profiles p on p.id = s.user_id
  left join auth.users u on u.id = s.user_id
  left join public.document_share_guests g on g.id = s.guest_id
  left join public.document_share_links l on l.id = g.share_link_id
  where s.document_id = p_document_id
    and s.last_seen_at > pg_catalog.now() - interval '75 seconds'
    and (p_session_token is null or s.session_token = p_session_token)
    and (s.guest_id is null or (l.is_active and (l.expires_at is null or l.expires_at > pg_catalog.now())))
  order by s.joined_at, s.session_token;
$$;
revoke execute on function reelmark_private.presence_rows(uuid, text) from public;

create function public.issue_document_presence_session(p_document_id uuid, p_share_token text, p_guest_secret text)
returns table (session_token text, identity_kind text, identity_ref text, display_name text, username text,
               color text, avatar_url text, can_edit boolean, joined_at timestamptz)
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_user uuid;
  v_guest uuid;
  v_can_edit boolean;
  v_token text;
begin
  select i.user_id, i.guest_id, i.can_edit into v_user, v_guest, v_can_edit
  from reelmark_private.presence_identity(p_document_id, p_share_token, p_guest_secret) i;
  if not found then
    raise exception 'you cannot open this document' using errcode = '42501';
  end if;
  delete from public.document_presence_sessions s
  where s.document_id = p_document_id and s.last_seen_at <= pg_catalog.now() - interval '75 seconds';
  insert into public.document_presence_sessions (document_id, user_id, guest_id, can_edit)
  values (p_document_id, v_user, v_guest, v_can_edit)
  returning document_presence_sessions.session_token into v_token;
  return query select * from reelmark_private.presence_rows(p_document_id, v_token);
end
$$;

create function public.get_document_presence_roster(p_document_id uuid, p_share_token text, p_guest_secret text)
returns table (session_token text, identity_kind text, identity_ref text, display_name text, username text,
               color text, avatar_url text, can_edit boolean, joined_at timestamptz)
language plpgsql
stable
security definer
set search_path = ''
as $$
begin
  if not exists (select from reelmark_private.presence_identity(p_document_id, p_share_token, p_guest_secret)) then
    raise exception 'you cannot open this document' using errcode = '42501';
  end if;
  return query select * from reelmark_private.presence_rows(p_document_id, null);
end
$$;

-- The live session of this token when it belongs to the caller: the same account, or the guest
-- the share pair identifies.
create function reelmark_private.own_presence_session(p_session_token text, p_share_token text, p_guest_secret text)
returns text
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_session public.document_presence_sessions;
begin
  select * into v_session from public.document_presence_sessions s
  where s.session_token = p_session_token and s.last_seen_at > pg_catalog.now() - interval '75 seconds';
  if not found then
    return null;
  end if;
  if exists (select from reelmark_private.presence_identity(v_session.document_id, p_share_token, p_guest_secret) i
             where i.user_id is not distinct from v_session.user_id
               and i.guest_id is not distinct from v_session.guest_id) then
    return v_session.session_token;
  end if;
  return null;
end
$$;
revoke execute on function reelmark_private.own_presence_session(text, text, text) from public;

create function public.touch_document_presence_session(p_session_token text, p_share_token text, p_guest_secret text)
returns boolean
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_token text := reelmark_private.own_presence_session(p_session_token, p_share_token, p_guest_secret);
begin
  if v_token is null then
    return false;
  end if;
  update public.document_presence_sessions set last_seen_at = pg_catalog.now() where session_token = v_token;
  return true;
end
$$;

create function public.close_document_presence_session(p_session_token text, p_share_token text, p_guest_secret text)
returns boolean
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_token text := reelmark_private.own_presence_session(p_session_token, p_share_token, p_guest_secret);
begin
  if v_token is null then
    return false;
  end if;
  delete from public.document_presence_sessions where session_token = v_token;
  return true;
end
$$;

-- A guest chooses the colour others see it in.
create function public.set_document_guest_color(p_document_id uuid, p_share_token text, p_guest_secret text, p_color text)
returns boolean
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_guest uuid;
begin
  if p_color is null or p_color !~ '^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$' then
    raise exception 'a colour is "#" and 3, 4, 6 or 8 hex digits' using errcode = '22023';
  end if;
  select i.guest_id into v_guest
  from reelmark_private.presence_identity(p_document_id, p_share_token, p_guest_secret) i
  where i.guest_id is not null;
  if v_guest is null then
    return false;
  end if;
  update public.document_share_guests set avatar_color = p_color where id = v_guest;
  return true;
end
$$;

-- The presence keys of a document's open links, oldest first, for those who can read the
-- document. (Rows of two columns: the table API answers a one-column row as a bare value.)
create function public.get_document_presence_keys(p_document_id uuid)
returns table (presence_key text, created_at timestamptz)
language sql
stable
security definer
set search_path = ''
as $$
  select l.presence_key, l.created_at from public.document_share_links l
  where l.document_id = p_document_id
    and public.document_access(p_document_id) in ('view', 'edit')
    and l.is_active and (l.expires_at is null or l.expires_at > pg_catalog.now())
  order by l.created_at;
$$;

revoke execute on function public.issue_document_presence_session(uuid, text, text),
  public.get_document_presence_roster(uuid, text, text), public.touch_document_presence_session(text, text, text),
  public.close_document_presence_session(text, text, text), public.set_document_guest_color(uuid, text, text, text),
  public.get_document_presence_keys(uuid) from public, anon;
grant execute on function public.issue_document_presence_session(uuid, text, text),
  public.get_document_presence_roster(uuid, text, text), public.touch_document_presence_session(text, text, text),
  public.close_document_presence_session(text, text, text), public.set_document_guest_color(uuid, text, text, text)
  to anon, authenticated, service_role;
grant execute on function public.get_document_presence_keys(uuid) to authenticated, service_role;

-- Guests of a link: at most 50, and at most 10 new ones a minute. Registering again with the
-- secret a browser holds renames that guest; without one (or with a secret the link does not
-- know) a new guest gets a new secret, of which only the hash is kept. Answers
-- {guestSecret, guestId} or {error}: "invalid_link", "max_guests_exceeded", "rate_limited".
create function reelmark_private.register_share_guest(p_token text, p_secret text, p_name text, p_color text)
returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_link public.document_share_links;
  v_guest uuid;
  v_secret text;
  v_name text := coalesce(nullif(pg_catalog.left(pg_catalog.btrim(coalesce(p_name, '')), 80), ''), 'Guest');
  v_color text := case when p_color ~ '^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$'
                       then p_color end;
begin
  -- The link's row lock serialises registrations, so the cap holds under concurrent joins.
  select l.* into v_link from public.document_share_links l
  where l.token = p_token and l.is_active and (l.expires_at is null or l.expires_at > pg_catalog.now())
  for update;
  if not found then
    return pg_catalog.jsonb_build_object('error', 'invalid_link');
  end if;
  if p_secret is not null and p_secret <> '' then
    update public.document_share_guests g
    set display_name = v_name, avatar_color = coalesce(v_color, g.avatar_color), last_seen_at = pg_catalog.now()
    where g.share_link_id = v_link.id
      and g.secret_hash = reelmark_private.sha256_hex(p_secret)
    returning g.id into v_guest;
    if v_guest is not null then
      return pg_catalog.jsonb_build_object('guestSecret', p_secret, 'guestId', v_guest);
    end if;
  end if;
  if (select pg_catalog.count(*) from public.document_share_guests g where g.share_link_id = v_link.id) >= 50 then
    return pg_catalog.jsonb_build_object('error', 'max_guests_exceeded');
  end if;
  if (select pg_catalog.count(*) from public.document_share_guests g
      where g.share_link_id = v_link.id and g.created_at > pg_catalog.now() - interval '1 minute') >= 10 then
    return pg_catalog.jsonb_build_object('error', 'rate_limited');
  end if;
  v_secret := pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
  insert into public.document_share_guests (share_link_id, display_name, avatar_color, secret_hash)
  values (v_link.id, v_name, v_color,
          reelmark_private.sha256_hex(v_secret))
  returning id into v_guest;
  return pg_catalog.jsonb_build_object('guestSecret', v_secret, 'guestId', v_guest);
end
$$;
revoke execute on function reelmark_private.register_share_guest(text, text, text, text) from public;

-- What a guest's landing page shows of an open link.
create function reelmark_private.describe_share_link(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(
    (select pg_catalog.jsonb_build_object('valid', true, 'documentTitle', d.title, 'documentType', d.type,
                                          'documentId', d.id, 'projectId', d.project_id, 'permission', l.permission)
     from reelmark_private.open_share_link(p_token) l
     join public.documents d on d.id = l.document_id
     where l.id is not null),
    '{"valid": false}'::jsonb);
$$;
revoke execute on function reelmark_private.describe_share_link(text) from public;

-- share_events: what was done with share links of a project (created, updated, revoked).
create table public.share_events (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  target_type text not null check (pg_catalog.length(target_type) between 1 and 64),
  target_id text not null check (pg_catalog.length(target_id) between 1 and 200),
  action text not null check (pg_catalog.length(action) between 1 and 64),
  detail text check (pg_catalog.length(detail) <= 2000),
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.share_events is 'A change to a share link of a project, and who made it.';
create index share_events_project on public.share_events (project_id, created_at desc);
alter table public.share_events enable row level security;
grant select on table public.share_events to authenticated;
grant all on table public.share_events to service_role;
create policy share_events_read on public.share_events for select to authenticated
  using (public.can_edit_project(project_id));

create function public.log_share_event(p_project_id uuid, p_target_type text, p_target_id text, p_action text,
                                       p_detail text default null)
returns void
language plpgsql
volatile
security definer
set search_path = ''
as $$
begin
  if (select auth.uid()) is null or not public.can_edit_project(p_project_id) then
    raise exception 'only those who may edit the project record its share events' using errcode = '42501';
  end if;
  insert into public.share_events (project_id, target_type, target_id, action, detail)
  values (p_project_id, p_target_type, p_target_id, p_action, p_detail);
end
$$;
revoke execute on function public.log_share_event(uuid, text, text, text, text) from public, anon;
grant execute on function public.log_share_event(uuid, text, text, text, text) to authenticated, service_role;

-- The version of what an open link shows: the later of the document's and the link's last change.
create function public.get_share_version(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select pg_catalog.jsonb_build_object('version', greatest(d.updated_at, l.updated_at))
  from reelmark_private.open_share_link(p_token) l
  join public.documents d on d.id = l.document_id
  where l.id is not null;
$$;
grant execute on function public.get_share_version(text) to anon, authenticated, service_role;

-- Private collaboration channels.
-- "presence:project:<id>": the project's members (whoever can read the project).
create policy project_presence_members_read on realtime.messages for select to authenticated
  using (realtime.topic() ~ '^presence:project:[0-9a-f-]{36}$'
         and exists (select from public.projects p where p.id::text = pg_catalog.split_part(realtime.topic(), ':', 3)));
create policy project_presence_members_write on realtime.messages for insert to authenticated
  with check (realtime.topic() ~ '^presence:project:[0-9a-f-]{36}$'
              and exists (select from public.projects p where p.id::text = pg_catalog.split_part(realtime.topic(), ':', 3)));

-- "docpresence:<presence key>": members who can read the link's document; anonymous guests
-- while the link is open. Realtime joins carry no guest secret, so a guest's presence and
-- cursors count only once the roster, which checks the secret, knows its session.
create function reelmark_rooms.docpresence_allowed(p_topic text) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select p_topic ~ '^docpresence:[0-9a-f]{64}$'
     and exists (select from public.document_share_links l
                 where l.presence_key = pg_catalog.substr(p_topic, 13)
                   and case when (select auth.uid()) is null
                            then l.is_active and (l.expires_at is null or l.expires_at > pg_catalog.now())
                            else public.document_access(l.document_id) in ('view', 'edit') end);
$$;
revoke execute on function reelmark_rooms.docpresence_allowed(text) from public;
grant execute on function reelmark_rooms.docpresence_allowed(text) to anon, authenticated;
create policy document_presence_read on realtime.messages for select to anon, authenticated
  using (reelmark_rooms.docpresence_allowed(realtime.topic()));
create policy document_presence_write on realtime.messages for insert to anon, authenticated
  with check (reelmark_rooms.docpresence_allowed(realtime.topic()));

-- "share:<token>": whoever holds the token hears its notices (also after a revocation); only the
-- document's editors and the link's maker send them.
create function reelmark_rooms.share_notice_level(p_topic text) returns text
language sql
stable
security definer
set search_path = ''
as $$
  select case when l.created_by = (select auth.uid()) or public.document_access(l.document_id) = 'edit' then 'send'
              else 'listen' end
  from public.document_share_links l
  where p_topic like 'share:%' and l.token = pg_catalog.substr(p_topic, 7);
$$;
revoke execute on function reelmark_rooms.share_notice_level(text) from public;
grant execute on function reelmark_rooms.share_notice_level(text) to anon, authenticated;
create policy share_notice_read on realtime.messages for select to anon, authenticated
  using (reelmark_rooms.share_notice_level(realtime.topic()) in ('listen', 'send'));
create policy share_notice_send on realtime.messages for insert to authenticated
  with check (reelmark_rooms.share_notice_level(realtime.topic()) = 'send');

-- CRDT rooms ("script:", "richdoc:", "sharedoc:"): readers join and track presence; only those
-- who may edit broadcast, since a broadcast there is a document change.
create policy crdt_room_read on realtime.messages for select to anon, authenticated
  using (reelmark_rooms.room_level(realtime.topic()) in ('view', 'edit'));
create policy crdt_room_presence on realtime.messages for insert to anon, authenticated
  with check (extension = 'presence' and reelmark_rooms.room_level(realtime.topic()) in ('view', 'edit'));
create policy crdt_room_broadcast on realtime.messages for insert to anon, authenticated
  with check (extension = 'broadcast' and reelmark_rooms.room_level(realtime.topic()) = 'edit');
