/*
 * Checks the rules that object names, bucket ids, folder prefixes and combined references must
 * pass before they are used as paths. The two problem functions answer with a text that is empty
 * when the input is fine, while the prefix and reference functions answer with a value or none.
 * Mostly these are tables of accepted and refused inputs.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "storage/object_path.hpp"

namespace reelmark::backend::storage {
namespace {

TEST(ObjectName, RefusesEmptyAbsoluteClimbingAndControlNames) {
  struct Case {
    // A std::string, because the case with a NUL inside is built with its explicit length of 8;
    // from a plain literal it would end at "nul", which is a valid name.
    std::string name;
    bool ok;
  };
  // 1024 characters pass and 1025 fail, which fixes the limit exactly. "dot.in.name/.hidden"
  // passes because dots are refused only when a whole segment is "." or "..".
  for (const auto& c : std::initializer_list<Case>{
           {"a.png", true},
           {"project/7/documents/d/uploads/1-x-name.pdf", true},
           {"with space/ünïcode.png", true},
           {"dot.in.name/.hidden", true},
           {"", false},
           {"/absolute.png", false},
           {"folder/", false},
           {"a//b.png", false},
           {"../up.png", false},
           {"a/../b.png", false},
           {"a/./b.png", false},
           {"..", false},
           {"a/..", false},
           {"back\\slash.png", false},
           {std::string("nul\0byte", 8), false},
           {"tab\there", false},
           {std::string(1024, 'x'), true},
           {std::string(1025, 'x'), false},
       }) {
    EXPECT_EQ(object_name_problem(c.name).empty(), c.ok) << c.name;
  }
}

TEST(BucketId, TakesLowerCaseWordsOnly) {
  // The 101 letters are all allowed characters, so that case can fail on length alone.
  for (const auto& [id, ok] :
       std::initializer_list<std::pair<std::string, bool>>{{"reelmark-assets", true},
                                                           {"a_b.c", true},
                                                           {"", false},
                                                           {"..", false},
                                                           {"Upper", false},
                                                           {"with/slash", false},
                                                           {std::string(101, 'a'), false}}) {
    EXPECT_EQ(bucket_id_problem(id).empty(), ok) << id;
  }
}

TEST(FolderPrefix, EndsInOneSlashAndFollowsTheNameRules) {
  // The empty prefix stays empty and does not become "/", which would make every name under it
  // absolute.
  EXPECT_EQ(folder_prefix("").value(), "");
  EXPECT_EQ(folder_prefix("a/b").value(), "a/b/");
  EXPECT_EQ(folder_prefix("a/b/").value(), "a/b/");
  // One trailing slash is tolerated, but in "a/b//" the second one leaves an empty segment.
  for (const auto* bad : {"/a", "a//b", "a/../b", "..", "a/b//"}) {
    EXPECT_FALSE(folder_prefix(bad).has_value()) << bad;
  }
}

TEST(ObjectRef, SplitsTheBucketFromTheName) {
  // The split is at the first slash, so the name keeps its own slashes.
  const auto ref = split_object_ref("avatars/u1/avatar.webp");
  ASSERT_TRUE(ref.has_value());
  EXPECT_EQ(ref->bucket, "avatars");
  EXPECT_EQ(ref->name, "u1/avatar.webp");
  // Refused in turn for having no slash, an empty name and an empty bucket.
  EXPECT_FALSE(split_object_ref("avatars").has_value());
  EXPECT_FALSE(split_object_ref("avatars/").has_value());
  EXPECT_FALSE(split_object_ref("/avatars/a.png").has_value());
}

}  // namespace
}  // namespace reelmark::backend::storage
