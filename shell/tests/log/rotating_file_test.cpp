/*
 * Tests RotatingFile with real files in a temporary directory. The fixture gives it a clock that
 * reads now_, so a test chooses the time in a rotated name by moving that field, and a callback
 * that collects reported problems in problems_. The tests write lines and then compare file names
 * and contents. A write that would pass the size limit first moves the current file aside, and
 * rotated files beyond the kept number are deleted, which also happens on opening.
 */
#include "plugins/log/rotating_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <set>

#include "support/temp_dir.hpp"

namespace reelmark::shell::log {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::system_clock;
using namespace std::chrono_literals;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// 2026-02-03 04:05:06 UTC.
const system_clock::time_point kStart = sys_days{std::chrono::year{2026} / 2 / 3} + 4h + 5min + 6s;

// The clock and the callback hold a pointer to the fixture, so an opened file must not outlive it;
// in the tests it is a local of the test body. Each test gets a new fixture, with an empty
// directory and the clock back at kStart.
class RotatingFileTest : public ::testing::Test {
 protected:
  RotatingFile open(std::uintmax_t max_size, std::size_t kept = 3) {
    auto file = RotatingFile::open({dir_.path(), "reelmark", max_size, kept, [this] { return now_; }},
                                   [this](const std::string& problem) { problems_.insert(problem); });
    EXPECT_TRUE(file.has_value()) << file.error();
    return std::move(*file);
  }

  // Names of the files in the directory, sorted.
  std::set<std::string> files() const {
    // A directory is listed in no particular order, so the names go into a set before they are
    // compared.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Uses the naming function under test; RotatedName below checks that function against literal
  // names.
  std::string rotated(system_clock::time_point when) const {
    return RotatingFile::rotated_name("reelmark", when);
  }

  TempDir dir_;
  system_clock::time_point now_ = kStart;
  std::set<std::string> problems_;
};

TEST(RotatedName, IsTheZeroPaddedUtcTimeOfTheRotation) {
  struct Case {
    system_clock::time_point when;
    std::string_view name;
  };
  // Fractions of a second are cut off, not rounded: 23:59:59.999 on the last day of 1999 stays in
  // that year.
  for (const auto& c : std::initializer_list<Case>{
           {kStart, "reelmark_2026-02-03_04-05-06.log"},
           {sys_days{std::chrono::year{1999} / 12 / 31} + 23h + 59min + 59s + 999ms,
            "reelmark_1999-12-31_23-59-59.log"},
           {sys_days{std::chrono::year{2030} / 1 / 1}, "reelmark_2030-01-01_00-00-00.log"},
       }) {
    EXPECT_EQ(RotatingFile::rotated_name("reelmark", c.when), c.name);
  }
}

TEST_F(RotatingFileTest, ALineThatWouldCrossTheLimitGoesToAFreshFile) {
  auto file = open(100);
  ASSERT_TRUE(file.write(std::string(90, 'a')));
  ASSERT_TRUE(file.write(std::string(10, 'b')));  // exactly at the limit: no rotation
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log"}));
  EXPECT_EQ(file.size(), 100u);

  ASSERT_TRUE(file.write("c"));  // one byte past the limit
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log", rotated(kStart)}));
  EXPECT_EQ(read_file(dir_.path() / rotated(kStart)), std::string(90, 'a') + std::string(10, 'b'));
  EXPECT_EQ(read_file(dir_.path() / "reelmark.log"), "c");
  EXPECT_EQ(file.size(), 1u);
}

TEST_F(RotatingFileTest, AFullFileFoundAtOpenIsRotatedBeforeTheFirstLine) {
  // Already at the limit of 100 bytes. A running file may stay exactly full until the next line,
  // but opening one rotates it at once, so the size is 0 before anything is written.
  write_file(dir_.path() / "reelmark.log", std::string(100, 'x'));
  auto file = open(100);
  EXPECT_EQ(file.size(), 0u);
  EXPECT_EQ(read_file(dir_.path() / rotated(kStart)), std::string(100, 'x'));
  ASSERT_TRUE(file.write("first"));
  EXPECT_EQ(read_file(dir_.path() / "reelmark.log"), "first");
}

TEST_F(RotatingFileTest, AnExistingFileBelowTheLimitIsAppendedTo) {
  write_file(dir_.path() / "reelmark.log", "old\n");
  auto file = open(100);
  // The 4 bytes already in the file count towards the limit.
  EXPECT_EQ(file.size(), 4u);
  ASSERT_TRUE(file.write("new\n"));
  EXPECT_EQ(read_file(dir_.path() / "reelmark.log"), "old\nnew\n");
}

TEST_F(RotatingFileTest, ManyRotationsKeepTheThreeNewestRotatedFiles) {
  auto file = open(10);
  // Each line fills the file, so the write at kStart + i seconds moves out the line before it. The
  // file stamped kStart + 6 s therefore holds the fives, and the sixes are still in the current
  // file.
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(file.write(std::string(10, static_cast<char>('0' + i))));
    now_ += 1s;
  }
  // Six rotations happened, at kStart+1s … kStart+6s; the three newest remain.
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log", rotated(kStart + 4s), rotated(kStart + 5s),
                                            rotated(kStart + 6s)}));
  EXPECT_EQ(read_file(dir_.path() / rotated(kStart + 6s)), std::string(10, '5'));
  EXPECT_EQ(read_file(dir_.path() / "reelmark.log"), std::string(10, '6'));
}

