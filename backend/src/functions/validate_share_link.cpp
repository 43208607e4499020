/*
 * Checks the token, then lets the action choose one database function and passes its JSON answer
 * on. Both actions share one helper, which turns a failed statement or an answer that is not an
 * object into a 500. Only "register" looks for an error field and gives it an HTTP status;
 * "validate" answers 200 with the object as it is.
 */
#include "functions/validate_share_link.hpp"

#include <optional>
#include <string>

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

// An error text without a case here, such as "invalid_link", becomes 403, so a new database error
// needs its own line to get another status.
int status_of(std::string_view error) {
  if (error == "max_guests_exceeded") return 409;
  if (error == "rate_limited") return 429;
  return 403;
}

// Runs one statement that answers a single JSON value, as the server's own role: the link
// rules live in the statement's functions, which callers cannot reach directly.
std::expected<json, http::Response> ask(const FunctionCall& call, std::string_view sql,
                                        const std::vector<db::Param>& params) {
  json answer;
  const auto ran = call.database.as_owner([&](db::Connection& conn) {
    auto rows = conn.exec(sql, params);
    if (!rows) return false;
    // Parsing with exceptions off yields a discarded value for bad text; that is not an object, so
    // the check below catches it along with arrays and null.
    answer = json::parse(rows->value(0, 0), nullptr, false);
    return true;
  });
  if (!ran || !answer.is_object()) {
    spdlog::error("validate-share-link: the share link could not be read: {}",
                  ran ? "not a JSON object" : ran.error().message);
    return std::unexpected(failure(500, "the share link could not be checked"));
  }
  return answer;
}

}  // namespace

http::Response validate_share_link(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto action = text_field(*body, "action");
  const auto token = text_field(*body, "token");
  // Checked before the action, so a body lacking both hears about the token; 200 bytes pass, 201
  // do not.
  if (!token || token->empty() || token->size() > 200) return failure(400, "token is required");

  if (action == "validate") {
    auto answer = ask(call, "select reelmark_private.describe_share_link($1)::text", {*token});
    if (!answer) return answer.error();
    return http::Response::json(200, *answer);
  }
  if (action == "register") {
    const auto secret = text_field(*body, "guestSecret");
    const auto name = text_field(*body, "displayName");
    const auto color = text_field(*body, "avatarColor");
    auto answer = ask(call, "select reelmark_private.register_share_guest($1, $2, $3, $4)::text",
                      {*token, secret, name, color});
    if (!answer) return answer.error();
    if (const auto error = text_field(*answer, "error")) return failure(status_of(*error), *error);
    return http::Response::json(200, *answer);
  }
  return failure(400, "action must be \"validate\" or \"register\"");
}

}  // namespace reelmark::backend::functions
