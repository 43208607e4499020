#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "files/atomic_file.hpp"
#include "tokens/secret.hpp"

namespace reelmark::backend {
namespace {

namespace fs = std::filesystem;

class TemporaryDir {
 public:
  TemporaryDir() {
    std::string dir = (fs::temp_directory_path() / "reelmark-files-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error("cannot create " + dir);
    path_ = dir;
  }
  ~TemporaryDir() { fs::remove_all(path_); }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

mode_t mode_of(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(WriteAtomically, ReplacesTheWholeFileWithTheModeAskedFor) {
  const TemporaryDir dir;
  const auto file = dir.path() / "keys.json";
  ASSERT_TRUE(files::write_atomically(file, "first version, longer than the second", 0644));
  EXPECT_EQ(mode_of(file), 0644u);
  ASSERT_TRUE(files::write_atomically(file, "second", 0600));
  EXPECT_EQ(files::read_whole(file), "second");
  EXPECT_EQ(mode_of(file), 0600u);
  // Only the file itself is left: the temporary was renamed, not copied.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteAtomically, ReportsWhereAndWhyItFailed) {
  const TemporaryDir dir;
  const auto written = files::write_atomically(dir.path() / "missing" / "keys.json", "x", 0600);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("missing/keys.json"), std::string::npos) << written.error();
  EXPECT_NE(written.error().find("No such file or directory"), std::string::npos) << written.error();
  EXPECT_FALSE(files::read_whole(dir.path() / "absent"));
}

TEST(Secret, IsCreatedOnceWithTheOwnerOnlyAndThenReused) {
  const TemporaryDir dir;
  const auto file = dir.path() / "jwt_secret";
  const auto created = tokens::load_or_create_secret(file);
  EXPECT_EQ(created.size(), 64u);
  EXPECT_EQ(created.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(tokens::load_or_create_secret(file), created);
  EXPECT_NE(tokens::load_or_create_secret(dir.path() / "other"), created);

  std::ofstream(dir.path() / "short") << "too-short\n";
  EXPECT_THROW((void)tokens::load_or_create_secret(dir.path() / "short"), std::runtime_error);
}

}  // namespace
}  // namespace reelmark::backend
