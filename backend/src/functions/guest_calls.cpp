/*
 * Covers the steps that functions for share-link guests have in common: check the credentials, run
 * the statement, shape the reply. Failures of guest_of and ask_as_owner come back as a finished
 * http::Response in the unexpected half, which a caller can return unchanged.
 */
#include "functions/guest_calls.hpp"

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions {

using nlohmann::json;

std::expected<GuestCredentials, http::Response> guest_of(const json& body) {
  auto token = text_field(body, "token");
  if (!token || token->empty() || token->size() > 200)
    return std::unexpected(failure(400, "token is required"));
  auto secret = text_field(body, "guestCookieId");
  if (!secret || secret->empty() || secret->size() > 200) {
    return std::unexpected(failure(400, "guestCookieId is required"));
  }
  return GuestCredentials{std::move(*token), std::move(*secret)};
}

std::expected<json, http::Response> ask_as_owner(const FunctionCall& call, std::string_view function,
                                                 std::string_view sql, const std::vector<db::Param>& params) {
  json answer;
  const auto ran = call.database.as_owner([&](db::Connection& conn) {
    auto rows = conn.exec(sql, params);
    if (!rows) return false;
    // Parsing without exceptions turns malformed text into a discarded value, which the
    // is_object() test below catches.
    answer = json::parse(rows->value(0, 0), nullptr, false);
    return true;
  });
  // Two failures meet here: the transaction failed, or it ran and gave no object. Only the first
  // has a ran.error() to log.
  if (!ran || !answer.is_object()) {
    spdlog::error("{}: the shared document could not be reached: {}", function,
                  ran ? "not a JSON object" : ran.error().message);
    return std::unexpected(failure(500, "the shared document could not be reached"));
  }
  return answer;
}

http::Response answer_or_refusal(const json& answer) {
  if (const auto error = text_field(answer, "error")) return failure(403, *error);
  return http::Response::json(200, answer);
}

}  // namespace reelmark::backend::functions
