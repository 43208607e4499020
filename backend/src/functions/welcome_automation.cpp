/*
 * Stores one user's digest frequency with a single upsert run as that user, and answers with the
 * value the row then holds. Role, action and frequency are checked in that order before the
 * database is reached, so a request refused by them writes nothing. A database error gets its HTTP
 * status from rest::from_database.
 */
#include "functions/welcome_automation.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rest/error.hpp"

namespace reelmark::backend::functions {
namespace {

// Compared exactly, so "Daily" is refused. The handler's refusal text spells out the same list and
// must change with it.
constexpr std::array<std::string_view, 4> kFrequencies = {"off", "15min", "hourly", "daily"};

// A missing field and one that is not a string both read as empty, which neither check accepts: a
// frequency of 15 gets a 400.
std::string text_of(const nlohmann::json& body, const char* name) {
  const auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

http::Response welcome_automation(const FunctionCall& call) {
  if (call.caller.role != "authenticated") return failure(401, "sign in to change your e-mail settings");
  auto body = call.json_body();
  if (!body) return body.error();
  const std::string action = text_of(*body, "action");
  if (action != "set_email_digest_frequency") return failure(400, "unknown action: " + action);
  const std::string frequency = text_of(*body, "frequency");
  if (std::ranges::find(kFrequencies, frequency) == kFrequencies.end()) {
    return failure(400, "frequency must be one of off, 15min, hourly, daily");
  }
  std::string stored;
  std::optional<db::Error> refused;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    // The row's user comes from auth.uid(), never from the body, so a request cannot name another
    // user's settings.
    auto rows = conn.exec(
        "insert into public.notification_settings (user_id, email_digest_frequency) "
        "values (auth.uid(), $1) on conflict (user_id) do update set email_digest_frequency = "
        "excluded.email_digest_frequency "
        "returning email_digest_frequency",
        {frequency});
    if (!rows) {
      refused = rows.error();
      return false;
    }
    stored = std::string(rows->value(0, 0));
    return true;
  });
  if (refused || !ran) {
    const db::Error& error = refused ? *refused : ran.error();
    const auto api = rest::from_database(error, false);
    return failure(api.status, error.message);
  }
  return http::Response::json(200, {{"email_digest_frequency", stored}});
}

}  // namespace reelmark::backend::functions
