#pragma once
// The rows of schema storage as the service reads and writes them. Every function runs one
// statement on a connection of the caller's transaction, so row-level security on
// storage.objects decides what the caller may see, write and delete.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "db/database.hpp"

namespace reelmark::backend::storage {

struct Bucket {
  std::string id;
  bool is_public = false;
  std::optional<std::uint64_t> size_limit;  // bytes; none: the server's upload limit
  std::vector<std::string> allowed_types;   // media types, "image/*" wildcards; empty: any
};

// Whether a media type ("image/png") is one the bucket takes.
[[nodiscard]] bool allows_type(const Bucket& bucket, std::string_view media_type);

struct StoredObject {
  std::string id;
  std::string version;
  std::string content_type;
  std::string cache_control;
  std::string etag;
  std::string last_modified;  // RFC 7231 date
};

// What one upload writes.
struct NewObject {
  std::string bucket;
  std::string name;
  std::optional<std::string> owner;
  std::string version;
  nlohmann::json metadata;
};

struct ListQuery {
  std::string bucket;
  std::string folder;  // "" or ending in '/'
  std::string search;  // names beginning with this (any case)
  int limit = 100;
  int offset = 0;
  std::string sort_column = "name";
  bool descending = false;
};

using Rows = std::expected<void, db::Error>;

[[nodiscard]] std::expected<std::optional<Bucket>, db::Error> find_bucket(db::Connection& conn,
                                                                          const std::string& id);
[[nodiscard]] std::expected<std::optional<StoredObject>, db::Error> find_object(db::Connection& conn,
                                                                                const std::string& bucket,
                                                                                const std::string& name);
// Names among these that the connection's role can see.
[[nodiscard]] std::expected<std::vector<std::string>, db::Error> visible_names(
    db::Connection& conn, const std::string& bucket, const std::vector<std::string>& names);
// Inserts the row, or with upsert replaces an existing one; returns the row id. Without upsert
// an existing name fails with db::sqlstate::unique_violation.
[[nodiscard]] std::expected<std::string, db::Error> write_object(db::Connection& conn,
                                                                 const NewObject& object, bool upsert);
// Points an existing row at a new version; nullopt when no row (visible to the caller) exists.
[[nodiscard]] std::expected<std::optional<std::string>, db::Error> replace_object(db::Connection& conn,
                                                                                  const NewObject& object);
// Deletes the named rows the caller may delete; returns each deleted row (as the client reads
// it) with its version.
struct Removed {
  nlohmann::json row;
  std::string version;
};
[[nodiscard]] std::expected<std::vector<Removed>, db::Error> delete_objects(
    db::Connection& conn, const std::string& bucket, const std::vector<std::string>& names);
// One page of a folder: sub-folders (id null) and objects, as the client's list() returns them.
[[nodiscard]] std::expected<nlohmann::json, db::Error> list_folder(db::Connection& conn,
                                                                   const ListQuery& query);
// Whether any row still names this version (checked as the server's own role).
[[nodiscard]] std::expected<bool, db::Error> version_in_use(db::Connection& conn, const std::string& bucket,
                                                            const std::string& version);
// Every {bucket, version} pair the rows name, for the sweep at start.
[[nodiscard]] std::expected<std::vector<std::pair<std::string, std::string>>, db::Error> all_versions(
    db::Connection& conn);

}  // namespace reelmark::backend::storage
