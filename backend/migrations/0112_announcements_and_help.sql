-- Announcements and who has seen them, application administrators, the help assistant's stored
-- conversations, its help text and call budget, support tickets, and the guided tour's progress.

-- Application administrators. Only the service role grants the right; the page asks
-- is_app_admin() about the caller and never reads the list.
create table public.app_administrators (
  user_id uuid primary key references auth.users (id) on delete cascade,
  created_at timestamptz not null default pg_catalog.now()
);
revoke all on table public.app_administrators from anon, authenticated;

create function public.is_app_admin() returns boolean
language sql
stable
security definer
set search_path = ''
as $$
  select exists (select from public.app_administrators a where a.user_id = (select auth.uid()));
$$;
revoke execute on function public.is_app_admin() from public, anon;
grant execute on function public.is_app_admin() to authenticated, service_role;

-- Announcements: written by administrators, read by everyone signed in once published.
create table public.announcements (
  id uuid primary key default pg_catalog.gen_random_uuid(),
  title text not null default '' check (pg_catalog.length(title) <= 300),
  body text not null default '',
  content_html text not null default '',
  image_path text,
  delivery_mode text not null default 'card' check (delivery_mode in ('card', 'notification')),
  read_more_enabled boolean not null default false,
  read_more_url text check (read_more_url is null or read_more_url ~* '^https?://'),
  status text not null default 'draft' check (status in ('draft', 'published', 'archived')),
  published_at timestamptz,
  created_by uuid references auth.users (id) on delete set null default auth.uid(),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now(),
  check (status <> 'published' or published_at is not null)
);
create index announcements_published on public.announcements (published_at desc) where status = 'published';
revoke all on table public.announcements from anon;
grant select, insert, update, delete on table public.announcements to authenticated;

create policy announcements_read_published on public.announcements for select to authenticated
  using (status = 'published' or (select public.is_app_admin()));
create policy announcements_admins_insert on public.announcements for insert to authenticated
  with check ((select public.is_app_admin()));
create policy announcements_admins_update on public.announcements for update to authenticated
  using ((select public.is_app_admin())) with check ((select public.is_app_admin()));
create policy announcements_admins_delete on public.announcements for delete to authenticated
  using ((select public.is_app_admin()));

-- One row per announcement and reader; each event's time is set once and kept.
create table public.announcement_reads (
  id uuid primary key default pg_catalog.gen_random_uuid(),
  announcement_id uuid not null references public.announcements (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  seen_at timestamptz,
  dismissed_at timestamptz,
  read_more_clicked_at timestamptz,
  unique (announcement_id, user_id)
);
create index announcement_reads_user on public.announcement_reads (user_id);
revoke all on table public.announcement_reads from anon;
grant select, insert, update on table public.announcement_reads to authenticated;

-- A reader records events only on announcements they may read, and only as themselves.
create policy announcement_reads_own_select on public.announcement_reads for select to authenticated
  using (user_id = (select auth.uid()));
create policy announcement_reads_own_insert on public.announcement_reads for insert to authenticated
  with check (user_id = (select auth.uid())
              and announcement_id in (select a.id from public.announcements a where a.status = 'published'));
create policy announcement_reads_own_update on public.announcement_reads for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid())
              and announcement_id in (select a.id from public.announcements a where a.status = 'published'));

-- Event times come from the server's clock, whatever the client sent.
create function reelmark_private.stamp_announcement_read() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if tg_op = 'UPDATE' then
    new.announcement_id := old.announcement_id;
    new.user_id := old.user_id;
  end if;
  new.seen_at := case when tg_op = 'UPDATE' and old.seen_at is not null then old.seen_at
                      when new.seen_at is not null then pg_catalog.now() end;
  new.dismissed_at := case when tg_op = 'UPDATE' and old.dismissed_at is not null then old.dismissed_at
                           when new.dismissed_at is not null then pg_catalog.now() end;
  new.read_more_clicked_at := case when new.read_more_clicked_at is null then
                                     case when tg_op = 'UPDATE' then old.read_more_clicked_at end
                                   when tg_op = 'UPDATE' and new.read_more_clicked_at = old.read_more_clicked_at
                                     then old.read_more_clicked_at
                                   else pg_catalog.now() end;
  return new;
end
$$;
revoke execute on function reelmark_private.stamp_announcement_read() from public;
create trigger announcement_reads_stamp before insert or update on public.announcement_reads
  for each row execute function reelmark_private.stamp_announcement_read();

