/*
 * Supplies the steps storage endpoints share around their own work: turning the path, query and
 * body into checked values, running database work under a role, and checking signed tokens.
 * Failures travel as StorageError values inside std::expected, so an endpoint can answer with the
 * first one it meets. existing_bucket goes through run, public_bucket builds on existing_bucket,
 * and signed_claims builds on query_of. release stands apart: it returns nothing and reports
 * trouble to the log.
 */
#include "storage/context.hpp"

#include <spdlog/spdlog.h>

#include "http/request_reader.hpp"

namespace reelmark::backend::storage {
namespace {

using json = nlohmann::json;

}  // namespace

// Built on first use and then shared by reference; the language makes this initialisation safe
// when several threads arrive at once.
const db::Caller& service_role() {
  static const db::Caller caller{"service_role", {{"role", "service_role"}}};
  return caller;
}

// A caller counts as signed in when the role is exactly "authenticated" and the sub claim is a
// text, so service_role yields nullopt.
std::optional<std::string> user_of(const db::Caller& caller) {
  if (caller.role != "authenticated") return std::nullopt;
  const auto sub = caller.claims.find("sub");
  if (sub == caller.claims.end() || !sub->is_string()) return std::nullopt;
  return sub->get<std::string>();
}

std::expected<json, StorageError> json_body(const http::Request& request) {
  auto body = http::read_json_object(request);
  if (!body) return std::unexpected(errors::invalid_request("the request body is not a JSON object"));
  return std::move(*body);
}

std::expected<http::QueryParams, StorageError> query_of(const http::Request& request) {
  auto params = http::read_query(request);
  if (!params) return std::unexpected(errors::invalid_request("the query string is badly encoded"));
  return std::move(*params);
}

std::expected<ObjectRef, StorageError> object_ref(std::string_view rest) {
  auto ref = split_object_ref(rest);
  if (!ref) return std::unexpected(errors::invalid_key(rest, ref.error()));
  return std::move(*ref);
}

std::expected<std::string, StorageError> bucket_ref(std::string_view rest) {
  // An empty problem text means the id is acceptable.
  if (auto problem = bucket_id_problem(rest); !problem.empty()) {
    return std::unexpected(errors::invalid_request(problem));
  }
  return std::string(rest);
}

std::vector<std::string> strings_of(const json& list) {
  std::vector<std::string> names;
  for (const auto& item : list) {
    if (item.is_string()) names.push_back(item.get<std::string>());
  }
  return names;
}

// The callback can tell as_caller just yes or no, so the StorageError of work is carried out
// through refused. It is looked at before ran, so that the caller gets the status work chose and
// not a general database error.
std::expected<void, StorageError> run(const Context& ctx, const db::Caller& who, const Work& work) {
  std::optional<StorageError> refused;
  auto ran = ctx.database.as_caller(who, [&](db::Connection& conn) {
    auto done = work(conn);
    if (!done) refused = done.error();
    return done.has_value();
  });
  if (refused) return std::unexpected(*refused);
  if (!ran) return std::unexpected(errors::from_database(ran.error()));
  return {};
}

std::expected<Bucket, StorageError> existing_bucket(const Context& ctx, const std::string& id) {
  std::optional<Bucket> found;
  auto ran = run(ctx, service_role(), [&](db::Connection& conn) -> std::expected<void, StorageError> {
    auto row = find_bucket(conn, id);
    if (!row) return std::unexpected(errors::from_database(row.error()));
    found = std::move(*row);
    return {};
  });
  // The failed read is handled before the empty result; otherwise a database outage would be
  // answered as a missing bucket.
  if (!ran) return std::unexpected(ran.error());
  if (!found) return std::unexpected(errors::bucket_not_found(id));
  return std::move(*found);
}

std::expected<void, StorageError> public_bucket(const Context& ctx, const std::string& id) {
  auto found = existing_bucket(ctx, id);
  if (!found) return std::unexpected(found.error());
  if (!found->is_public) return std::unexpected(errors::object_not_found());
  return {};
}

std::expected<json, StorageError> signed_claims(const Call& call, TokenPurpose purpose,
                                                const ObjectRef& ref) {
  auto params = query_of(call.request);
  if (!params) return std::unexpected(params.error());
  // A missing token becomes an empty text and goes through check_token like one that was sent.
  const auto token = http::query_value(*params, "token").value_or("");
  auto claims = check_token(call.ctx.signer, token, purpose, ref, tokens::unix_now());
  if (!claims) return std::unexpected(errors::invalid_signature(claims.error()));
  return std::move(*claims);
}

void release(const Context& ctx, const std::string& bucket, const std::string& version) {
  // Both names become parts of a file path below, so their shape is checked before anything is
  // looked up or deleted.
  if (!bucket_id_problem(bucket).empty() || !is_version_id(version)) {
    spdlog::warn("storage: ignoring the release of a malformed version {}/{}", bucket, version);
    return;
  }
  std::optional<bool> in_use;
  std::string failure;
  auto ran = ctx.database.as_caller(service_role(), [&](db::Connection& conn) {
    auto used = version_in_use(conn, bucket, version);
    if (!used) {
      failure = used.error().message;
      return false;
    }
    in_use = *used;
    return true;
  });
  // in_use is filled when the query has answered, and ran also covers the transaction around it.
  // If either is missing the file stays: a leftover file can be swept later, a deleted one cannot
  // be brought back.
  if (!ran || !in_use) {
    spdlog::warn("storage: cannot tell whether version {} is still used: {}", version,
                 failure.empty() ? ran.error().message : failure);
    return;
  }
  if (!*in_use) ctx.files.remove(bucket, version);
}

}  // namespace reelmark::backend::storage
