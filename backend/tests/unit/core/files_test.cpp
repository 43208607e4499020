/*
 * Exercises file handling on real files: replacing a file in one step, creating a secret once, and
 * a log that rotates by size. The tests work in temporary directories that are deleted at the end
 * of their scope, and look at what is left on disk as well as at return values. The rotation cases
 * share one table: a log is opened with its limits, fed the writes in order, and its files are
 * read back newest first.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/atomic_file.hpp"
#include "files/rotating_log.hpp"
#include "tokens/secret.hpp"

namespace reelmark::backend {
namespace {

namespace fs = std::filesystem;

// Owns a fresh directory and everything in it. Declare it before whatever keeps files open inside:
// locals are destroyed in reverse order, so the directory then goes last.
class TemporaryDir {
 public:
  TemporaryDir() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and path_ is set only
    // after the call, when the string holds the real name.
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
  // st_mode also holds the file type, so a regular file with mode 0600 reads as 0100600 until the
  // mask removes it.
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

  // An existing file with only nine characters before the line break is refused with an exception,
  // not used as a secret.
  std::ofstream(dir.path() / "short") << "too-short\n";
  EXPECT_THROW((void)tokens::load_or_create_secret(dir.path() / "short"), std::runtime_error);
}

// The log's files, newest first: path, path.1, path.2 … up to the first one missing.
std::vector<std::string> log_files(const fs::path& path) {
  std::vector<std::string> contents;
  // The loop has no upper bound and ends at the first name that cannot be read, so one rotated
  // file too many shows up in the comparison, but a file beyond a gap does not.
  for (int n = 0;; ++n) {
    auto file = path;
    if (n > 0) file += "." + std::to_string(n);
    auto text = files::read_whole(file);
    if (!text) return contents;
    contents.push_back(std::move(*text));
  }
}

TEST(RotatingLog, RotatesAtALineEndOnceTheCapIsReachedAndDropsTheOldest) {
  struct Case {
    std::string what;
    files::LogLimits limits;
    std::vector<std::string> writes;
    std::vector<std::string> files;  // newest first
  };
  // The limits are the size cap in bytes and the number of older files kept beside the current
  // one. With a cap of 4, aa and bb with their line ends make 6 bytes, so cc starts a new file;
  // the 12 x have no line end and are cut after 8, leaving 4.
  for (const auto& c : std::vector<Case>{
           {"below the cap", {16, 2}, {"aaaa\n", "bbbb\n"}, {"aaaa\nbbbb\n"}},
           {"a full file rotates before the next line",
            {10, 2},
            {"aaaa\n", "bbbb\n", "cccc\n"},
            {"cccc\n", "aaaa\nbbbb\n"}},
           {"the line across the cap stays whole",
            {8, 2},
            {"aaaa\nbbbbbb\n", "c\n"},
            {"c\n", "aaaa\nbbbbbb\n"}},
           {"a line written in pieces stays whole", {4, 2}, {"aa", "aa", "aa\n", "b\n"}, {"b\n", "aaaaaa\n"}},
           {"one write may fill several files",
            {4, 3},
            {"aa\nbb\ncc\ndd\nee\n"},
            {"ee\n", "cc\ndd\n", "aa\nbb\n"}},
           {"only the kept files stay", {2, 2}, {"1\n", "2\n", "3\n", "4\n"}, {"4\n", "3\n", "2\n"}},
           {"a line that never ends is cut at twice the cap",
            {4, 2},
            {std::string(12, 'x')},
            {"xxxx", "xxxxxxxx"}},
       }) {
    const TemporaryDir dir;
    const auto path = dir.path() / "server.log";
    auto log = files::RotatingLog::open(path, c.limits);
    ASSERT_TRUE(log) << c.what << ": " << log.error();
    for (const auto& text : c.writes) ASSERT_TRUE(log->append(text)) << c.what;
    EXPECT_EQ(log_files(path), c.files) << c.what;
    EXPECT_FALSE(fs::exists(path.string() + ".next")) << c.what;
  }
}

TEST(RotatingLog, ANewRunContinuesASmallLogAndRotatesAFullOne) {
  const TemporaryDir dir;
  const auto path = dir.path() / "server.log";
  // These 18 bytes are under the cap of 20; finishing the line brings the file to 24, so the
  // second run's line goes into a new file.
  std::ofstream(path) << "first run, cut off";
  {
    // Below the cap: the new run appends, and the cut line ends before the file may rotate.
    auto log = files::RotatingLog::open(path, {20, 2});
    ASSERT_TRUE(log) << log.error();
    ASSERT_TRUE(log->append(" here\nsecond run\n"));
    EXPECT_EQ(log_files(path), (std::vector<std::string>{"second run\n", "first run, cut off here\n"}));
  }
  std::ofstream(path, std::ios::app) << "more of the second run\n";
  auto log = files::RotatingLog::open(path, {20, 2});
  ASSERT_TRUE(log) << log.error();
  ASSERT_TRUE(log->append("third run\n"));
  EXPECT_EQ(log_files(path), (std::vector<std::string>{"third run\n", "second run\nmore of the second run\n",
                                                       "first run, cut off here\n"}));
  EXPECT_EQ(mode_of(path), 0600u);
}

TEST(RotatingLog, RefusesLimitsItCannotKeepAndNamesTheFileItCannotOpen) {
  const TemporaryDir dir;
  // Either limit at zero is refused, the size cap as well as the number of older files.
  EXPECT_FALSE(files::RotatingLog::open(dir.path() / "server.log", {0, 2}));
  EXPECT_FALSE(files::RotatingLog::open(dir.path() / "server.log", {10, 0}));
  const auto missing = files::RotatingLog::open(dir.path() / "missing" / "server.log", {10, 2});
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("missing/server.log"), std::string::npos) << missing.error();
  EXPECT_NE(missing.error().find("No such file or directory"), std::string::npos) << missing.error();
}

}  // namespace
}  // namespace reelmark::backend