-- The announcement images: a public bucket, so anyone fetches them by their public address;
-- only administrators upload, list and remove them. Until now any user could write their own
-- folder of it like the other public buckets; those rules now leave it out.
insert into storage.buckets (id, name, public, file_size_limit, allowed_mime_types) values
  ('announcement-images', 'announcement-images', true, 10485760,
   array['image/png', 'image/jpeg', 'image/jpg', 'image/webp', 'image/gif', 'video/webm'])
on conflict (id) do nothing;
drop policy own_folder_read on storage.objects;
drop policy own_folder_insert on storage.objects;
drop policy own_folder_update on storage.objects;
drop policy own_folder_delete on storage.objects;
create policy own_folder_read on storage.objects for select to authenticated
  using (bucket_id in ('project-covers', 'avatars', 'brand-logos')
         and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy own_folder_insert on storage.objects for insert to authenticated
  with check (bucket_id in ('project-covers', 'avatars', 'brand-logos')
              and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy own_folder_update on storage.objects for update to authenticated
  using (bucket_id in ('project-covers', 'avatars', 'brand-logos')
         and (storage.foldername(name))[1] = (select auth.uid())::text)
  with check (bucket_id in ('project-covers', 'avatars', 'brand-logos')
              and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy own_folder_delete on storage.objects for delete to authenticated
  using (bucket_id in ('project-covers', 'avatars', 'brand-logos')
         and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy announcement_images_admins_read on storage.objects for select to authenticated
  using (bucket_id = 'announcement-images' and (select public.is_app_admin()));
create policy announcement_images_admins_insert on storage.objects for insert to authenticated
  with check (bucket_id = 'announcement-images' and (select public.is_app_admin())
              and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy announcement_images_admins_update on storage.objects for update to authenticated
  using (bucket_id = 'announcement-images' and (select public.is_app_admin()))
  with check (bucket_id = 'announcement-images' and (select public.is_app_admin())
              and (storage.foldername(name))[1] = (select auth.uid())::text);
create policy announcement_images_admins_delete on storage.objects for delete to authenticated
  using (bucket_id = 'announcement-images' and (select public.is_app_admin()));

-- The help assistant's last conversations, one row per user.
create table public.docs_assistant_states (
  user_id uuid primary key references auth.users (id) on delete cascade default auth.uid(),
  active_conversation_id text,
  conversations jsonb not null default '[]'::jsonb check (pg_catalog.jsonb_typeof(conversations) = 'array'),
  last_view text not null default 'home' check (last_view in ('home', 'chat')),
  updated_at timestamptz not null default pg_catalog.now()
);
revoke all on table public.docs_assistant_states from anon;
grant select, insert, update, delete on table public.docs_assistant_states to authenticated;
create policy docs_assistant_states_own on public.docs_assistant_states for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

-- The guided tour's progress, one row per user.
create table public.user_onboarding (
  user_id uuid primary key references auth.users (id) on delete cascade default auth.uid(),
  status text check (status in ('started', 'completed', 'skipped', 'dismissed')),
  tour_version integer,
  current_step text,
  completed_steps text[] not null default '{}',
  completed_sections text[] not null default '{}',
  started_at timestamptz,
  completed_at timestamptz,
  last_route text,
  onboarding_project_id uuid references public.projects (id) on delete set null,
  updated_at timestamptz not null default pg_catalog.now()
);
revoke all on table public.user_onboarding from anon;
grant select, insert, update on table public.user_onboarding to authenticated;
create policy user_onboarding_own on public.user_onboarding for all to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));

-- What the help server functions run as their caller. The tables behind them stay private.
create schema reelmark_help;
revoke all on schema reelmark_help from public;
grant usage on schema reelmark_help to anon, authenticated, service_role;

-- Support tickets, filed only through send-support-ticket, which takes the address from the
-- caller's account. The support team reads them with the service role.
create table public.support_tickets (
  id uuid primary key default pg_catalog.gen_random_uuid(),
  user_id uuid not null references auth.users (id) on delete cascade,
  email text not null,
  reason text not null check (reason in ('bug', 'feature', 'billing', 'general')),
  message text not null check (pg_catalog.length(pg_catalog.btrim(message)) > 0 and pg_catalog.length(message) <= 10000),
  project_id uuid references public.projects (id) on delete set null,
  current_path text check (current_path is null or pg_catalog.length(current_path) <= 2000),
  created_at timestamptz not null default pg_catalog.now()
);
revoke all on table public.support_tickets from anon, authenticated;

-- Files the caller's ticket under the address of their account: {id, email}. A project id the
-- caller cannot read is not recorded.
create function reelmark_help.file_support_ticket(p_reason text, p_message text, p_project text, p_path text)
returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_user uuid := (select auth.uid());
  v_email text;
  v_project uuid;
  v_id uuid;
begin
  if v_user is null then
    raise exception 'sign in to send a support ticket' using errcode = '42501';
  end if;
  select u.email into v_email from auth.users u where u.id = v_user;
  if v_email is null or v_email = '' then
    raise exception 'the account has no email address' using errcode = '22023';
  end if;
  if p_project ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
     and p_project::uuid in (select public.readable_project_ids()) then
    v_project := p_project::uuid;
  end if;
  insert into public.support_tickets (user_id, email, reason, message, project_id, current_path)
  values (v_user, v_email, p_reason, p_message, v_project, pg_catalog.left(p_path, 2000))
  returning id into v_id;
  return pg_catalog.jsonb_build_object('id', v_id, 'email', v_email);
end
$$;
revoke execute on function reelmark_help.file_support_ticket(text, text, text, text) from public;
grant execute on function reelmark_help.file_support_ticket(text, text, text, text) to authenticated;

-- The help text the assistant answers from: one row per section of a help page.
create table reelmark_private.help_passages (
  id integer primary key,
  page text not null,
  heading text not null,
  url text not null check (url ~ '^https://'),
  body text not null,
  document tsvector generated always as (
    pg_catalog.setweight(pg_catalog.to_tsvector('english'::regconfig, page || ' ' || heading), 'A') ||
    pg_catalog.setweight(pg_catalog.to_tsvector('english'::regconfig, body), 'B')) stored
);
create index help_passages_document on reelmark_private.help_passages using gin (document);

-- Assistant calls in the last minute, by caller ("user:<id>", or "guest" for everyone without an
-- account, so guests share one budget they cannot escape by changing anything they send).
create table reelmark_private.docs_assistant_calls (
  caller_key text not null,
  called_at timestamptz not null default pg_catalog.clock_timestamp()
);
create index docs_assistant_calls_caller on reelmark_private.docs_assistant_calls (caller_key, called_at);

-- Takes one call from the caller's budget (10 a minute for a user, 30 a minute for all guests
-- together); false when it is spent. The advisory lock serialises a caller's concurrent calls.
create function reelmark_help.take_docs_assistant_call() returns boolean
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_key text := coalesce('user:' || (select auth.uid())::text, 'guest');
  v_limit integer := case when (select auth.uid()) is null then 30 else 10 end;
begin
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('docs-assistant:' || v_key));
  delete from reelmark_private.docs_assistant_calls c
  where c.caller_key = v_key and c.called_at < pg_catalog.clock_timestamp() - interval '1 minute';
  if (select pg_catalog.count(*) from reelmark_private.docs_assistant_calls c where c.caller_key = v_key) >= v_limit then
    return false;
  end if;
  insert into reelmark_private.docs_assistant_calls (caller_key) values (v_key);
  return true;
end
$$;
revoke execute on function reelmark_help.take_docs_assistant_call() from public;
grant execute on function reelmark_help.take_docs_assistant_call() to anon, authenticated;

-- The passages that best match a question, best first, at most p_limit: every word of the
-- question counts, so a question need not repeat the help text's exact phrase. Only plain words
-- and numbers make the query, so no question can break its syntax.
create function reelmark_help.match_help_passages(p_question text, p_limit integer)
returns table (heading text, url text, body text)
language sql
stable
security definer
set search_path = ''
as $$
  with words as (
    select pg_catalog.string_agg(pg_catalog.quote_literal(w.lexeme), ' | ') as query
    from pg_catalog.unnest(pg_catalog.to_tsvector('english'::regconfig, pg_catalog.left(p_question, 2000))) w
    where w.lexeme operator(pg_catalog.~) '^[[:alnum:]]+$'
  ), wanted as (
    select pg_catalog.to_tsquery('simple'::regconfig, words.query) as query from words where words.query is not null
  )
  select p.heading, p.url, p.body
  from reelmark_private.help_passages p, wanted
  where p.document operator(pg_catalog.@@) wanted.query
  order by pg_catalog.ts_rank_cd(p.document, wanted.query) desc, p.id
  limit p_limit;
$$;
revoke execute on function reelmark_help.match_help_passages(text, integer) from public;
grant execute on function reelmark_help.match_help_passages(text, integer) to anon, authenticated;
