/*
 * Checks when a channel has to close because of its token. token_life reads the caller's claims,
 * and token_end weighs the result against the given time and the ended sessions, answering with a
 * reason or with nothing while the token holds. The time is a fixed number, so the ages in the
 * messages are exact.
 */
#include "realtime/token_watch.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

constexpr std::int64_t now = 1'800'000'000;

TEST(TokenWatch, AChannelClosesWhenItsTokenExpiresOrItsSessionEnds) {
  tokens::EndedSessions ended;
  ended.add("s-ended", tokens::EndedSessions::Clock::now());
  struct Case {
    std::string name;
    nlohmann::json claims;
    std::optional<std::string> reason;
  };
  // An exp equal to now has already expired, 0 seconds ago. A session_id that is not a string is
  // ignored, not refused.
  for (const auto& c : std::vector<Case>{
           {"live", {{"exp", now + 60}, {"session_id", "s-live"}}, std::nullopt},
           {"no expiry, no session", nlohmann::json::object(), std::nullopt},
           {"expired", {{"exp", now - 5}, {"session_id", "s-live"}}, "Token has expired 5 seconds ago"},
           {"expiring this second", {{"exp", now}}, "Token has expired 0 seconds ago"},
           {"session ended", {{"exp", now + 60}, {"session_id", "s-ended"}}, "The token's session has ended"},
           {"session id not a text", {{"exp", now + 60}, {"session_id", 3}}, std::nullopt}}) {
    const auto life = token_life(db::Caller{"authenticated", c.claims});
    EXPECT_EQ(token_end(life, now, ended), c.reason) << c.name;
  }
}

}  // namespace
}  // namespace reelmark::backend::realtime
