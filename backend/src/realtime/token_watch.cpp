/*
 * Reduces a caller to its token's expiry and session id, then weighs both against a given time and
 * the ended sessions.
 */
#include "realtime/token_watch.hpp"

#include "realtime/access.hpp"

namespace reelmark::backend::realtime {

TokenLife token_life(const db::Caller& caller) {
  TokenLife life{expiry_of(caller), std::nullopt};
  // A session_id claim that is not a string counts as absent, leaving only the expiry to end the
  // token.
  if (const auto session = caller.claims.find("session_id");
      session != caller.claims.end() && session->is_string()) {
    life.session_id = session->get<std::string>();
  }
  return life;
}

std::optional<std::string> token_end(const TokenLife& life, std::int64_t now,
                                     const tokens::EndedSessions& ended) {
  // The bound is inclusive: expiry 100 at now 100 gives "0 seconds ago". Expiry is tested first,
  // so its text wins when the session has ended too.
  if (life.expires_at && *life.expires_at <= now) {
    return "Token has expired " + std::to_string(now - *life.expires_at) + " seconds ago";
  }
  if (life.session_id && ended.contains(*life.session_id)) return "The token's session has ended";
  return std::nullopt;
}

}  // namespace reelmark::backend::realtime
