/*
 * Answers one named insight per request. The request passes a series of gates: signed-in caller,
 * readable body, whole-number days, a user_id where the insight needs one, then the administrator
 * check and the query inside one database call made as the caller. The callback leaves its
 * findings in local variables and the response is chosen from them after the call returns, so a
 * database error outranks a missing right, which outranks an unavailable or unknown insight. A
 * successful answer is wrapped in an envelope that also carries the cutover.
 */
#include "functions/admin/admin_insights.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "functions/admin/action_fields.hpp"

namespace reelmark::backend::functions::admin {
namespace {

// The instant and commit from which the analytics event taxonomy is trusted.
constexpr std::string_view kCutoverAt = "2026-08-03T23:08:50Z";
constexpr std::string_view kCutoverCommit = "995f5f4a";

// Recognised so that they get not_configured rather than unknown_query; statement_for has no SQL
// for them.
constexpr std::array<std::string_view, 4> kAcquisition = {
    "acquisition_visitors_by_host", "acquisition_conversion", "acquisition_sources", "acquisition_countries"};

http::Response refusal(int status, std::string_view code, std::string_view message) {
  return http::Response::json(status, {{"code", code}, {"message", message}});
}

// The SQL of a query and its parameters; none for a name this server does not publish.
struct Statement {
  std::string sql;
  std::vector<db::Param> params;
  // True when $1 is the account id, whose presence must be checked before the statement runs.
  bool needs_user = false;
};

// Maps a name to fixed SQL; request values travel only as text parameters, which the casts in the
// statement turn into their types. With days 7 and include_test false, signup_retention runs with
// "7" and "false".
std::optional<Statement> statement_for(std::string_view query, long long days, bool include_test,
                                       const std::optional<std::string>& user) {
  const std::string days_text = std::to_string(days);
  const std::string everyone = include_test ? "true" : "false";
  if (query == "signup_retention") {
    return Statement{"select reelmark_admin.insight_retention($1::integer, $2::boolean)",
                     {days_text, everyone}};
  }
  if (query == "funnel_onboarding" || query == "funnel_first_project" || query == "funnel_core_action") {
    return Statement{"select reelmark_admin.insight_funnel($1, $2::integer, $3::boolean)",
                     {std::string(query), days_text, everyone}};
  }
  if (query == "user_milestones") {
    return Statement{"select reelmark_admin.insight_user_milestones($1::uuid)", {user}, true};
  }
  if (query == "user_engagement") {
    return Statement{"select reelmark_admin.insight_user_engagement($1::uuid)", {user}, true};
  }
  if (query == "user_activity_daily") {
    return Statement{
        "select reelmark_admin.insight_user_activity_daily($1::uuid, $2::integer)", {user, days_text}, true};
  }
  return std::nullopt;
}

http::Response database_refusal(const db::Error& error) {
  if (error.sqlstate == "42501") return refusal(403, "forbidden", error.message);
  // Class 22 of the PostgreSQL codes is bad data, such as 22P02 for a user_id that does not cast
  // to uuid, so the answer blames the request and not the server.
  if (error.sqlstate.starts_with("22")) return refusal(400, "invalid_parameter", error.message);
  return refusal(500, "upstream_error", error.message);
}

}  // namespace

http::Response admin_insights(const FunctionCall& call) {
  if (call.caller.role != "authenticated")
    return refusal(401, "unauthorized", "sign in with an administrator account");
  auto body = call.json_body();
  if (!body) return refusal(400, "invalid_parameter", "the request body must be a JSON object");
  const auto query = text_field(*body, "query").value_or("");
  const auto days = int_field(*body, "days", 30);
  if (!days) return refusal(400, "invalid_parameter", "days must be a whole number");
  const auto user = text_field(*body, "user_id");

  bool is_admin = false;
  std::optional<db::Error> refused;
  nlohmann::json answer;
  const bool acquisition = std::ranges::find(kAcquisition, query) != kAcquisition.end();
  const auto statement = statement_for(query, *days, bool_field(*body, "include_test"), user);
  // statement_for accepts an absent user and would put it in $1, so it has to be refused before
  // the statement runs.
  if (statement && statement->needs_user && (!user || user->empty())) {
    return refusal(400, "invalid_parameter", "user_id is required for " + query);
  }
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto admin = conn.exec("select public.is_app_admin()");
    if (!admin) {
      refused = admin.error();
      return false;
    }
    // PostgreSQL writes a true boolean as "t" in text form.
    is_admin = admin->rows() == 1 && admin->value(0, 0) == "t";
    // Returning true here keeps a caller without the right from counting as a failed call; the 403
    // follows below.
    if (!is_admin || !statement) return true;
    auto rows = conn.exec(statement->sql, statement->params);
    if (!rows) {
      refused = rows.error();
      return false;
    }
    answer = nlohmann::json::parse(rows->value(0, 0));
    return true;
  });
  // refused is looked at first, since a callback that returns false can leave ran without an error
  // to read.
  if (refused || !ran) return database_refusal(refused ? *refused : ran.error());
  if (!is_admin) return refusal(403, "forbidden", "this account is not an application administrator");
  // Tested after the administrator check, so other accounts get 403 for these names too.
  if (acquisition) {
    return refusal(503, "not_configured",
                   "visitor and acquisition figures need an analytics service, and none is configured");
  }
  if (!statement) return refusal(400, "unknown_query", "no insight is named \"" + query + "\"");

  nlohmann::json envelope = {
      {"ok", true},      {"data", answer.value("data", nlohmann::json::object())},
      {"stale", false},  {"stale_reason", nullptr},
      {"cached", false}, {"cutover", {{"at", kCutoverAt}, {"commit", kCutoverCommit}}}};
  if (answer.contains("window")) envelope["window"] = answer["window"];
  return http::Response::json(200, envelope);
}

}  // namespace reelmark::backend::functions::admin
