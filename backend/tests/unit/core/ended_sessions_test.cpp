/*
 * Follows ended sessions from being added, through lookup by id, to being dropped once their end
 * lies before a given time.
 */
#include "tokens/ended_sessions.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::tokens {
namespace {

using namespace std::chrono_literals;
const EndedSessions::Clock::time_point start{std::chrono::seconds(1'800'000'000)};

TEST(EndedSessions, AnEndedSessionIsKnownUntilItIsForgotten) {
  EndedSessions ended;
  ended.add("s1", start);
  ended.add("s2", start + 10s);
  EXPECT_TRUE(ended.contains("s1"));
  EXPECT_TRUE(ended.contains("s2"));
  EXPECT_FALSE(ended.contains("s3"));
  EXPECT_FALSE(ended.contains(""));

  ended.forget_before(start + 5s);
  EXPECT_FALSE(ended.contains("s1"));
  EXPECT_TRUE(ended.contains("s2"));
  EXPECT_EQ(ended.size(), 1u);
}

TEST(EndedSessions, ASessionReportedTwiceIsKeptByItsLaterEnd) {
  // Both orders are tried because plain overwriting would pass the first: with the later end
  // reported first, it would leave start as the end, and the cut at start + 10s would drop the
  // session.
  for (const auto& [first, second] : {std::pair{start, start + 20s}, std::pair{start + 20s, start}}) {
    EndedSessions ended;
    ended.add("s1", first);
    ended.add("s1", second);
    ended.forget_before(start + 10s);
    EXPECT_TRUE(ended.contains("s1"));
    ended.forget_before(start + 21s);
    EXPECT_FALSE(ended.contains("s1"));
  }
}

}  // namespace
}  // namespace reelmark::backend::tokens
