-- Call-sheet distribution: public links of a call sheet, each showing the published version it is
-- pinned to, and the people a link was e-mailed to, each with a tracking token of their own that
-- their mail carries. The backend makes the tokens; publishing moves every active link to the new
-- version. Links and recipients are handed out by editors, so only editors of the call sheets see
-- or change them; the public page reads a link only through its own function.

create table public.callsheet_share_links (
  id uuid primary key default gen_random_uuid(),
  callsheet_id uuid not null references public.callsheets (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  token text not null unique,
  label text check (label is null or (pg_catalog.btrim(label) <> '' and pg_catalog.length(label) <= 200)),
  is_active boolean not null default true,
  revoked_at timestamptz,
  pinned_version_id uuid references public.callsheet_versions (id) on delete set null,
  created_by uuid references public.profiles (id) on delete set null,
  created_at timestamptz not null default pg_catalog.now(),
  expires_at timestamptz
);
comment on table public.callsheet_share_links is 'A public link of a call sheet: its token, label, state and the published version it shows.';
create index callsheet_share_links_sheet on public.callsheet_share_links (callsheet_id, created_at desc);
create index callsheet_share_links_project on public.callsheet_share_links (project_id);

-- A link takes its project from its call sheet and its token from the backend, starts active and
-- unpinned, and keeps its token, call sheet and creator for life. Revoking is final.
create function reelmark_private.guard_callsheet_share_link() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    select c.project_id into new.project_id from public.callsheets c where c.id = new.callsheet_id;
    new.token := pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', '');
    new.created_by := auth.uid();
    new.is_active := true;
    new.revoked_at := null;
    new.pinned_version_id := null;
    new.created_at := pg_catalog.now();
    return new;
  end if;
  if new.token is distinct from old.token or new.callsheet_id is distinct from old.callsheet_id
     or new.project_id is distinct from old.project_id or new.created_by is distinct from old.created_by then
    raise exception 'a call-sheet link keeps its token, call sheet and creator' using errcode = '42501';
  end if;
  if not old.is_active and new.is_active then
    raise exception 'a revoked call-sheet link cannot be reactivated' using errcode = '22023';
  end if;
  if old.is_active and not new.is_active then
    new.revoked_at := pg_catalog.now();
  else
    new.revoked_at := old.revoked_at;
  end if;
  return new;
end
$$;
create trigger callsheet_share_links_guard before insert or update on public.callsheet_share_links
  for each row execute function reelmark_private.guard_callsheet_share_link();

create table public.callsheet_email_recipients (
  id uuid primary key default gen_random_uuid(),
  share_link_id uuid not null references public.callsheet_share_links (id) on delete cascade,
  callsheet_id uuid not null references public.callsheets (id) on delete cascade,
  project_id uuid not null references public.projects (id) on delete cascade,
  recipient_email text not null check (pg_catalog.length(recipient_email) between 3 and 320),
  tracking_token text not null unique
    default pg_catalog.replace(pg_catalog.gen_random_uuid()::text || pg_catalog.gen_random_uuid()::text, '-', ''),
  sent_by uuid references public.profiles (id) on delete set null,
  sent_at timestamptz not null default pg_catalog.now(),
  first_opened_at timestamptz,
  confirmed_at timestamptz
);
comment on table public.callsheet_email_recipients is 'One e-mail of a call-sheet link to one address, with its tracking token and when it was opened and confirmed.';
create index callsheet_email_recipients_link on public.callsheet_email_recipients (share_link_id, sent_at desc);
create index callsheet_email_recipients_sheet on public.callsheet_email_recipients (callsheet_id);

-- A recipient row belongs to the call sheet and project of its link, whoever writes it.
create function reelmark_private.fill_callsheet_recipient() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  select l.callsheet_id, l.project_id into new.callsheet_id, new.project_id
  from public.callsheet_share_links l where l.id = new.share_link_id;
  return new;
end
$$;
create trigger callsheet_email_recipients_fill before insert or update of share_link_id on public.callsheet_email_recipients
  for each row execute function reelmark_private.fill_callsheet_recipient();

alter table public.callsheet_share_links enable row level security;
alter table public.callsheet_email_recipients enable row level security;
revoke all on table public.callsheet_share_links, public.callsheet_email_recipients from anon, authenticated;
grant all on table public.callsheet_share_links, public.callsheet_email_recipients to service_role;
grant select, delete on table public.callsheet_share_links to authenticated;
grant insert (callsheet_id, label, expires_at) on table public.callsheet_share_links to authenticated;
grant update (label, is_active, revoked_at, expires_at) on table public.callsheet_share_links to authenticated;
-- Recipients are made by the mailing function and confirmed from the public page; editors only
-- read and remove them.
grant select, delete on table public.callsheet_email_recipients to authenticated;

create policy callsheet_share_editors_read on public.callsheet_share_links for select to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')));
create policy callsheet_share_editors_insert on public.callsheet_share_links for insert to authenticated
  with check (project_id in (select public.editable_page_project_ids('callsheet')));
create policy callsheet_share_editors_update on public.callsheet_share_links for update to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')))
  with check (project_id in (select public.editable_page_project_ids('callsheet')));
create policy callsheet_share_editors_delete on public.callsheet_share_links for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')));

create policy callsheet_recipient_editors_read on public.callsheet_email_recipients for select to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')));
create policy callsheet_recipient_editors_delete on public.callsheet_email_recipients for delete to authenticated
  using (project_id in (select public.editable_page_project_ids('callsheet')));

-- Publishing now also pins every active link of the call sheet to the new version; revoked links
-- keep whatever they showed.
create or replace function public.publish_callsheet_version(p_callsheet_id uuid, p_snapshot jsonb)
returns public.callsheet_versions
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_project uuid;
  v_number integer;
  v_row public.callsheet_versions;
begin
  if (select auth.uid()) is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  select c.project_id into v_project from public.callsheets c where c.id = p_callsheet_id for update;
  if v_project is null or not public.can_edit_page(v_project, 'callsheet') then
    raise exception 'permission denied: only editors of the call sheets publish them' using errcode = '42501';
  end if;
  if p_snapshot is null or pg_catalog.jsonb_typeof(p_snapshot) <> 'object' then
    raise exception 'a call sheet snapshot must be a JSON object' using errcode = '22023';
  end if;
  select coalesce(max(v.version_number), 0) + 1 into v_number
  from public.callsheet_versions v where v.callsheet_id = p_callsheet_id;
  insert into public.callsheet_versions (callsheet_id, project_id, version_number, snapshot, published_by)
  values (p_callsheet_id, v_project, v_number, p_snapshot, (select auth.uid()))
  returning * into v_row;
  update public.callsheets set status = 'published' where id = p_callsheet_id;
  update public.callsheet_share_links set pinned_version_id = v_row.id
  where callsheet_id = p_callsheet_id and is_active;
  return v_row;
end
$$;
