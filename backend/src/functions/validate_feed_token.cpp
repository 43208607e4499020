#include "functions/validate_feed_token.hpp"

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions {

using nlohmann::json;

http::Response validate_feed_token(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto token = text_field(*body, "token");
  if (!token || token->empty() || token->size() > 200) return failure(400, "token is required");

  // Viewers cannot read the feeds table; the token is what admits them, so the rule that reads
  // one feed by its token runs as the server's own role.
  json answer;
  const auto ran = call.database.as_owner([&](db::Connection& conn) {
    auto rows = conn.exec("select reelmark_private.validate_feed_token($1)::text", {*token});
    if (!rows) return false;
    answer = json::parse(rows->value(0, 0), nullptr, false);
    return true;
  });
  if (!ran || !answer.is_object()) {
    spdlog::error("validate-feed-token: the feed could not be read: {}",
                  ran ? "not a JSON object" : ran.error().message);
    return failure(500, "the live feed could not be read");
  }
  if (const auto error = text_field(answer, "error")) return failure(404, *error);
  return http::Response::json(200, answer);
}

}  // namespace reelmark::backend::functions
