-- Live feeds: a project's owner opens one shoot day to people off set through a link that carries
-- the feed's token. Only the owner starts, pauses, resumes and ends a feed; the project's members
-- see which days are live. Viewers hold nothing but the token: they read the feed through
-- validate-feed-token and get_live_feed_snapshot (0192), which answer for that feed's day alone,
-- and listen on its channel "live_feed:<token>", where only the database speaks. Signed-in
-- viewers note that they are watching; anonymous viewers write nothing.

create table public.live_set_feeds (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  shoot_day_id uuid not null,
  created_by uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  -- 24 random bytes as lower-case hex: the feed's public key in links and channel names.
  token text not null unique check (token ~ '^[0-9a-f]{48}$'),
  status text not null default 'active' check (status in ('active', 'paused', 'wrapped')),
  started_at timestamptz not null default pg_catalog.now(),
  wrapped_at timestamptz,
  foreign key (project_id, shoot_day_id) references public.shoot_days (project_id, id) on delete cascade
);
comment on table public.live_set_feeds is 'A public live feed of one shoot day: its token, its state and who started it.';
create index live_set_feeds_day on public.live_set_feeds (shoot_day_id, started_at desc);
create index live_set_feeds_project on public.live_set_feeds (project_id) where status <> 'wrapped';

-- The backend sets the times; a feed keeps its token, day and creator for life, and a wrapped
-- feed stays wrapped.
create function reelmark_private.guard_live_feed() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    new.status := 'active';
    new.started_at := pg_catalog.now();
    new.wrapped_at := null;
    return new;
  end if;
  if new.token is distinct from old.token or new.project_id is distinct from old.project_id
     or new.shoot_day_id is distinct from old.shoot_day_id or new.created_by is distinct from old.created_by
     or new.started_at is distinct from old.started_at then
    raise exception 'a live feed keeps its token, day, creator and start' using errcode = '42501';
  end if;
  if old.status = 'wrapped' then
    if new.status <> 'wrapped' then
      raise exception 'this live feed has ended' using errcode = '22023';
    end if;
    new.wrapped_at := old.wrapped_at;
  elsif new.status = 'wrapped' then
    new.wrapped_at := pg_catalog.now();
  else
    new.wrapped_at := null;
  end if;
  return new;
end
$$;
create trigger live_set_feeds_guard before insert or update on public.live_set_feeds
  for each row execute function reelmark_private.guard_live_feed();

-- The projects the caller owns (not merely administers): only the owner steers a project's feeds.
create function public.owned_project_ids() returns setof uuid
language sql
stable
security definer
set search_path = ''
as $$
  select p.id from public.projects p where p.user_id = (select auth.uid());
$$;
revoke execute on function public.owned_project_ids() from public, anon;
grant execute on function public.owned_project_ids() to authenticated, service_role;

alter table public.live_set_feeds enable row level security;
revoke all on table public.live_set_feeds from anon, authenticated;
grant all on table public.live_set_feeds to service_role;
grant select on table public.live_set_feeds to authenticated;
grant insert (project_id, shoot_day_id, created_by, token) on table public.live_set_feeds to authenticated;
grant update (status, wrapped_at) on table public.live_set_feeds to authenticated;

create policy live_feeds_schedule_readers_read on public.live_set_feeds for select to authenticated
  using (project_id in (select public.schedule_reader_project_ids())
         or project_id in (select public.owned_project_ids()));
create policy live_feeds_owner_start on public.live_set_feeds for insert to authenticated
  with check (created_by = (select auth.uid()) and project_id in (select public.owned_project_ids()));
create policy live_feeds_owner_steer on public.live_set_feeds for update to authenticated
  using (project_id in (select public.owned_project_ids()))
  with check (project_id in (select public.owned_project_ids()));

-- The feed a viewer may still watch, by id: one that has not ended.
create function public.live_feed_is_open(p_feed_id uuid) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (select from public.live_set_feeds f where f.id = p_feed_id and f.status <> 'wrapped');
$$;
revoke execute on function public.live_feed_is_open(uuid) from public, anon;
grant execute on function public.live_feed_is_open(uuid) to authenticated;

