#pragma once
// "validate-feed-token": what the public page of a live-feed link reads first, for callers with
// or without an account.
//   {token} -> {feed: {id, status, shoot_day_id, project_id, started_at, wrapped_at,
//                      projects {title}, shoot_days {date, label}}}, an ended feed included
//              (its page says it has wrapped); 404 {error: "invalid_feed_token"} for a token that
//              names no feed; 400 when the body has no token.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response validate_feed_token(const FunctionCall& call);

}  // namespace reelmark::backend::functions
