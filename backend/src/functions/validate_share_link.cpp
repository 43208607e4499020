#include "functions/validate_share_link.hpp"

#include "functions/guest_calls.hpp"

namespace reelmark::backend::functions {
namespace {

int status_of(std::string_view error) {
  if (error == "max_guests_exceeded") return 409;
  if (error == "rate_limited") return 429;
  return 403;
}

}  // namespace

http::Response validate_share_link(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto action = text_field(*body, "action");
  const auto token = text_field(*body, "token");
  if (!token || token->empty() || token->size() > 200) return failure(400, "token is required");

  if (action == "validate") {
    auto answer = ask_as_owner(call, "validate-share-link",
                               "select reelmark_private.describe_share_link($1)::text", {*token});
    if (!answer) return answer.error();
    return http::Response::json(200, *answer);
  }
  if (action == "register") {
    const auto secret = text_field(*body, "guestSecret");
    const auto name = text_field(*body, "displayName");
    const auto color = text_field(*body, "avatarColor");
    auto answer = ask_as_owner(call, "validate-share-link",
                               "select reelmark_private.register_share_guest($1, $2, $3, $4)::text",
                               {*token, secret, name, color});
    if (!answer) return answer.error();
    if (const auto error = text_field(*answer, "error")) return failure(status_of(*error), *error);
    return http::Response::json(200, *answer);
  }
  return failure(400, "action must be \"validate\" or \"register\"");
}

}  // namespace reelmark::backend::functions