create table public.live_feed_viewers (
  feed_id uuid not null references public.live_set_feeds (id) on delete cascade,
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  last_seen_at timestamptz not null default pg_catalog.now(),
  primary key (feed_id, user_id)
);
comment on table public.live_feed_viewers is 'A signed-in viewer of a live feed and when their page last said it was open.';

alter table public.live_feed_viewers enable row level security;
revoke all on table public.live_feed_viewers from anon, authenticated;
grant all on table public.live_feed_viewers to service_role;
grant select on table public.live_feed_viewers to authenticated;
grant insert (feed_id, user_id, last_seen_at) on table public.live_feed_viewers to authenticated;
-- An upsert on (feed_id, user_id) writes all three columns; the policies keep them the viewer's own.
grant update (feed_id, user_id, last_seen_at) on table public.live_feed_viewers to authenticated;

-- Viewers see and renew only their own row; the feed's owner sees who watches.
create policy live_feed_viewers_own_read on public.live_feed_viewers for select to authenticated
  using (user_id = (select auth.uid())
         or feed_id in (select f.id from public.live_set_feeds f
                        where f.project_id in (select public.owned_project_ids())));
create policy live_feed_viewers_join on public.live_feed_viewers for insert to authenticated
  with check (user_id = (select auth.uid()) and public.live_feed_is_open(feed_id));
create policy live_feed_viewers_ping on public.live_feed_viewers for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()) and public.live_feed_is_open(feed_id));

-- The feed of a link, as its public page first reads it: {feed} with the project's title and the
-- day, also for an ended feed (its page says so); {error} for a token that names no feed.
create function reelmark_private.validate_feed_token(p_token text) returns jsonb
language sql
stable
security definer
set search_path = ''
as $$
  select coalesce(
    (select pg_catalog.jsonb_build_object('feed', pg_catalog.jsonb_build_object(
              'id', f.id,
              'status', f.status,
              'shoot_day_id', f.shoot_day_id,
              'project_id', f.project_id,
              'started_at', f.started_at,
              'wrapped_at', f.wrapped_at,
              'projects', pg_catalog.jsonb_build_object('title', p.title),
              'shoot_days', pg_catalog.jsonb_build_object('date', d.date, 'label', d.label)))
     from public.live_set_feeds f
     join public.projects p on p.id = f.project_id
     join public.shoot_days d on d.id = f.shoot_day_id
     where f.token = p_token),
    '{"error": "invalid_feed_token"}'::jsonb);
$$;
revoke execute on function reelmark_private.validate_feed_token(text) from public, anon, authenticated;

-- Tells everyone on a feed's channel that the feed changed; they read the snapshot again. The
-- message goes out through the realtime servers' relay (one notification per message, sent at
-- commit), as a broadcast on the private topic that only the database writes to.
create function reelmark_private.announce_feed_update(p_token text) returns void
language sql
set search_path = ''
as $$
  select pg_catalog.pg_notify('realtime_events', pg_catalog.jsonb_build_object(
    'from', 'database',
    'kind', 'broadcast',
    'key', 'private realtime:live_feed:' || p_token,
    'event', 'feed_updated',
    'json', true,
    'payload', '{}')::text);
$$;
revoke execute on function reelmark_private.announce_feed_update(text) from public, anon, authenticated;

create function reelmark_private.announce_feed_status() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if new.status is distinct from old.status then
    perform reelmark_private.announce_feed_update(new.token);
  end if;
  return null;
end
$$;
create trigger live_set_feeds_announce after update on public.live_set_feeds
  for each row execute function reelmark_private.announce_feed_status();

-- "live_feed:<token>": anyone holding the token of a feed that has not ended may listen; there is
-- no policy to send, so viewers, signed in or not, only receive.
create function reelmark_rooms.live_feed_topic_open(p_topic text) returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select p_topic ~ '^live_feed:[0-9a-f]{48}$'
     and exists (select from public.live_set_feeds f
                 where f.token = pg_catalog.substr(p_topic, 11) and f.status <> 'wrapped');
$$;
revoke execute on function reelmark_rooms.live_feed_topic_open(text) from public;
grant execute on function reelmark_rooms.live_feed_topic_open(text) to anon, authenticated;

create policy live_feed_viewers_listen on realtime.messages for select to anon, authenticated
  using (extension = 'broadcast' and realtime.topic() like 'live\_feed:%'
         and reelmark_rooms.live_feed_topic_open(realtime.topic()));
