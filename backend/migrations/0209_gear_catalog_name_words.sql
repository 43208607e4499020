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
create or replace function public.match_gear_catalog(search_name text, p_category text default null)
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
