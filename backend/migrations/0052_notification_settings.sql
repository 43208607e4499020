-- notification_settings: one row per user, which events reach them by which channel and how
-- often the e-mail digest goes out. A column left null counts as off (the digest as hourly), so a
-- row created empty on first read changes nothing.

create table public.notification_settings (
  user_id uuid primary key references public.profiles (id) on delete cascade,
  notify_comments text check (notify_comments in ('off', 'email', 'push', 'email_push')),
  notify_replies text check (notify_replies in ('off', 'email', 'push', 'email_push')),
  notify_mentions text check (notify_mentions in ('off', 'email', 'push', 'email_push')),
  notify_invites text check (notify_invites in ('off', 'email', 'push', 'email_push')),
  notify_uploads text check (notify_uploads in ('off', 'email', 'push', 'email_push')),
  notify_project_updates text check (notify_project_updates in ('off', 'email', 'push', 'email_push')),
  email_digest_frequency text check (email_digest_frequency in ('off', '15min', 'hourly', 'daily')),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
comment on table public.notification_settings is 'One row per user: the delivery channel of each notification category and the e-mail digest frequency.';

create trigger notification_settings_updated_at before update on public.notification_settings
  for each row execute function public.set_updated_at();

revoke all on table public.notification_settings from anon, authenticated;
grant all on table public.notification_settings to service_role;
grant select, insert, update on table public.notification_settings to authenticated;

alter table public.notification_settings enable row level security;

-- Each user reads and writes their own row only; nobody else's choices are visible.
create policy notification_settings_own_read on public.notification_settings for select to authenticated
  using (user_id = (select auth.uid()));
create policy notification_settings_own_insert on public.notification_settings for insert to authenticated
  with check (user_id = (select auth.uid()));
create policy notification_settings_own_update on public.notification_settings for update to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
