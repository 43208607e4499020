/*
 * Answers a request for one page of a bucket's folder. list_objects checks the bucket id and the
 * body, has list_query turn the body into a validated ListQuery, confirms that the bucket exists,
 * and then reads the page as the caller. The first step that fails decides the answer.
 */
#include <set>

#include "storage/endpoints.hpp"

namespace reelmark::backend::storage {
namespace {

using json = nlohmann::json;

constexpr int max_list_limit = 1000;

// The listing asked for in a body such as {prefix, limit, offset, sortBy, search}.
std::expected<ListQuery, StorageError> list_query(std::string bucket_id, const json& body) {
  ListQuery query;
  query.bucket = std::move(bucket_id);
  // A key that is absent takes the default given here, but one of the wrong type makes value
  // throw; the single catch below turns that into a 400.
  try {
    auto folder = folder_prefix(body.value("prefix", ""));
    if (!folder) return std::unexpected(errors::invalid_request(folder.error()));
    query.folder = *folder;
    query.search = body.value("search", "");
    query.limit = body.value("limit", 100);
    query.offset = body.value("offset", 0);
    // A sortBy that is not an object is passed over, leaving the query's own sorting defaults.
    if (const auto sort = body.find("sortBy"); sort != body.end() && sort->is_object()) {
      query.sort_column = sort->value("column", "name");
      const auto order = sort->value("order", "asc");
      if (order != "asc" && order != "desc") {
        return std::unexpected(errors::invalid_request("sortBy.order must be asc or desc"));
      }
      query.descending = order == "desc";
    }
  } catch (const json::exception&) {
    return std::unexpected(errors::invalid_request(
        "prefix, search and sortBy's column and order must be texts, limit and offset numbers"));
  }
  if (query.limit < 1 || query.limit > max_list_limit || query.offset < 0) {
    return std::unexpected(errors::invalid_request("limit must be from 1 to 1000 and offset at least 0"));
  }
  // The column name is the caller's text, so it is held to this fixed set before it reaches
  // list_folder.
  static const std::set<std::string> columns = {"name", "created_at", "updated_at", "last_accessed_at"};
  if (!columns.contains(query.sort_column)) {
    return std::unexpected(
        errors::invalid_request("sortBy.column must be name, created_at, updated_at or last_accessed_at"));
  }
  return query;
}

}  // namespace

http::Response list_objects(const Call& call, std::string_view rest) {
  auto bucket_id = bucket_ref(rest);
  if (!bucket_id) return bucket_id.error().response();
  auto body = json_body(call.request);
  if (!body) return body.error().response();
  auto query = list_query(*bucket_id, *body);
  if (!query) return query.error().response();
  // Looked up with the server's role, so the 404 does not depend on which rows the caller may see.
  // The listing below runs in a second transaction under the caller's role.
  if (auto found = existing_bucket(call.ctx, *bucket_id); !found) return found.error().response();
  json entries;
  auto ran = run(call.ctx, call.caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
    auto page = list_folder(conn, *query);
    if (!page) return std::unexpected(errors::from_database(page.error()));
    entries = std::move(*page);
    return {};
  });
  if (!ran) return ran.error().response();
  return http::Response::json(200, entries);
}

}  // namespace reelmark::backend::storage
