/*
 * Feeds an AttemptLimiter made-up time points, so its window is tested without waiting. Failures
 * are counted per address, block it once the limit is reached inside the window, and are forgotten
 * by clear.
 */
#include <gtest/gtest.h>

#include "auth/attempt_limiter.hpp"

namespace reelmark::backend::auth {
namespace {

using namespace std::chrono_literals;

TEST(AttemptLimiter, BlocksAnAddressAfterItsFailuresUntilTheWindowPasses) {
  AttemptLimiter limiter({3, 60s});
  const auto start = AttemptLimiter::Clock::now();
  for (int i = 0; i < 2; ++i) limiter.record_failure("ann@example.com", start + i * 1s);
  EXPECT_FALSE(limiter.blocked("ann@example.com", start + 2s)) << "two of three failures";
  limiter.record_failure("ann@example.com", start + 2s);
  EXPECT_TRUE(limiter.blocked("ann@example.com", start + 3s)) << "third failure blocks";
  EXPECT_FALSE(limiter.blocked("bob@example.com", start + 3s)) << "other addresses are untouched";
  EXPECT_TRUE(limiter.blocked("ann@example.com", start + 59s)) << "all three failures are inside the window";
  // The window's end is exclusive: the failure at 0 s is exactly 60 s old and drops out, leaving
  // those at 1 s and 2 s, two of three.
  EXPECT_FALSE(limiter.blocked("ann@example.com", start + 60s)) << "the oldest failure has left the window";
}

TEST(AttemptLimiter, ASuccessForgetsEarlierFailures) {
  AttemptLimiter limiter({2, 60s});
  const auto now = AttemptLimiter::Clock::now();
  limiter.record_failure("ann@example.com", now);
  // Without this call the next failure would be the second of two and block.
  limiter.clear("ann@example.com");
  limiter.record_failure("ann@example.com", now);
  EXPECT_FALSE(limiter.blocked("ann@example.com", now));
}

}  // namespace
}  // namespace reelmark::backend::auth
