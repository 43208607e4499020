/*
 * Checks how a Range header is turned into byte positions for a body of known size. The result has
 * two layers: an empty outer value means the range is refused, and an empty inner value means the
 * whole body is sent.
 */
#include <gtest/gtest.h>

#include "storage/object_answer.hpp"

namespace reelmark::backend::storage {
namespace {

TEST(ByteRange, ReadsOneRangeOfTheBody) {
  struct Case {
    const char* header;
    std::size_t first;
    std::size_t last;
  };
  // The body has 100 bytes and both ends are inclusive. "bytes=-5" counts from the end, 100 - 5 =
  // 95, up to 99; an end of 500 is cut to 99, and a suffix of 500 starts at 0.
  for (const auto& c : std::initializer_list<Case>{{"bytes=0-9", 0, 9},
                                                   {"bytes=10-", 10, 99},
                                                   {"bytes=-5", 95, 99},
                                                   {"bytes=90-500", 90, 99},
                                                   {"bytes=-500", 0, 99}}) {
    const auto range = requested_range(c.header, 100);
    ASSERT_TRUE(range.has_value() && range->has_value()) << c.header;
    EXPECT_EQ((*range)->first, c.first) << c.header;
    EXPECT_EQ((*range)->last, c.last) << c.header;
  }
}

TEST(ByteRange, SendsTheWholeBodyOrRefuses) {
  for (const auto* whole : {"", "items=0-1", "bytes=0-1,5-6"}) {
    const auto range = requested_range(whole, 100);
    ASSERT_TRUE(range.has_value()) << whole;
    EXPECT_FALSE(range->has_value()) << whole;
  }
  // Position 100 is one past the last byte, and "-0" asks for no bytes at all.
  for (const auto* refused : {"bytes=100-", "bytes=5-2", "bytes=-0", "bytes=x-1", "bytes=7"}) {
    EXPECT_FALSE(requested_range(refused, 100).has_value()) << refused;
  }
}

}  // namespace
}  // namespace reelmark::backend::storage
