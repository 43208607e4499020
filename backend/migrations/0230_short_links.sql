-- Short links of /l/<slug>, kept by administrators: a slug, the web address it leads to, a label,
-- an active flag and the number of times it was followed. Visitors never read the table; they
-- follow a link through increment_short_link_click, which counts the click and answers the
-- address of an active link only. Announcements point at the short link of their read-more
-- button, and their bodies may now be missing (null) rather than empty.

-- An absolute http or https address with a host and without blanks or control characters: what
-- a short link or a read-more button may send a visitor to. Anything else (javascript:, data:,
-- file:, a bare path) would run or open something in the application.
create domain public.web_address as text
  check (pg_catalog.length(value) <= 2048 and value ~* '^https?://[^/?#[:space:][:cntrl:]]+[^[:space:][:cntrl:]]*$');

create table public.short_links (
  id uuid primary key default pg_catalog.gen_random_uuid(),
  slug text not null unique check (slug ~ '^[A-Za-z0-9_-]{2,64}$'),
  target_url public.web_address not null,
  label text not null default '' check (pg_catalog.length(label) <= 200),
  is_active boolean not null default true,
  click_count integer not null default 0 check (click_count >= 0),
  created_by uuid references auth.users (id) on delete set null default auth.uid(),
  created_at timestamptz not null default pg_catalog.now(),
  updated_at timestamptz not null default pg_catalog.now()
);
alter table public.short_links enable row level security;
revoke all on table public.short_links from anon;
grant select, insert, update, delete on table public.short_links to authenticated;

create policy short_links_admins_read on public.short_links for select to authenticated
  using ((select public.is_app_admin()));
create policy short_links_admins_insert on public.short_links for insert to authenticated
  with check ((select public.is_app_admin()));
create policy short_links_admins_update on public.short_links for update to authenticated
  using ((select public.is_app_admin())) with check ((select public.is_app_admin()));
create policy short_links_admins_delete on public.short_links for delete to authenticated
  using ((select public.is_app_admin()));

-- Counts one click on an active link and answers where it leads; nothing for an unknown or
-- disabled slug. Anyone may follow a link, signed in or not.
create function public.increment_short_link_click(p_slug text) returns text
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  target text;
begin
  update public.short_links l
  set click_count = l.click_count + 1
  where l.slug = p_slug and l.is_active
  returning l.target_url into target;
  return target;
end
$$;
revoke execute on function public.increment_short_link_click(text) from public;
grant execute on function public.increment_short_link_click(text) to anon, authenticated, service_role;

-- Announcements: the read-more button's short link, bodies that may be missing, and read-more
-- addresses held to the same rule as short links (the old check let "https://" alone, or an
-- address with blanks, through).
alter table public.announcements
  add column read_more_short_link_id uuid references public.short_links (id) on delete set null,
  alter column body drop not null,
  alter column content_html drop not null,
  drop constraint announcements_read_more_url_check,
  alter column read_more_url type public.web_address;
create index announcements_read_more_short_link on public.announcements (read_more_short_link_id)
  where read_more_short_link_id is not null;
