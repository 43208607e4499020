/*
 * Serves table and function requests against a shared, immutable schema cache. A request is
 * parsed, planned against the cache, built into a statement and run in a transaction as the
 * caller, whose outcome decides the answer. The cache pointer and its load time are guarded by
 * schema_mutex_, and a new cache replaces the old one whole. When planning meets an unknown name,
 * the schema may be reloaded and the plan tried once more.
 */
#include "rest/service.hpp"

#include <spdlog/spdlog.h>

#include "db/sqlstate.hpp"
#include "rest/catalog.hpp"
#include "rest/execute.hpp"
#include "rest/plan.hpp"
#include "rest/request.hpp"
#include "rest/respond.hpp"
#include "rest/schema.hpp"
#include "rest/schema_start.hpp"
#include "rest/sql.hpp"

namespace reelmark::backend::rest {
namespace {

// Errors that mean the schema cache may be older than the database.
bool names_unknown(const ApiError& error) {
  return error.code == "PGRST200" || error.code == "PGRST202" || error.code == "PGRST204" ||
         error.code == "PGRST205" || error.code == db::sqlstate::undefined_column;
}

}  // namespace

RestService::RestService(db::Database& database) : database_(database) {}

RestService::~RestService() = default;

// The new cache is installed only after both the read and its transaction have succeeded, so a
// failed reload leaves the current one in use.
std::expected<void, db::Error> RestService::reload_schema() {
  std::expected<SchemaCache, db::Error> loaded = std::unexpected(db::Error{});
  auto ran = database_.as_owner([&](db::Connection& connection) {
    loaded = load_schema(connection);
    return loaded.has_value();
  });
  if (!loaded) return std::unexpected(loaded.error());
  if (!ran) return std::unexpected(ran.error());
  install(std::move(*loaded));
  return {};
}

std::expected<void, db::Error> RestService::load_schema_at_start(const std::filesystem::path& file) {
  auto loaded = load_start_schema(database_, file);
  if (!loaded) return std::unexpected(loaded.error());
  if (loaded->source == StartSchema::Source::kept) {
    spdlog::info("rest: the catalog is unchanged since the schema was kept in {}", file.string());
  }
  install(std::move(loaded->schema));
  return {};
}

void RestService::install(SchemaCache schema) {
  // The cache is built and logged before locking, so readers wait only for the pointer swap.
  // Requests still holding the old pointer keep that cache alive until they finish.
  auto fresh = std::make_shared<const SchemaCache>(std::move(schema));
  spdlog::info("rest: schema cache holds {} relations, {} foreign keys, {} functions",
               fresh->relations.size(), fresh->foreign_keys.size(), fresh->functions.size());
  std::lock_guard lock(schema_mutex_);
  schema_ = std::move(fresh);
  loaded_at_ = std::chrono::steady_clock::now();
}

bool RestService::reload_if_stale() {
  // At most one reload per interval, however many requests name unknown things.
  constexpr auto minimum_age = std::chrono::seconds(1);
  {
    std::lock_guard lock(schema_mutex_);
    auto now = std::chrono::steady_clock::now();
    if (now - loaded_at_ < minimum_age) return false;
    // The time is claimed before the reload, so a request arriving 0.4 seconds later gets false
    // instead of starting another. A failed reload also uses up the interval. The lock has to end
    // with this block because install takes the same mutex.
    loaded_at_ = now;
  }
  if (auto reloaded = reload_schema(); !reloaded) {
    spdlog::warn("rest: schema reload failed: {}", reloaded.error().message);
    return false;
  }
  return true;
}

std::shared_ptr<const SchemaCache> RestService::schema() const {
  std::lock_guard lock(schema_mutex_);
  return schema_;
}

http::Response RestService::handle(const http::Request& request, const db::Caller& caller) {
  auto api = parse_request(request);
  if (!api) return error_response(api.error());
  auto cache = schema();
  if (!cache && reload_if_stale()) cache = schema();
  if (!cache) return error_response(errors::schema_not_loaded());
  auto plan = make_plan(*api, *cache);
  // Other errors would not be cured by fresher names, so they skip the reload. If the reload is
  // refused or fails, the first plan's error stands.
  if (!plan && names_unknown(plan.error()) && reload_if_stale()) plan = make_plan(*api, *schema());
  if (!plan) return error_response(plan.error());
  // Parsing and planning errors have returned by now, so they never open a transaction.
  const Statement statement = build_statement(*plan);
  const bool anonymous = caller.role == "anon";

  http::Response response;
  bool meant_to_commit = false;
  auto ran = database_.as_caller(caller, [&](db::Connection& connection) {
    auto result = execute(connection, statement, plan->read_only);
    if (!result) {
      response = error_response(from_database(result.error(), anonymous));
      return false;
    }
    // The answer is built inside the transaction because it can still turn into an error: an
    // update that asked for one object but touched 3 rows gets a 406, and returning false keeps it
    // from being committed.
    response = respond(*plan, *result);
    // An answer that reports an error must not leave its write behind.
    meant_to_commit = response.status < 400 && !plan->rollback;
    return meant_to_commit;
  });
  // A failed BEGIN or COMMIT overrides whatever the work answered: nothing was stored.
  if (!ran && (meant_to_commit || response.status < 400)) {
    return error_response(from_database(ran.error(), anonymous));
  }
  return response;
}

}  // namespace reelmark::backend::rest
