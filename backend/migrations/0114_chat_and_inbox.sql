-- Project chat, what each member has read of it, the in-app notifications the backend writes for
-- a user, and each user's own to-do list.

-- ---------------------------------------------------------------------------------------------
-- Project chat: one room per project for everyone who may read the project.

create table public.project_messages (
  id uuid primary key default gen_random_uuid(),
  project_id uuid not null references public.projects (id) on delete cascade,
  user_id uuid not null default auth.uid()
    constraint project_messages_user_id_profiles_fkey references public.profiles (id) on delete cascade,
  body text not null check (pg_catalog.btrim(body) <> '' and pg_catalog.length(body) <= 4000),
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.project_messages is 'One message of a project''s chat room, written by a member of the project.';

create index project_messages_project_created on public.project_messages (project_id, created_at desc);

-- The time the sender's message counts from is the server's: a member's clock that runs ahead or
-- behind must not hide messages from the others' unread counts.
create function reelmark_private.stamp_project_message() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.created_at := pg_catalog.now();
  return new;
end;
$$;

create trigger project_messages_stamp before insert on public.project_messages
  for each row execute function reelmark_private.stamp_project_message();

revoke all on table public.project_messages from anon, authenticated;
grant all on table public.project_messages to service_role;
grant select, delete on table public.project_messages to authenticated;
grant insert (project_id, user_id, body) on table public.project_messages to authenticated;

alter table public.project_messages enable row level security;

create policy project_messages_members_read on public.project_messages for select to authenticated
  using (project_id in (select public.readable_project_ids()));
create policy project_messages_members_write on public.project_messages for insert to authenticated
  with check (user_id = (select auth.uid()) and project_id in (select public.readable_project_ids()));
create policy project_messages_own_delete on public.project_messages for delete to authenticated
  using (user_id = (select auth.uid()));

-- One row per member and project: up to when they have read the chat.
create table public.chat_read_receipts (
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  last_read_at timestamptz not null default pg_catalog.now(),
  primary key (user_id, project_id)
);
comment on table public.chat_read_receipts is 'Up to when one member has read one project''s chat.';

-- A receipt is compared with messages stamped by the server, so it is stamped by the server too:
-- whatever time the page sends, reading means "up to now".
create function reelmark_private.stamp_chat_read_receipt() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.last_read_at := pg_catalog.now();
  return new;
end;
$$;

create trigger chat_read_receipts_stamp before insert or update on public.chat_read_receipts
  for each row execute function reelmark_private.stamp_chat_read_receipt();

revoke all on table public.chat_read_receipts from anon, authenticated;
grant all on table public.chat_read_receipts to service_role;
grant select on table public.chat_read_receipts to authenticated;
-- An upsert names every column it sends in its update too; the policies keep the row the caller's.
grant insert (user_id, project_id, last_read_at), update (user_id, project_id, last_read_at)
  on table public.chat_read_receipts to authenticated;

alter table public.chat_read_receipts enable row level security;

create policy chat_read_receipts_own_read on public.chat_read_receipts for select to authenticated
  using (user_id = (select auth.uid()));
create policy chat_read_receipts_own_insert on public.chat_read_receipts for insert to authenticated
  with check (user_id = (select auth.uid()) and project_id in (select public.readable_project_ids()));
create policy chat_read_receipts_own_update on public.chat_read_receipts for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()) and project_id in (select public.readable_project_ids()));

-- ---------------------------------------------------------------------------------------------
-- In-app notifications: written by the server, read, marked read and deleted by their owner.

create table public.notifications (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null references public.profiles (id) on delete cascade,
  title text not null,
  body text not null default '',
  category text not null default 'general'
    check (category in ('invites', 'collaboration', 'uploads', 'replies', 'updates', 'general')),
  is_read boolean not null default false,
  link text,
  -- When the e-mail for this notification (alone or in a digest) went out; null while it waits.
  emailed_at timestamptz,
  created_at timestamptz not null default pg_catalog.now()
);
comment on table public.notifications is 'One in-app notification of a user, with its category, read state and optional in-app link.';

create index notifications_user_created on public.notifications (user_id, created_at desc);
create index notifications_waiting_mail on public.notifications (created_at) where emailed_at is null;

revoke all on table public.notifications from anon, authenticated;
grant all on table public.notifications to service_role;
grant select, delete on table public.notifications to authenticated;
grant update (is_read) on table public.notifications to authenticated;

alter table public.notifications enable row level security;

create policy notifications_own_read on public.notifications for select to authenticated
  using (user_id = (select auth.uid()));
create policy notifications_own_mark on public.notifications for update to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
create policy notifications_own_delete on public.notifications for delete to authenticated
  using (user_id = (select auth.uid()));

