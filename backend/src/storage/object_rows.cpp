/*
 * Turns each storage operation into one SQL statement and its result into plain structs or JSON. A
 * failed statement comes back as db::Error, while a missing row is an ordinary answer: nullopt, a
 * shorter list or false. A row hidden by row-level security looks the same as a missing one, so
 * the role behind the connection shapes each result. Values travel as numbered parameters, and the
 * columns are read by position, so a select list and the code below it must change together.
 */
#include "storage/object_rows.hpp"

#include <cctype>

namespace reelmark::backend::storage {
namespace {

using json = nlohmann::json;

// Packs a list of names into one JSON parameter, which the statements unfold with
// jsonb_array_elements_text. The statement text thus stays the same for one name or a thousand.
std::string json_list(const std::vector<std::string>& names) { return json(names).dump(); }

// The columns a list entry or a removed row shows, as the client's FileObject has them.
constexpr std::string_view entry_columns =
    "'name', name, 'id', id, 'updated_at', updated_at, 'created_at', created_at, "
    "'last_accessed_at', last_accessed_at, 'metadata', metadata";

}  // namespace

// Compares exactly, letter case included. find_bucket lower-cases the allowed types, so media_type
// must arrive in lower case too.
bool allows_type(const Bucket& bucket, std::string_view media_type) {
  if (bucket.allowed_types.empty()) return true;
  for (const auto& allowed : bucket.allowed_types) {
    if (allowed == media_type) return true;
    if (allowed.ends_with("/*") &&
        media_type.starts_with(std::string_view(allowed).substr(0, allowed.size() - 1))) {
      return true;
    }
  }
  return false;
}

std::expected<std::optional<Bucket>, db::Error> find_bucket(db::Connection& conn, const std::string& id) {
  // The array is fetched as JSON text so that the JSON parser can read it. A null column becomes
  // an empty list, which allows_type takes as no restriction.
  auto result = conn.exec(
      "select id, public, file_size_limit, "
      "       coalesce(array_to_json(allowed_mime_types), '[]'::json)::text "
      "from storage.buckets where id = $1",
      {id});
  if (!result) return std::unexpected(result.error());
  if (result->rows() == 0) return std::nullopt;
  Bucket bucket;
  bucket.id = std::string(result->value(0, 0));
  bucket.is_public = result->value(0, 1) == "t";
  // A null limit leaves size_limit unset, which differs from a limit of 0.
  if (!result->is_null(0, 2)) bucket.size_limit = std::stoull(std::string(result->value(0, 2)));
  for (const auto& type : json::parse(result->value(0, 3))) {
    auto text = type.get<std::string>();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bucket.allowed_types.push_back(std::move(text));
  }
  return bucket;
}

std::expected<std::optional<StoredObject>, db::Error> find_object(db::Connection& conn,
                                                                  const std::string& bucket,
                                                                  const std::string& name) {
  // Metadata keys that are absent get defaults here, so the caller sees a content type and cache
  // rule even for a row without them. The date is converted to UTC before formatting because "GMT"
  // is literal text in the pattern and converts nothing.
  auto result = conn.exec(
      "select id, version, coalesce(metadata->>'mimetype', 'application/octet-stream'), "
      "       coalesce(metadata->>'cacheControl', 'max-age=3600'), coalesce(metadata->>'eTag', ''), "
      "       to_char(updated_at at time zone 'UTC', 'Dy, DD Mon YYYY HH24:MI:SS \"GMT\"') "
      "from storage.objects where bucket_id = $1 and name = $2",
      {bucket, name});
  if (!result) return std::unexpected(result.error());
  if (result->rows() == 0) return std::nullopt;
  StoredObject object;
  object.id = std::string(result->value(0, 0));
  object.version = std::string(result->value(0, 1));
  object.content_type = std::string(result->value(0, 2));
  object.cache_control = std::string(result->value(0, 3));
  object.etag = std::string(result->value(0, 4));
  object.last_modified = std::string(result->value(0, 5));
  return object;
}

// Names without a visible row are left out, and a name given twice comes back once. The order is
// the database's, so match the result by value and not by position.
std::expected<std::vector<std::string>, db::Error> visible_names(db::Connection& conn,
                                                                 const std::string& bucket,
                                                                 const std::vector<std::string>& names) {
  auto result = conn.exec(
      "select name from storage.objects "
      "where bucket_id = $1 and name in (select jsonb_array_elements_text($2::jsonb))",
      {bucket, json_list(names)});
  if (!result) return std::unexpected(result.error());
  std::vector<std::string> visible;
  for (int row = 0; row < result->rows(); ++row) visible.emplace_back(result->value(row, 0));
  return visible;
}

std::expected<std::string, db::Error> write_object(db::Connection& conn, const NewObject& object,
                                                   bool upsert) {
  // The right side of || wins, so lastModified comes from the database clock even if the metadata
  // passed in has that key.
  std::string sql =
      "insert into storage.objects (bucket_id, name, owner, version, metadata) "
      "values ($1, $2, $3::uuid, $4, $5::jsonb || jsonb_build_object('lastModified', now())) ";
  // The conflict target needs a unique index on (bucket_id, name). The row found there keeps its
  // id and created_at, since the update does not set them, but its owner becomes the new uploader.
  if (upsert) {
    sql +=
        "on conflict (bucket_id, name) do update set owner = excluded.owner, "
        "version = excluded.version, metadata = excluded.metadata, updated_at = now(), "
        "last_accessed_at = now() ";
  }
  sql += "returning id";
  auto result =
      conn.exec(sql, {object.bucket, object.name, object.owner, object.version, object.metadata.dump()});
  if (!result) return std::unexpected(result.error());
  return std::string(result->value(0, 0));
}

// Unlike an upsert, this never creates a row and leaves the owner as it was. The old version is
// not returned, so a caller who wants to release its file must have read it beforehand.
std::expected<std::optional<std::string>, db::Error> replace_object(db::Connection& conn,
                                                                    const NewObject& object) {
  auto result = conn.exec(
      "update storage.objects set version = $3, "
      "  metadata = $4::jsonb || jsonb_build_object('lastModified', now()), "
      "  updated_at = now(), last_accessed_at = now() "
      "where bucket_id = $1 and name = $2 returning id",
      {object.bucket, object.name, object.version, object.metadata.dump()});
  if (!result) return std::unexpected(result.error());
  if (result->rows() == 0) return std::nullopt;
  return std::string(result->value(0, 0));
}

// A name that matches no deletable row is no error; it is missing from the result, which can
// therefore be shorter than names.
std::expected<std::vector<Removed>, db::Error> delete_objects(db::Connection& conn, const std::string& bucket,
                                                              const std::vector<std::string>& names) {
  // The version is a column of its own and not part of the JSON, because it is for finding the
  // file and the JSON goes to the client.
  auto result = conn.exec(
      "delete from storage.objects "
      "where bucket_id = $1 and name in (select jsonb_array_elements_text($2::jsonb)) "
      "returning jsonb_build_object('bucket_id', bucket_id, 'owner', owner, " +
          std::string(entry_columns) + ")::text, version",
      {bucket, json_list(names)});
  if (!result) return std::unexpected(result.error());
  std::vector<Removed> removed;
  for (int row = 0; row < result->rows(); ++row) {
    removed.push_back({json::parse(result->value(row, 0)), std::string(result->value(row, 1))});
  }
  return removed;
}

std::expected<json, db::Error> list_folder(db::Connection& conn, const ListQuery& query) {
  // Byte order, so that every installation lists in the same order.
  const std::string direction = query.descending ? " desc" : " asc";
  std::string order = "name collate \"C\"" + direction;
  // A column name cannot be a parameter, so sort_column becomes part of the statement and must be
  // a column of the entries. Sub-folders have null in the other columns, so "nulls last" puts them
  // after the objects in both directions, and the name settles ties to keep pages stable.
  if (query.sort_column != "name") order = query.sort_column + direction + " nulls last, " + order;
  // Cuts the folder off each name and groups by what is left. With folder "a/", the names
  // "a/x.png", "a/b/c" and "a/b/d" leave "x.png", "b/c" and "b/d", listed as the object "x.png"
  // and one sub-folder "b". In the search text backslashes are escaped before % and _, or the
  // escapes added for those would be doubled. The order appears twice: the first picks the rows of
  // the page, the second arranges them inside the JSON array.
  const std::string sql =
      "with visible as ("
      "  select name, id, updated_at, created_at, last_accessed_at, metadata,"
      "         substr(name, char_length($2) + 1) as rest"
      "  from storage.objects where bucket_id = $1 and starts_with(name, $2)),"
      " entries as ("
      "  select distinct split_part(rest, '/', 1) as name, null::uuid as id,"
      "         null::timestamptz as updated_at, null::timestamptz as created_at,"
      "         null::timestamptz as last_accessed_at, null::jsonb as metadata"
      "  from visible where strpos(rest, '/') > 0"
      "  union all"
      "  select rest, id, updated_at, created_at, last_accessed_at, metadata"
      "  from visible where strpos(rest, '/') = 0),"
      " page as ("
      "  select * from entries"
      "  where $3 = '' or name ilike replace(replace(replace($3, '\\', '\\\\'), '%', '\\%'), '_', '\\_') || "
      "'%'"
      "  order by " +
      order +
      " limit $4 offset $5)"
      "select coalesce(jsonb_agg(jsonb_build_object(" +
      std::string(entry_columns) + ") order by " + order + "), '[]'::jsonb)::text from page";
  auto result = conn.exec(sql, {query.bucket, query.folder, query.search, std::to_string(query.limit),
                                std::to_string(query.offset)});
  if (!result) return std::unexpected(result.error());
  // An aggregate without grouping returns one row even for an empty page, and coalesce makes that
  // row "[]", so there is a value to parse.
  return json::parse(result->value(0, 0));
}

// Sees only what the connection's role sees. Under a role limited by policies a hidden row would
// make its version look unused, and its file could be removed while still needed.
std::expected<bool, db::Error> version_in_use(db::Connection& conn, const std::string& bucket,
                                              const std::string& version) {
  auto result =
      conn.exec("select exists (select 1 from storage.objects where bucket_id = $1 and version = $2)",
                {bucket, version});
  if (!result) return std::unexpected(result.error());
  return result->value(0, 0) == "t";
}

std::expected<std::vector<std::pair<std::string, std::string>>, db::Error> all_versions(
    db::Connection& conn) {
  // Rows without a version name no file, so they have nothing to protect from the sweep.
  auto result = conn.exec("select bucket_id, version from storage.objects where version is not null");
  if (!result) return std::unexpected(result.error());
  std::vector<std::pair<std::string, std::string>> versions;
  for (int row = 0; row < result->rows(); ++row) {
    versions.emplace_back(result->value(row, 0), result->value(row, 1));
  }
  return versions;
}

}  // namespace reelmark::backend::storage
