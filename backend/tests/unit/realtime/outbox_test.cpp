/*
 * Checks the limits of the outgoing frame queue: push returns false once a frame would exceed the
 * frame count or byte total, and pop frees room.
 */
#include "realtime/outbox.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

Frame frame_of(std::size_t bytes) { return {std::make_shared<const std::string>(bytes, 'x'), false}; }

TEST(Outbox, RefusesAFrameThatWouldPassTheCountLimit) {
  Outbox outbox({.frames = 3, .bytes = 1000});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(outbox.push(frame_of(10)));
  EXPECT_FALSE(outbox.push(frame_of(10)));
  EXPECT_EQ(outbox.size(), 3U);
  outbox.pop();
  EXPECT_TRUE(outbox.push(frame_of(10)));  // room again once one is written
}

TEST(Outbox, RefusesAFrameThatWouldPassTheByteLimit) {
  Outbox outbox({.frames = 100, .bytes = 100});
  EXPECT_TRUE(outbox.push(frame_of(60)));
  // 60 + 60 is over 100, and a refused frame adds nothing to the total, so the next 40 still fit
  // and reach the limit exactly.
  EXPECT_FALSE(outbox.push(frame_of(60)));
  EXPECT_TRUE(outbox.push(frame_of(40)));
  EXPECT_EQ(outbox.bytes(), 100U);
  outbox.pop();
  EXPECT_EQ(outbox.bytes(), 40U);
  outbox.clear();
  EXPECT_TRUE(outbox.empty());
  EXPECT_EQ(outbox.bytes(), 0U);
}

TEST(Outbox, TakesOneOversizedFrameWhenEmptySoItIsNotRefusedForEver) {
  Outbox outbox({.frames = 10, .bytes = 100});
  // 500 bytes pass the limit of 100 but the queue is empty. With it queued, even one byte more is
  // refused.
  EXPECT_TRUE(outbox.push(frame_of(500)));
  EXPECT_FALSE(outbox.push(frame_of(1)));
}

}  // namespace
}  // namespace reelmark::backend::realtime