-- ---------------------------------------------------------------------------------------------
-- To-dos: each user's own list.

create table public.user_todos (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references public.profiles (id) on delete cascade,
  text text not null check (pg_catalog.btrim(text) <> ''),
  completed boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.user_todos is 'One task of a user''s own to-do list.';

create index user_todos_user on public.user_todos (user_id, completed, created_at);

create trigger user_todos_updated_at before update on public.user_todos
  for each row execute function public.set_updated_at();

revoke all on table public.user_todos from anon, authenticated;
grant all on table public.user_todos to service_role;
grant select, delete on table public.user_todos to authenticated;
grant insert (user_id, text, completed), update (text, completed, updated_at) on table public.user_todos to authenticated;

alter table public.user_todos enable row level security;

create policy user_todos_own_read on public.user_todos for select to authenticated
  using (user_id = (select auth.uid()));
create policy user_todos_own_insert on public.user_todos for insert to authenticated
  with check (user_id = (select auth.uid()));
create policy user_todos_own_update on public.user_todos for update to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
create policy user_todos_own_delete on public.user_todos for delete to authenticated
  using (user_id = (select auth.uid()));

-- ---------------------------------------------------------------------------------------------
-- Notification mail. A notification whose kind the user receives by e-mail ("email" or
-- "email_push") and that is still unread is mailed: on its own when the user's digest is off,
-- else in one digest of everything waiting, at most once per digest period (a missing frequency
-- reads as hourly, as on the settings page). A notification is claimed for its mail in the same
-- transaction that sends it, so a failed send leaves it waiting and a sent one never goes twice.
-- Each new notification wakes the server's mail worker.

create function reelmark_private.notification_setting(p_settings public.notification_settings, p_category text)
returns text
language sql
immutable
set search_path = ''
as $$
  select case p_category
    when 'invites' then p_settings.notify_invites
    when 'collaboration' then p_settings.notify_comments
    when 'uploads' then p_settings.notify_uploads
    when 'replies' then p_settings.notify_replies
    else p_settings.notify_project_updates
  end;
$$;

create function reelmark_private.digest_period(p_frequency text) returns interval
language sql
immutable
set search_path = ''
as $$
  select case coalesce(p_frequency, 'hourly')
    when 'off' then interval '0'
    when '15min' then interval '15 minutes'
    when 'daily' then interval '1 day'
    else interval '1 hour'
  end;
$$;

-- The notifications of a user waiting for their mail.
create function reelmark_private.waiting_mail(p_user_id uuid) returns setof public.notifications
language sql
stable
set search_path = ''
as $$
  select n.*
  from public.notifications n
  join public.notification_settings s on s.user_id = n.user_id
  where n.user_id = p_user_id and n.emailed_at is null and not n.is_read
    and reelmark_private.notification_setting(s, n.category) in ('email', 'email_push');
$$;

-- Who is owed mail at p_now: their confirmed address and whether it goes as a digest.
create function public.notification_mail_due(p_now timestamptz)
returns table (user_id uuid, address text, digest boolean)
language sql
stable
security definer
set search_path = ''
as $$
  select s.user_id, u.email, coalesce(s.email_digest_frequency, 'hourly') <> 'off'
  from public.notification_settings s
  join auth.users u on u.id = s.user_id and u.email is not null and u.email_confirmed_at is not null
  where exists (select 1 from reelmark_private.waiting_mail(s.user_id))
    and (coalesce(s.email_digest_frequency, 'hourly') = 'off'
         or not exists (select 1 from public.notifications n
                        where n.user_id = s.user_id
                          and n.emailed_at > p_now - reelmark_private.digest_period(s.email_digest_frequency)));
$$;

-- Marks a user's waiting notifications mailed at p_now and returns them, oldest first.
create function public.claim_notification_mail(p_user_id uuid, p_now timestamptz)
returns setof public.notifications
language sql
volatile
security definer
set search_path = ''
as $$
  update public.notifications n set emailed_at = p_now
  where n.id in (select w.id from reelmark_private.waiting_mail(p_user_id) w)
  returning n.*;
$$;

revoke execute on function public.notification_mail_due(timestamptz) from public, anon, authenticated;
revoke execute on function public.claim_notification_mail(uuid, timestamptz) from public, anon, authenticated;
grant execute on function public.notification_mail_due(timestamptz) to service_role;
grant execute on function public.claim_notification_mail(uuid, timestamptz) to service_role;

create function reelmark_private.wake_notification_mail() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  perform pg_catalog.pg_notify('notification_mail', new.user_id::text);
  return null;
end;
$$;

create trigger notifications_wake_mail after insert on public.notifications
  for each row execute function reelmark_private.wake_notification_mail();
