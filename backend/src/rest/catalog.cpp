/*
 * Asks PostgreSQL's catalog for two things: a short fingerprint of the schema's state, and the
 * schema itself as one JSON text. load_schema chains the two halves of the second job, reading the
 * text over the connection and then parsing it into a SchemaCache. The halves also work alone, so
 * a text read earlier can be parsed without a database. Reading changes the search_path for the
 * rest of the caller's transaction, so it needs an open transaction, and later statements in it
 * must not count on the usual path.
 */
#include "rest/catalog.hpp"

#include <string_view>

#include <nlohmann/json.hpp>

#include "db/sqlstate.hpp"

namespace reelmark::backend::rest {
namespace {

// Type names come from format_type under an empty search_path, so every type outside
// pg_catalog is schema-qualified and the names stay valid whatever search_path a request has.
constexpr std::string_view empty_search_path = "set local search_path = ''";

// One JSON document: relations (tables, views, materialized views, foreign and partitioned
// tables) with columns, primary and unique keys; foreign keys between public relations; and
// the callable functions with their input arguments and result shape.
constexpr std::string_view catalog_query = R"sql(
with rel as (
  select c.oid, c.relname
  from pg_catalog.pg_class c
  where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'v', 'm', 'f', 'p')
),
cols as (
  select a.attrelid, pg_catalog.json_agg(pg_catalog.json_build_object(
           'name', a.attname,
           'type', pg_catalog.format_type(a.atttypid, a.atttypmod),
           -- A plain default names no column, so it is printed without opening its
           -- relation: on a fresh connection that saves a relation cache load per table.
           'default', case when a.attgenerated = '' then pg_catalog.pg_get_expr(d.adbin, 0)
                           else pg_catalog.pg_get_expr(d.adbin, d.adrelid) end) order by a.attnum) as columns
  from pg_catalog.pg_attribute a
  left join pg_catalog.pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum
  where a.attnum > 0 and not a.attisdropped
  group by a.attrelid
)
select pg_catalog.json_build_object(
  'relations', coalesce((
    select pg_catalog.json_agg(pg_catalog.json_build_object(
      'name', rel.relname,
      'columns', coalesce(cols.columns, '[]'),
      'primary_key', coalesce((
        select pg_catalog.json_agg(a.attname order by k.ord)
        from pg_catalog.pg_constraint pk
        cross join lateral unnest(pk.conkey) with ordinality as k(attnum, ord)
        join pg_catalog.pg_attribute a on a.attrelid = pk.conrelid and a.attnum = k.attnum
        where pk.conrelid = rel.oid and pk.contype = 'p'), '[]'),
      'unique_keys', coalesce((
        select pg_catalog.json_agg((
          select pg_catalog.json_agg(a.attname)
          from unnest(i.indkey::int2[]) as k(attnum)
          join pg_catalog.pg_attribute a on a.attrelid = i.indrelid and a.attnum = k.attnum))
        from pg_catalog.pg_index i
        where i.indrelid = rel.oid and i.indisunique and i.indpred is null and i.indexprs is null), '[]')
    ) order by rel.relname)
    from rel left join cols on cols.attrelid = rel.oid), '[]'),
  'foreign_keys', coalesce((
    select pg_catalog.json_agg(pg_catalog.json_build_object(
      'name', f.conname,
      'table', src.relname,
      'foreign_table', dst.relname,
      'columns', (
        select pg_catalog.json_agg(pg_catalog.json_build_array(a.attname, b.attname) order by k.ord)
        from unnest(f.conkey, f.confkey) with ordinality as k(local, remote, ord)
        join pg_catalog.pg_attribute a on a.attrelid = f.conrelid and a.attnum = k.local
        join pg_catalog.pg_attribute b on b.attrelid = f.confrelid and b.attnum = k.remote)
    ) order by f.conname)
    from pg_catalog.pg_constraint f
    join pg_catalog.pg_class src on src.oid = f.conrelid
    join pg_catalog.pg_class dst on dst.oid = f.confrelid
    where f.contype = 'f' and src.relnamespace = 'public'::regnamespace
      and dst.relnamespace = 'public'::regnamespace), '[]'),
  'functions', coalesce((
    select pg_catalog.json_agg(pg_catalog.json_build_object(
      'name', p.proname,
      'arguments', coalesce((
        select pg_catalog.json_agg(pg_catalog.json_build_object(
          'name', coalesce(p.proargnames[k.ord], ''),
          'type', pg_catalog.format_type(k.type, null),
          'has_default', k.ord > p.pronargs - p.pronargdefaults) order by k.ord)
        from unnest(p.proargtypes::oid[]) with ordinality as k(type, ord)), '[]'),
      'returns_set', p.proretset,
      'returns', case
        when p.prorettype = 'pg_catalog.void'::pg_catalog.regtype then 'void'
        when t.typtype = 'c' or p.prorettype = 'pg_catalog.record'::pg_catalog.regtype then 'composite'
        else 'scalar' end,
      'return_type', pg_catalog.format_type(p.prorettype, null),
      'return_table', case when rc.relnamespace = 'public'::regnamespace
                                and rc.relkind in ('r', 'v', 'm', 'f', 'p') then rc.relname end,
      'result_columns', coalesce(
        (select cols.columns from cols where cols.attrelid = t.typrelid and t.typtype = 'c'),
        (select pg_catalog.json_agg(pg_catalog.json_build_object(
                  'name', p.proargnames[k.ord], 'type', pg_catalog.format_type(k.type, null)) order by k.ord)
         from unnest(p.proallargtypes) with ordinality as k(type, ord)
         where p.proargmodes[k.ord] in ('o', 'b', 't')),
        '[]')
    ) order by p.proname)
    from pg_catalog.pg_proc p
    join pg_catalog.pg_type t on t.oid = p.prorettype
    left join pg_catalog.pg_class rc on rc.oid = t.typrelid
    where p.pronamespace = 'public'::regnamespace and p.prokind = 'f'
      and p.prorettype not in ('pg_catalog.trigger'::pg_catalog.regtype,
                               'pg_catalog.event_trigger'::pg_catalog.regtype)
      and not exists (select 1 from unnest(coalesce(p.proargmodes, '{}')) m where m = 'v')), '[]')
)::text
)sql";