TEST_F(RotatingFileTest, RotationsWithinOneSecondKeepEveryEarlierFileAsBak) {
  auto file = open(4);
  // The clock stands still, so the rotations want the same name. The second write moves aaaa
  // there. The third renames that file to .bak and puts bbbb in its place. The fourth finds .bak
  // taken, renames bbbb to .2.bak and leaves cccc under the plain name.
  for (std::string_view line : {"aaaa", "bbbb", "cccc", "dddd"}) {
    ASSERT_TRUE(file.write(line));
  }
  const std::string name = rotated(kStart);
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log", name, name + ".bak", name + ".2.bak"}));
  EXPECT_EQ(read_file(dir_.path() / (name + ".bak")), "aaaa");
  EXPECT_EQ(read_file(dir_.path() / (name + ".2.bak")), "bbbb");
  EXPECT_EQ(read_file(dir_.path() / name), "cccc");
  EXPECT_EQ(read_file(dir_.path() / "reelmark.log"), "dddd");
}

TEST_F(RotatingFileTest, RotatedFilesAreRecognisedByNameAndBakFilesAreNeverDeleted) {
  for (std::string_view name :
       {"reelmark_2020-01-01_00-00-00.log", "reelmark_2021-01-01_00-00-00.log",
        "reelmark_2022-01-01_00-00-00.log", "reelmark_2023-01-01_00-00-00.log", "reelmark_a.log",
        // Not rotated files: no text after the underscore, not the base name, not ".log".
        "reelmark_.log", "reelmarkX_2019.log", "other_2019.log", "reelmark_2019.log.bak",
        "reelmark_2019.txt"}) {
    write_file(dir_.path() / name, "x");
  }
  // Opening alone deletes the surplus. Five names count as rotated files and three are kept, so
  // those of 2020 and 2021 go; any text after the underscore is enough, as reelmark_a.log shows.
  auto file = open(100);
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log", "reelmark_2022-01-01_00-00-00.log",
                                            "reelmark_2023-01-01_00-00-00.log", "reelmark_a.log",
                                            "reelmark_.log", "reelmarkX_2019.log", "other_2019.log",
                                            "reelmark_2019.log.bak", "reelmark_2019.txt"}));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(RotatingFileTest, ALineLongerThanTheLimitNeverRotatesAnEmptyFile) {
  // With one rotated file kept, this one would be deleted by the first rotation, so its survival
  // shows that none took place.
  write_file(dir_.path() / rotated(kStart - 1h), "older");
  auto file = open(10, 1);
  // 25 bytes exceed the limit of 10, but moving an empty file aside would gain no room, so the
  // line is written whole.
  ASSERT_TRUE(file.write(std::string(25, 'z')));
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log", rotated(kStart - 1h)}));
  EXPECT_EQ(file.size(), 25u);
  now_ += 1s;
  // Now the file has content and is rotated, and the older file is deleted to keep one.
  ASSERT_TRUE(file.write("next"));
  EXPECT_EQ(files(), (std::set<std::string>{"reelmark.log", rotated(kStart + 1s)}));
  EXPECT_EQ(read_file(dir_.path() / rotated(kStart + 1s)), std::string(25, 'z'));
}

TEST_F(RotatingFileTest, CreatesMissingParentDirectories) {
  const fs::path nested = dir_.path() / "a" / "b" / "logs";
  auto file =
      RotatingFile::open({nested, "reelmark", 100, 3, [this] { return now_; }}, [](const std::string&) {});
  ASSERT_TRUE(file.has_value()) << file.error();
  EXPECT_TRUE(fs::is_regular_file(nested / "reelmark.log"));
  // Log lines must not be readable by other users, so no permission bit of the group or of others
  // may be set.
  const auto others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(nested / "reelmark.log").permissions() & others, fs::perms::none);
}

TEST_F(RotatingFileTest, ADirectoryThatCannotBeCreatedIsAnError) {
  // The parent is a regular file, so no directory can be made beneath it.
  write_file(dir_.path() / "plain-file", "x");
  auto file =
      RotatingFile::open({dir_.path() / "plain-file" / "logs", "reelmark", 100, 3, [this] { return now_; }},
                         [](const std::string&) {});
  ASSERT_FALSE(file.has_value());
  EXPECT_NE(file.error().find("cannot create the log directory"), std::string::npos) << file.error();
  EXPECT_NE(file.error().find("plain-file"), std::string::npos) << file.error();
}

TEST_F(RotatingFileTest, AFailedRotationReportsTheReasonAndLaterLinesRecover) {
  auto file = open(10);
  // Fills the file to its limit, so the next write has to rotate and runs into the missing
  // directory.
  ASSERT_TRUE(file.write(std::string(10, 'a')));
  fs::remove_all(dir_.path());
  const auto failed = file.write("lost");
  ASSERT_FALSE(failed.has_value());
  EXPECT_NE(failed.error().find("cannot list the log directory"), std::string::npos) << failed.error();

  fs::create_directories(dir_.path());
  // The same object works again once the directory is back. The refused line is not written later:
  // the file holds this one alone.
  ASSERT_TRUE(file.write("kept"));
  EXPECT_EQ(read_file(dir_.path() / "reelmark.log"), "kept");
}

}  // namespace
}  // namespace reelmark::shell::log
