/*
 * Imports a batch of gear records for an authorised caller. The handler first settles who is
 * asking, then parses and checks the records in memory, and finally passes the accepted ones to a
 * single database function. The database is used under two identities: the caller's own to ask
 * about administrator rights, and the service role to write. Refused records do not stop the
 * accepted ones; they are reported beside the counts.
 */
#include "functions/gear/gear_seed_import.hpp"

#include <spdlog/spdlog.h>

#include "functions/gear/seed_records.hpp"
#include "http/request_reader.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

// Whether the caller may write into the shared catalogue; the database says who administers.
std::expected<bool, db::Error> is_operator(const FunctionCall& call) {
  // The service role needs no database question; for other callers the query runs under their own
  // identity, since it asks about the current user.
  if (call.caller.role == "service_role") return true;
  bool admin = false;
  std::optional<db::Error> failed;
  const auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec("select public.is_app_admin()");
    // The result arrives as text, in which PostgreSQL writes true as "t".
    if (!rows) failed = rows.error();
    else admin = rows->value(0, 0) == "t";
    return rows.has_value();
  });
  if (!ran) return std::unexpected(ran.error());
  if (failed) return std::unexpected(*failed);
  return admin;
}

}  // namespace

http::Response gear_seed_import(const FunctionCall& call) {
  if (call.caller.role != "service_role" && !is_signed_in_user(call.caller)) {
    return failure(401, "sign in to import gear");
  }
  // The size is tested before the administrator query and before parsing, so an oversized body
  // costs neither.
  if (call.request.body.size() > kMaxGearSeedBytes)
    return failure(413, "the gear records are larger than 4 MiB");
  const auto allowed = is_operator(call);
  if (!allowed) return database_failure(allowed.error(), call);
  if (!*allowed) return failure(403, "Only administrators can import gear into the shared catalog");

  const auto body = http::read_json(call.request);
  // Three things can be wrong: the read failed, there was no value, or the value is not an array.
  // The order matters, because each test dereferences what the one before it has established.
  if (!body || !*body || !(*body)->is_array())
    return failure(400, "the body must be a JSON array of gear records");
  const auto& list = **body;
  if (list.size() > gear::kMaxSeedRecords) return failure(413, "at most 5000 gear records per import");

  auto check = gear::check_seed_records(list);
  // The zero counts are the full answer when every record was refused or the list was empty; that
  // is still a 200, with the reasons in errors.
  json answer = {{"imported", 0}, {"aliases_created", 0}, {"skipped", 0}, {"errors", check.errors}};
  if (check.records.empty()) return http::Response::json(200, answer);

  // The catalogue is written by the service role only; the caller was checked above.
  const db::Caller service{.role = "service_role", .claims = {{"role", "service_role"}}};
  json counts;
  std::optional<db::Error> failed;
  const auto ran = call.database.as_caller(service, [&](db::Connection& conn) {
    auto rows =
        conn.exec("select public.import_gear_catalog_records($1::jsonb)::text", {check.records.dump()});
    if (!rows) {
      failed = rows.error();
      return false;
    }
    counts = json::parse(rows->value(0, 0), nullptr, false);
    // A reply that is not an object counts as a failed run, and the check after the callback keeps
    // such a value from reaching the counts.
    return counts.is_object();
  });
  if (!ran) failed = ran.error();
  if (failed) {
    spdlog::error("gear-seed-import: {}", failed->message);
    return database_failure(*failed, call);
  }
  if (!counts.is_object()) return failure(500, "the gear records could not be imported");
  // A count absent from the reply is reported as 0. Skipped comes from the database and does not
  // include the records refused by the check.
  for (const auto* key : {"imported", "aliases_created", "skipped"}) answer[key] = counts.value(key, 0);
  return http::Response::json(200, answer);
}

}  // namespace reelmark::backend::functions
