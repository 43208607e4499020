-- Gear that users asked the catalogue to add. One submission per gear name (by its matching key)
-- collects every user's request; the administrators work through the queue by how many asked.
-- A dismissed submission keeps its row, so asking again raises that row's count instead of
-- starting over.

create table public.gear_item_submissions (
  id uuid primary key default gen_random_uuid(),
  normalized_name text not null unique check (normalized_name <> ''),
  canonical_name text not null check (pg_catalog.btrim(canonical_name) <> '' and pg_catalog.length(canonical_name) <= 200),
  brand text check (brand is null or pg_catalog.length(brand) <= 120),
  category text not null default 'other' check (pg_catalog.length(category) <= 80),
  status text not null default 'pending' check (status in ('pending', 'approved', 'dismissed')),
  submitter_count integer not null default 0 check (submitter_count >= 0),
  first_submitted_at timestamptz not null default pg_catalog.now(),
  last_submitted_at timestamptz not null default pg_catalog.now(),
  reviewed_at timestamptz,
  review_note text check (review_note is null or pg_catalog.length(review_note) <= 500)
);
comment on table public.gear_item_submissions is 'Gear missing from the catalogue, with how many users asked for it and its review.';
create index gear_item_submissions_queue on public.gear_item_submissions (status, submitter_count desc, last_submitted_at desc);

create table public.gear_item_submission_requests (
  id uuid primary key default gen_random_uuid(),
  submission_id uuid not null references public.gear_item_submissions (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  raw_name text not null check (pg_catalog.length(raw_name) <= 200),
  note text check (note is null or pg_catalog.length(note) <= 500),
  created_at timestamptz not null default pg_catalog.now(),
  unique (submission_id, user_id)
);
comment on table public.gear_item_submission_requests is 'One user''s request for a missing piece of gear, as typed.';
create index gear_item_submission_requests_user on public.gear_item_submission_requests (user_id);

alter table public.gear_item_submissions enable row level security;
alter table public.gear_item_submission_requests enable row level security;
revoke all on table public.gear_item_submissions from anon, authenticated;
revoke all on table public.gear_item_submission_requests from anon, authenticated;
grant select on table public.gear_item_submissions, public.gear_item_submission_requests to authenticated;
grant all on table public.gear_item_submissions, public.gear_item_submission_requests to service_role;
create policy admins_read_submissions on public.gear_item_submissions for select to authenticated
  using ((select public.is_app_admin()));
create policy own_or_admin_requests on public.gear_item_submission_requests for select to authenticated
  using (user_id = (select auth.uid()) or (select public.is_app_admin()));

-- Records the caller's request for a piece of gear. Answers {outcome, submitter_count}:
-- "already_in_catalog" when the name is an entry's or a reviewed alias's key (nothing stored),
-- "already_requested" when the caller asked for it before, else "submitted".
create function public.submit_gear_item(p_name text, p_category text default null, p_brand text default null,
                                        p_note text default null) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_user uuid := (select auth.uid());
  v_name text := pg_catalog.btrim(coalesce(p_name, ''));
  v_brand text := nullif(pg_catalog.btrim(coalesce(p_brand, '')), '');
  v_note text := nullif(pg_catalog.btrim(coalesce(p_note, '')), '');
  v_category text := pg_catalog.lower(pg_catalog.btrim(coalesce(p_category, '')));
  v_key text := reelmark_private.normalize_gear_name(p_name);
  v_submission public.gear_item_submissions;
  v_added integer;
begin
  if v_user is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if pg_catalog.length(v_name) < 2 or pg_catalog.length(v_key) < 1 then
    raise exception 'A gear name needs at least 2 characters' using errcode = '22023';
  end if;
  if pg_catalog.length(v_name) > 200 then
    raise exception 'A gear name is at most 200 characters' using errcode = '22001';
  end if;
  if pg_catalog.length(v_brand) > 120 then
    raise exception 'A brand is at most 120 characters' using errcode = '22001';
  end if;
  if pg_catalog.length(v_note) > 500 then
    raise exception 'A note is at most 500 characters' using errcode = '22001';
  end if;
  if v_category not in ('camera', 'lighting', 'grip', 'sound', 'art', 'wardrobe', 'other') then
    v_category := 'other';
  end if;

  if exists (select from public.gear_catalog_items c where c.normalized_name = v_key)
     or exists (select from public.gear_catalog_aliases a where a.normalized_alias = v_key and a.reviewed) then
    return pg_catalog.jsonb_build_object('outcome', 'already_in_catalog', 'submitter_count', null);
  end if;

  insert into public.gear_item_submissions as s (normalized_name, canonical_name, brand, category)
  values (v_key, v_name, v_brand, v_category)
  on conflict (normalized_name) do update set normalized_name = excluded.normalized_name
  returning * into v_submission;

  insert into public.gear_item_submission_requests (submission_id, user_id, raw_name, note)
  values (v_submission.id, v_user, v_name, v_note)
  on conflict (submission_id, user_id) do nothing;
  get diagnostics v_added = row_count;
  if v_added = 0 then
    return pg_catalog.jsonb_build_object('outcome', 'already_requested', 'submitter_count', v_submission.submitter_count);
  end if;

  update public.gear_item_submissions
  set submitter_count = (select pg_catalog.count(*) from public.gear_item_submission_requests r where r.submission_id = v_submission.id),
      last_submitted_at = pg_catalog.now(),
      brand = coalesce(brand, v_brand)
  where id = v_submission.id
  returning * into v_submission;
  return pg_catalog.jsonb_build_object('outcome', 'submitted', 'submitter_count', v_submission.submitter_count);
end;
$$;
revoke execute on function public.submit_gear_item(text, text, text, text) from public, anon;
grant execute on function public.submit_gear_item(text, text, text, text) to authenticated, service_role;
