/*
 * Issues signed URLs and serves the downloads that come back with them. Signing looks names up as
 * the caller, so a URL is made only for an object that caller may read. The download then runs as
 * the service role, because the verified token stands in for the caller's own rights. Both signing
 * paths share the expiry check, the visibility query and the URL builder; they differ in that a
 * batch reports problems per name, while a single request fails as a whole.
 */
#include <set>

#include "storage/endpoints.hpp"

namespace reelmark::backend::storage {
namespace {

using json = nlohmann::json;

// 365 * 86400 = 31536000 seconds. It is a double so that it compares directly with the JSON number
// before any conversion.
constexpr double max_expires_in = 365.0 * 24 * 60 * 60;

std::expected<std::int64_t, StorageError> expires_in_of(const json& body) {
  const auto it = body.find("expiresIn");
  // The range is tested on the double, before the cast below, so a value such as 1e300 is refused
  // instead of overflowing the integer. 0.5 is refused too, while 90.7 passes and is cut to 90.
  if (it == body.end() || !it->is_number() || it->get<double>() < 1 || it->get<double>() > max_expires_in) {
    return std::unexpected(
        errors::invalid_request("expiresIn must be a number of seconds from 1 to 31536000 (a year)"));
  }
  return static_cast<std::int64_t>(it->get<double>());
}

std::string signed_path(const Context& ctx, const ObjectRef& ref, const std::optional<Transform>& transform,
                        std::int64_t expires_in) {
  const auto token = sign_download(ctx.signer, ref, transform, expires_in, tokens::unix_now());
  // The transform only selects the path prefix here; its values travel inside the token, not in
  // the query.
  return std::string(transform ? "/render/image/sign/" : "/object/sign/") + ref.bucket + "/" + ref.name +
         "?token=" + token;
}

// Of these names in the bucket, the ones the caller may read.
std::expected<std::vector<std::string>, StorageError> readable(const Call& call, const std::string& bucket,
                                                               const std::vector<std::string>& names) {
  std::vector<std::string> visible;
  // The callback can return only success or an error, so the names leave it through the captured
  // vector.
  auto ran = run(call.ctx, call.caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
    auto rows = visible_names(conn, bucket, names);
    if (!rows) return std::unexpected(errors::from_database(rows.error()));
    visible = std::move(*rows);
    return {};
  });
  if (!ran) return std::unexpected(ran.error());
  return visible;
}

http::Response sign_one(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  auto body = json_body(call.request);
  if (!body) return body.error().response();
  auto expires_in = expires_in_of(*body);
  if (!expires_in) return expires_in.error().response();
  std::optional<Transform> transform;
  // Null and {} both mean no transform. Passed on to the parser, {} would be refused for having
  // neither width nor height.
  if (const auto it = body->find("transform"); it != body->end() && !it->is_null() && !it->empty()) {
    auto parsed = transform_from_json(*it);
    if (!parsed) return errors::invalid_request(parsed.error()).response();
    transform = *parsed;
  }
  if (auto found = existing_bucket(call.ctx, ref->bucket); !found) return found.error().response();
  // Only an object the caller may read is signed.
  auto visible = readable(call, ref->bucket, {ref->name});
  if (!visible) return visible.error().response();
  // A missing object and one hidden from the caller get the same answer, so the reply does not
  // reveal which names exist.
  if (visible->empty()) return errors::object_not_found().response();
  return http::Response::json(200, {{"signedURL", signed_path(call.ctx, *ref, transform, *expires_in)}});
}

http::Response sign_many(const Call& call, std::string_view rest) {
  auto bucket_id = bucket_ref(rest);
  if (!bucket_id) return bucket_id.error().response();
  auto body = json_body(call.request);
  if (!body) return body.error().response();
  auto expires_in = expires_in_of(*body);
  if (!expires_in) return expires_in.error().response();
  const auto paths = body->find("paths");
  // The list's size is bounded before the names go to the database in one query.
  if (paths == body->end() || !paths->is_array() || paths->size() > max_batch) {
    return errors::invalid_request("paths must be a list of at most 1000 object names").response();
  }
  if (auto found = existing_bucket(call.ctx, *bucket_id); !found) return found.error().response();
  auto visible = readable(call, *bucket_id, strings_of(*paths));
  if (!visible) return visible.error().response();
  // The query's result serves only for lookups; the answers follow the order of the request's
  // paths.
  const std::set<std::string> may_read(visible->begin(), visible->end());
  json answers = json::array();
  for (const auto& path : *paths) {
    const auto name = path.is_string() ? path.get<std::string>() : std::string();
    // A path that is not a string still gets an entry, with a null path, so answers and paths stay
    // aligned by index.
    json entry = {{"path", path.is_string() ? json(name) : json(nullptr)}};
    if (auto problem = object_name_problem(name); !problem.empty()) {
      // A bad name marks its own entry and the loop goes on, so the response is 200 even when some
      // names could not be signed.
      entry["error"] = "Invalid key: " + problem;
      entry["signedURL"] = nullptr;
    } else if (!may_read.contains(name)) {
      entry["error"] = "Either the object does not exist or you do not have access to it";
      entry["signedURL"] = nullptr;
    } else {
      entry["error"] = nullptr;
      // Batch URLs are signed without a transform, and a "transform" in the body is not read on
      // this path.
      entry["signedURL"] = signed_path(call.ctx, {*bucket_id, name}, std::nullopt, *expires_in);
    }
    answers.push_back(std::move(entry));
  }
  return http::Response::json(200, answers);
}

}  // namespace

// "photos" goes to the batch path and "photos/a/b.png" to the single one. "photos/" also counts as
// a single object, and object_ref then judges the empty name.
http::Response sign_urls(const Call& call, std::string_view rest) {
  // A bucket alone signs a batch of its objects; "<bucket>/<name>" signs that one.
  return rest.find('/') == std::string_view::npos ? sign_many(call, rest) : sign_one(call, rest);
}

http::Response download_signed(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  // The token is checked against the object named in this URL, so one signed for another name
  // fails before anything is served.
  auto claims = signed_claims(call, TokenPurpose::download, *ref);
  if (!claims) return claims.error().response();
  auto grant = download_grant(*claims);
  if (!grant) return errors::invalid_signature(grant.error()).response();
  // The transform handed to serve is the one in the token, so changing the URL's query does not
  // change it.
  return serve(call, service_role(), *ref, grant->transform);
}

}  // namespace reelmark::backend::storage
