/*
 * Turns a tracking token into one call of a database function, which decides the outcome and
 * returns it as JSON text; this code only maps that JSON to a 400, 404, 500 or 200 answer.
 */
#include "functions/confirm_callsheet_receipt.hpp"

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions {

using nlohmann::json;

http::Response confirm_callsheet_receipt(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto token = text_field(*body, "tracking_token");
  if (!token || token->empty()) return failure(400, "tracking_token is required");

  // The recipients are not the caller's to read, so the rule runs as the server's own role.
  json answer;
  const auto ran = call.database.as_owner([&](db::Connection& conn) {
    auto rows = conn.exec("select reelmark_private.confirm_callsheet_receipt($1)::text", {*token});
    if (!rows) return false;
    // Parsing with exceptions off turns malformed text into a discarded value, which is not an
    // object and so ends in the 500 below.
    answer = json::parse(rows->value(0, 0), nullptr, false);
    return true;
  });
  if (!ran || !answer.is_object()) {
    spdlog::error("confirm-callsheet-receipt: the confirmation could not be stored: {}",
                  ran ? "not a JSON object" : ran.error().message);
    return failure(500, "the confirmation could not be stored");
  }
  // A refused token comes back as an ordinary object with an error text, so it must be sorted out
  // before the 200.
  if (const auto error = text_field(answer, "error")) return failure(404, *error);
  return http::Response::json(200, answer);
}

}  // namespace reelmark::backend::functions
