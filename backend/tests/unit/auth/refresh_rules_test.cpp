/*
 * Tests decide_refresh as a table: from a token's state, the current time and a grace period it
 * picks rotation, tolerance, revoking the family or refusal.
 */
#include <gtest/gtest.h>

#include "auth/refresh_rules.hpp"

namespace reelmark::backend::auth {
namespace {

using namespace std::chrono_literals;

TEST(RefreshRules, ReuseIsToleratedOnlyBrieflyThenEndsTheFamily) {
  const auto now = Clock::now();
  struct Case {
    const char* name;
    PresentedToken token;
    RefreshDecision decision;
  };
  // Each token lists whether it was revoked, when, and whether its session is still live. An ended
  // session outranks the grace period. A revocation 5 s ahead has an age of -5 s, which a bare "at
  // most 10 s" test would tolerate, so it needs its own case.
  for (const auto& c : std::initializer_list<Case>{
           {"unused token rotates", {false, std::nullopt, true}, RefreshDecision::rotate},
           {"reuse after 3 s is a racing tab", {true, now - 3s, true}, RefreshDecision::tolerate_reuse},
           {"reuse at exactly 10 s still tolerated",
            {true, now - 10s, true},
            RefreshDecision::tolerate_reuse},
           {"reuse after 11 s ends the family", {true, now - 11s, true}, RefreshDecision::revoke_family},
           {"revoked without a time gets no grace",
            {true, std::nullopt, true},
            RefreshDecision::revoke_family},
           {"revocation in the future gets no grace", {true, now + 5s, true}, RefreshDecision::revoke_family},
           {"ended session refuses an unused token", {false, std::nullopt, false}, RefreshDecision::refuse},
           {"ended session refuses a reused token", {true, now - 1s, false}, RefreshDecision::refuse},
       }) {
    EXPECT_EQ(decide_refresh(c.token, now, 10s), c.decision) << c.name;
  }
}

}  // namespace
}  // namespace reelmark::backend::auth
