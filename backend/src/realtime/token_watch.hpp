#pragma once
// When a channel's token stops being good while the channel is open: at its expiry, or as soon
// as the session that issued it has ended (signed out, revoked, its account deleted).
#include <cstdint>
#include <optional>
#include <string>

#include "db/database.hpp"
#include "tokens/ended_sessions.hpp"

namespace reelmark::backend::realtime {

// What of a channel's caller can end: its token's expiry and session, when it has them.
struct TokenLife {
  std::optional<std::int64_t> expires_at;  // seconds since the epoch
  std::optional<std::string> session_id;
};

[[nodiscard]] TokenLife token_life(const db::Caller& caller);

// Why a channel with this token must close now (the text its system message carries), or
// nothing while the token is good.
[[nodiscard]] std::optional<std::string> token_end(const TokenLife& life, std::int64_t now,
                                                   const tokens::EndedSessions& ended);

}  // namespace reelmark::backend::realtime