// The catalog stamp (a new random value after every schema change, written by an event trigger)
// with what else decides the schema document: the server's version and this build's catalog
// query. The trigger's and its function's row versions are part of it, so a trigger dropped or
// disabled and brought back, which may have missed changes meanwhile, never matches an older
// fingerprint. No row where the trigger is missing or not always enabled.
constexpr std::string_view fingerprint_query = R"sql(
select pg_catalog.concat_ws(' ',
  pg_catalog.current_setting('server_version_num'),
  pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to($1, 'UTF8')), 'hex'),
  e.oid, e.xmin, p.xmin, s.stamp)
from reelmark_catalog.stamp s
cross join pg_catalog.pg_event_trigger e
join pg_catalog.pg_proc p on p.oid = e.evtfoid
where e.evtname = 'reelmark_catalog_restamp' and e.evtenabled = 'A'
  and e.evtfoid = 'reelmark_catalog.restamp()'::pg_catalog.regprocedure
)sql";

}  // namespace

// Has three outcomes to keep apart: an error when the query fails, nullopt when it runs but finds
// no usable stamp, and otherwise the fingerprint. Compare the text only for equality, since its
// parts follow no order that would tell an older schema from a newer one.
std::expected<std::optional<std::string>, db::Error> catalog_fingerprint(db::Connection& connection) {
  // The catalog query travels as the parameter $1 and the server hashes it. Any edit to that
  // query, even to its spacing or its SQL comments, therefore gives a new fingerprint, and
  // documents kept under the old one stop matching.
  auto result = connection.exec(fingerprint_query, {std::string(catalog_query)});
  if (!result) return std::unexpected(result.error());
  // An empty result is an answer, not a failure: the trigger's row was filtered out or the stamp
  // table has no row.
  if (result->rows() == 0) return std::nullopt;
  // Only the first row is read and the query has no order by, so this relies on the stamp table
  // holding a single row. Two rows could give either stamp from one call to the next.
  return std::string(result->value(0, 0));
}

// Must run inside a transaction block: PostgreSQL gives "set local" no effect outside one, and
// type names would then depend on the session's search_path.
std::expected<std::string, db::Error> read_schema_document(db::Connection& connection) {
  // Has to come before the catalog query, because format_type leaves out the schema of a type the
  // search_path can see. An enum mood in public would print as "mood" with public on the path, but
  // prints as "public.mood" with the path empty. Built-in functions still resolve, since
  // pg_catalog is searched implicitly.
  if (auto set = connection.exec(empty_search_path); !set) return std::unexpected(set.error());
  // Partial and expression indexes are kept out of unique_keys because they don't make plain
  // columns unique across the whole table. Argument defaults are worked out from counts, as
  // PostgreSQL allows them only on trailing arguments: with 3 arguments and 1 default, has_default
  // is ord > 2, true for the third alone.
  auto result = connection.exec(catalog_query);
  if (!result) return std::unexpected(result.error());
  // No row check is needed: the outer select has no from clause, so it yields exactly one row. Its
  // three lists fall back to '[]', so an empty public schema still gives a complete document.
  return std::string(result->value(0, 0));
}

std::expected<SchemaCache, std::string> parse_schema_document(std::string_view document) {
  // The false turns off exceptions, so malformed text comes back as a discarded value and is
  // reported through the return value. This catches bad syntax only; what the document must
  // contain is left to SchemaCache::from_json.
  auto parsed = nlohmann::json::parse(document, nullptr, false);
  if (parsed.is_discarded()) return std::unexpected("the schema document is not valid JSON");
  return SchemaCache::from_json(parsed);
}

std::expected<SchemaCache, db::Error> load_schema(db::Connection& connection) {
  auto document = read_schema_document(connection);
  if (!document) return std::unexpected(document.error());
  auto cache = parse_schema_document(*document);
  if (!cache) {
    // A parse failure carries plain text and no SQLSTATE, so it is given internal_error here.
    // Callers then handle one error type, whether the query or the parsing failed.
    return std::unexpected(db::Error{std::string(db::sqlstate::internal_error), cache.error(), "", ""});
  }
  // cache has a different error type from this function's result, so the value is moved out of it
  // instead of returning cache itself.
  return std::move(*cache);
}

}  // namespace reelmark::backend::rest
