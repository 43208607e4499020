/*
 * Runs the versioned file store against a real directory under the system's temporary folder. A
 * write hands back a version id, and reading or removing takes the bucket together with that id,
 * so two writes to one bucket stay separate. The fixture gives each test its own root and deletes
 * it afterwards. A last test fixes which strings may serve as version ids.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/object_files.hpp"

namespace reelmark::backend::storage {
namespace {

namespace fs = std::filesystem;

class ObjectFilesTest : public ::testing::Test {
 protected:
  // Only the path is built here, not the directory, so the store has to cope with a root that does
  // not exist yet.
  void SetUp() override { root_ = fs::temp_directory_path() / ("reelmark-object-files-" + new_version_id()); }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(ObjectFilesTest, VersionsAreWrittenWholeAndReadBack) {
  const ObjectFiles files(root_);
  const auto first = files.write("b", "one");
  const auto second = files.write("b", "two");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(files.read("b", *first).value(), "one");
  EXPECT_EQ(files.read("b", *second).value(), "two");
  files.remove("b", *first);
  EXPECT_FALSE(files.read("b", *first).has_value());
}

TEST_F(ObjectFilesTest, SweepRemovesOnlyOldFilesNoRowNames) {
  const ObjectFiles files(root_);
  const auto live = files.write("b", "named").value();
  const auto orphan = files.write("b", "unnamed").value();
  const std::set<std::pair<std::string, std::string>> named = {{"b", live}};
  files.sweep(named, std::chrono::seconds(600));
  EXPECT_TRUE(files.read("b", orphan).has_value()) << "a young file may still be committing";
  // With a minimum age of zero the file just written is old enough, so only the named set still
  // protects anything.
  files.sweep(named, std::chrono::seconds(0));
  EXPECT_FALSE(files.read("b", orphan).has_value());
  EXPECT_EQ(files.read("b", live).value(), "named");
}

TEST(VersionId, OnlyThirtyTwoLowerCaseHexDigitsNameAFile) {
  EXPECT_TRUE(is_version_id(new_version_id()));
  // The cases are 31 digits, 33 digits and upper case; the two with path characters are exactly 32
  // long, so they must fail on their characters and not on their length.
  for (const char* text : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                           "0123456789ABCDEF0123456789abcdef", "../../../../etc/passwd0123456789",
                           "0123456789abcdef/123456789abcdef"}) {
    EXPECT_FALSE(is_version_id(text)) << text;
  }
}

}  // namespace
}  // namespace reelmark::backend::storage
