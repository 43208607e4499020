-- Matching gear names against the shared catalogue: the catalogue's matching key, aliases that
-- hand-made links teach it, and the name match that the gear pages call for every new item.
--
-- An alias a user creates counts as that user's own until it is reviewed: it links the user's
-- own later gear at once, while for everybody else it is only a weak suggestion that ends in a
-- review. Aliases from the seed import and from administrators count as reviewed.

-- Where an entry comes from ("seed", "admin", "community", an import's own name) and its model
-- designation, as the catalogue's administration reads them.
alter table public.gear_catalog_items add column if not exists source text
  check (source is null or pg_catalog.length(source) <= 40);
alter table public.gear_catalog_items add column if not exists model text
  check (model is null or pg_catalog.length(model) <= 120);

-- The matching key of a gear name: dashes and slashes become blanks, every other character than
-- letters, digits and blanks goes, runs of blanks become one, lower case. The page computes the
-- same key for an item's name.
create function reelmark_private.normalize_gear_name(p_name text) returns text
language sql
immutable
parallel safe
set search_path = ''
as $$
  select pg_catalog.lower(pg_catalog.btrim(pg_catalog.regexp_replace(
    pg_catalog.regexp_replace(
      pg_catalog.regexp_replace(coalesce(p_name, ''), '[-–—/\\]', ' ', 'g'),
      '[^a-zA-Z0-9 ]', '', 'g'),
    ' +', ' ', 'g')))
$$;

-- The words of a key, each once.
create function reelmark_private.gear_name_tokens(p_key text) returns text[]
language sql
immutable
parallel safe
set search_path = ''
as $$
  select coalesce(pg_catalog.array_agg(distinct t), '{}')
  from pg_catalog.unnest(pg_catalog.string_to_array(p_key, ' ')) as t
  where t <> ''
$$;

create function reelmark_private.set_gear_catalog_normalized_name() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
begin
  new.normalized_name := reelmark_private.normalize_gear_name(new.canonical_name);
  return new;
end;
$$;
create trigger gear_catalog_items_normalized_name before insert or update of canonical_name
  on public.gear_catalog_items
  for each row execute function reelmark_private.set_gear_catalog_normalized_name();
update public.gear_catalog_items set normalized_name = reelmark_private.normalize_gear_name(canonical_name);
create index gear_catalog_items_normalized_trgm on public.gear_catalog_items
  using gin (normalized_name extensions.gin_trgm_ops);

create table public.gear_catalog_aliases (
  id uuid primary key default gen_random_uuid(),
  catalog_item_id uuid not null references public.gear_catalog_items (id) on delete cascade,
  alias text not null check (pg_catalog.btrim(alias) <> '' and pg_catalog.length(alias) <= 200),
  normalized_alias text not null check (normalized_alias <> ''),
  -- null for aliases of the seed import
  created_by uuid references auth.users (id) on delete cascade,
  reviewed boolean not null default false,
  created_at timestamptz not null default pg_catalog.now(),
  unique nulls not distinct (catalog_item_id, normalized_alias, created_by)
);
comment on table public.gear_catalog_aliases is 'Another name of a catalogue entry, learnt from a hand-made link or imported.';
comment on column public.gear_catalog_aliases.reviewed is 'Trusted for every user''s matching; an unreviewed alias links only its creator''s gear.';
create index gear_catalog_aliases_normalized on public.gear_catalog_aliases (normalized_alias);
create index gear_catalog_aliases_trgm on public.gear_catalog_aliases using gin (normalized_alias extensions.gin_trgm_ops);

alter table public.gear_catalog_aliases enable row level security;
revoke all on table public.gear_catalog_aliases from anon, authenticated;
grant select, update (reviewed) on table public.gear_catalog_aliases to authenticated;
grant all on table public.gear_catalog_aliases to service_role;
create policy alias_readers on public.gear_catalog_aliases for select to authenticated
  using (reviewed or created_by = (select auth.uid()) or (select public.is_app_admin()));
create policy admins_review_aliases on public.gear_catalog_aliases for update to authenticated
  using ((select public.is_app_admin())) with check ((select public.is_app_admin()));

-- The catalogue categories that a department's fuzzy matches may come from; none for a
-- department that does not narrow (other, custom ones, none given).
create function reelmark_private.gear_category_scope(p_category text) returns text[]
language sql
immutable
set search_path = ''
as $$
  select case when pg_catalog.lower(pg_catalog.btrim(coalesce(p_category, ''))) in ('camera', 'lighting', 'grip', 'sound', 'art', 'wardrobe')
    then array[pg_catalog.lower(pg_catalog.btrim(p_category)), 'other'] end
$$;

-- The words of every catalogue entry's name, with and without its brand, kept on the entry so
-- the name match compares word lists instead of splitting every name on every call.
-- The words of a key without the words of a brand; none when the brand takes no word away. It
-- runs as its owner, who may use the private helpers it calls, for whoever writes an entry.
create function reelmark_private.gear_tokens_without_brand(p_key text, p_brand text) returns text[]
language sql
immutable
parallel safe
security definer
set search_path = ''
as $$
  select case when pg_catalog.cardinality(w.rest) < pg_catalog.cardinality(w.all_words) then w.rest end
  from (
    select reelmark_private.gear_name_tokens(p_key) as all_words,
           array(select t from pg_catalog.unnest(reelmark_private.gear_name_tokens(p_key)) t
                 where t <> all (reelmark_private.gear_name_tokens(reelmark_private.normalize_gear_name(p_brand)))
                 order by t) as rest
  ) w
$$;

alter table public.gear_catalog_items
  add column name_tokens text[] generated always as (reelmark_private.gear_name_tokens(normalized_name)) stored,
  add column brandless_tokens text[] generated always as (reelmark_private.gear_tokens_without_brand(normalized_name, brand)) stored;

-- Catalogue entries for a gear name, best first, at most ten, one row per entry:
--   exact        the key equals the entry's key (1.0)
--   alias        the key equals a reviewed alias or one of the caller's own (1.0)
--   token        the same words in another order or spacing (0.97), or every word of the entry's
--                name (or of the name without its brand) among the key's words: the share of the
--                key's words they make up
--   fuzzy        trigram similarity of the keys, at least 0.3
--   fuzzy_alias  trigram similarity to a trusted alias, at least 0.3, or another user's
--                unreviewed alias equal to the key (0.6: never linked without a review)
-- An entry found several ways is reported by its strongest kind (in the order above), so a name
-- with every word of an entry stays a token match even when its trigrams score higher.
-- A department narrows the fuzzy kinds to its catalogue category; exact, alias and token
-- matches are found in every category.
create function public.match_gear_catalog(search_name text, p_category text default null)
returns table (catalog_id uuid, canonical_name text, category text, brand text, match_type text, similarity_score numeric)
language plpgsql
stable
security definer
set search_path = ''
as $$
declare
  v_user uuid := (select auth.uid());
  v_key text := pg_catalog.left(reelmark_private.normalize_gear_name(pg_catalog.left(search_name, 300)), 300);
  v_compact text;
  v_tokens text[];
  v_scope text[] := reelmark_private.gear_category_scope(p_category);
begin
  if v_user is null and (select auth.role()) is distinct from 'service_role' then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if v_key = '' then
    return;
  end if;
  v_compact := pg_catalog.replace(v_key, ' ', '');
  v_tokens := reelmark_private.gear_name_tokens(v_key);
  return query
  with items as (
    select c.id, c.normalized_name, c.category, c.name_tokens as tokens, c.brandless_tokens
    from public.gear_catalog_items c
  ), candidates as (
    select i.id, 'exact'::text as kind, 1.0::numeric as score, 0 as rank
    from items i where i.normalized_name = v_key
    union all
    select a.catalog_item_id, 'alias', 1.0, 1
    from public.gear_catalog_aliases a
    where a.normalized_alias = v_key and (a.reviewed or a.created_by = v_user)
    union all
    select a.catalog_item_id, 'fuzzy_alias', 0.6, 4
    from public.gear_catalog_aliases a
    where a.normalized_alias = v_key and not a.reviewed and a.created_by is distinct from v_user
    union all
    select i.id, 'token', 0.97, 2
    from items i where pg_catalog.replace(i.normalized_name, ' ', '') = v_compact and i.normalized_name <> v_key
    union all
    select i.id, 'token',
           pg_catalog.round(pg_catalog.cardinality(w.words)::numeric / pg_catalog.cardinality(v_tokens), 4), 2
    from items i
    cross join lateral (
      select i.tokens as words
      union all
      select i.brandless_tokens where i.brandless_tokens is not null
    ) w
    where pg_catalog.cardinality(w.words) > 0 and w.words operator(pg_catalog.<@) v_tokens and i.normalized_name <> v_key
    union all
    select i.id, 'fuzzy', pg_catalog.round(extensions.similarity(i.normalized_name, v_key)::numeric, 4), 3
    from items i
    where i.normalized_name operator(extensions.%) v_key
      and (v_scope is null or i.category = any (v_scope))
    union all
    select a.catalog_item_id, 'fuzzy_alias', pg_catalog.round(extensions.similarity(a.normalized_alias, v_key)::numeric, 4), 4
    from public.gear_catalog_aliases a
    join public.gear_catalog_items c on c.id = a.catalog_item_id
    where a.reviewed and a.normalized_alias operator(extensions.%) v_key and a.normalized_alias <> v_key
      and (v_scope is null or c.category = any (v_scope))
  ), best as (
    select distinct on (k.id) k.id, k.kind, k.score, k.rank
    from candidates k
    order by k.id, k.rank, k.score desc
  )
  select c.id, c.canonical_name, c.category, c.brand, b.kind, b.score
  from best b join public.gear_catalog_items c on c.id = b.id
  order by b.score desc, b.rank, c.canonical_name
  limit 10;
end;
$$;

revoke execute on function public.match_gear_catalog(text, text) from public, anon;
grant execute on function public.match_gear_catalog(text, text) to authenticated, service_role;

-- Stores a name as an alias of a catalogue entry for the caller. An administrator's alias is
-- reviewed at once. A name that is already the entry's own key, or already the caller's alias,
-- adds nothing. Answers {created}.
create function public.create_gear_alias(p_catalog_item_id uuid, p_alias text) returns jsonb
language plpgsql
volatile
security definer
set search_path = ''
as $$
declare
  v_user uuid := (select auth.uid());
  v_alias text := pg_catalog.btrim(coalesce(p_alias, ''));
  v_key text := reelmark_private.normalize_gear_name(p_alias);
  v_item_key text;
  v_count integer;
begin
  if v_user is null then
    raise exception 'Not authenticated' using errcode = '42501';
  end if;
  if v_key = '' then
    raise exception 'An alias needs letters or digits' using errcode = '22023';
  end if;
  if pg_catalog.length(v_alias) > 200 then
    raise exception 'An alias is at most 200 characters' using errcode = '22001';
  end if;
  select normalized_name into v_item_key from public.gear_catalog_items where id = p_catalog_item_id;
  if not found then
    raise exception 'No such catalog item' using errcode = 'P0002';
  end if;
  if v_item_key = v_key then
    return pg_catalog.jsonb_build_object('created', false);
  end if;
  insert into public.gear_catalog_aliases (catalog_item_id, alias, normalized_alias, created_by, reviewed)
  values (p_catalog_item_id, v_alias, v_key, v_user, (select public.is_app_admin()))
  on conflict do nothing;
  get diagnostics v_count = row_count;
  return pg_catalog.jsonb_build_object('created', v_count > 0);
end;
$$;
revoke execute on function public.create_gear_alias(uuid, text) from public, anon;
grant execute on function public.create_gear_alias(uuid, text) to authenticated, service_role;
