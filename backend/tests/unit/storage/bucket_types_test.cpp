/*
 * Checks which content types a bucket accepts, with a list of allowed types and without one.
 */
#include <gtest/gtest.h>

#include "storage/object_rows.hpp"

namespace reelmark::backend::storage {
namespace {

TEST(BucketTypes, MatchWholeTypesAndWildcards) {
  Bucket listed;
  listed.allowed_types = {"image/png", "video/*"};
  const Bucket open;
  struct Case {
    const Bucket& bucket;
    const char* type;
    bool allowed;
  };
  // image/png+xml shows that a listed type must match to its end, and videos/x that the wildcard's
  // slash counts. An empty type fails against a list.
  for (const auto& c : std::initializer_list<Case>{
           {listed, "image/png", true},
           {listed, "video/webm", true},
           {listed, "image/jpeg", false},
           {listed, "image/png+xml", false},
           {listed, "videos/x", false},
           {listed, "", false},
           {open, "application/x-anything", true},
       }) {
    EXPECT_EQ(allows_type(c.bucket, c.type), c.allowed) << c.type;
  }
}

}  // namespace
}  // namespace reelmark::backend::storage
