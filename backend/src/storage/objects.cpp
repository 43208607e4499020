/*
 * Answers the requests that download, upload, replace and remove objects. Each handler first
 * parses the rest of the path and returns at the first failure, so later steps work on checked
 * names. Downloads end in serve and uploads in store; what differs is the identity they pass on
 * and whether the object must exist already. Removal does its own work, rows first and files
 * after.
 */
#include "storage/endpoints.hpp"

namespace reelmark::backend::storage {
namespace {

// An upload as the caller, who owns what it writes; "x-upsert: true" may overwrite.
http::Response store_as_caller(const Call& call, std::string_view rest, bool must_exist) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  const bool upsert = http::iequals(call.request.header("x-upsert"), "true");
  return store(call, call.caller, *ref, user_of(call.caller), upsert, must_exist);
}

}  // namespace

http::Response download(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  return serve(call, call.caller, *ref, std::nullopt);
}

http::Response download_public(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  // The row is read below as the service role and not as the caller, so this check is what limits
  // the route to public buckets and has to come before serve.
  if (auto open = public_bucket(call.ctx, ref->bucket); !open) return open.error().response();
  return serve(call, service_role(), *ref, std::nullopt);
}

http::Response upload(const Call& call, std::string_view rest) { return store_as_caller(call, rest, false); }

http::Response replace(const Call& call, std::string_view rest) { return store_as_caller(call, rest, true); }

http::Response remove_objects(const Call& call, std::string_view rest) {
  auto bucket_id = bucket_ref(rest);
  if (!bucket_id) return bucket_id.error().response();
  auto body = json_body(call.request);
  if (!body) return body.error().response();
  const auto prefixes = body->find("prefixes");
  // The order of the tests matters: find gives end() when the key is absent or the body is no JSON
  // object, and that must be ruled out before the iterator is used.
  if (prefixes == body->end() || !prefixes->is_array() || prefixes->size() > max_batch) {
    return errors::invalid_request("prefixes must be a list of at most 1000 object names").response();
  }
  const auto names = strings_of(*prefixes);
  // The whole list is checked before anything is deleted, so one bad name refuses the request and
  // leaves the other objects in place.
  for (const auto& name : names) {
    if (auto problem = object_name_problem(name); !problem.empty()) {
      return errors::invalid_key(name, problem).response();
    }
  }
  if (auto found = existing_bucket(call.ctx, *bucket_id); !found) return found.error().response();
  std::vector<Removed> removed;
  auto ran = run(call.ctx, call.caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
    auto rows = delete_objects(conn, *bucket_id, names);
    if (!rows) return std::unexpected(errors::from_database(rows.error()));
    removed = std::move(*rows);
    return {};
  });
  // Files are touched only past this point. Had the deletion failed, its rows would still name
  // them, whereas a stop after it merely leaves unnamed files for the sweep.
  if (!ran) return ran.error().response();
  auto answer = nlohmann::json::array();
  for (auto& entry : removed) {
    call.ctx.files.remove(*bucket_id, entry.version);
    answer.push_back(std::move(entry.row));
  }
  return http::Response::json(200, answer);
}

}  // namespace reelmark::backend::storage
