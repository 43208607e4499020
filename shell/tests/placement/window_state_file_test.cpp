/*
 * Runs WindowStateFile against real files in temporary folders. load fills the records in memory
 * and returns a message only on failure, put changes a record in memory, and save writes the set
 * only while a put is waiting. The tests lean on that order to show when the disk must stay
 * untouched. The last test needs no file: it checks how updated_record merges a window's present
 * geometry into its earlier record, and what restore_position then returns.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "plugins/window_state/window_state_file.hpp"
#include "support/temp_dir.hpp"

namespace reelmark::shell::plugins::window_state {
namespace {

using shell::testing::read_file;
using shell::testing::TempDir;
using shell::testing::write_file;

// Shared by all the tests. The first one spells out this record as the file's exact text, so the
// two must change together.
const WindowStateRecord normal{.width = 1024,
                               .height = 700,
                               .x = -10,
                               .y = 20,
                               .prev_x = -10,
                               .prev_y = 20,
                               .maximized = false,
                               .visible = true,
                               .decorated = false,
                               .fullscreen = false};

TEST(WindowStateFile, WritesEveryMemberInItsOrderAndReadsItBack) {
  TempDir dir;
  // Neither folder exists yet, so save has to create both levels.
  const auto path = dir.path() / "config" / "app" / std::string(kStateFileName);
  WindowStateFile file(path);
  EXPECT_EQ(file.load(), std::nullopt) << "a missing file is empty";
  file.put("main", normal);
  ASSERT_TRUE(file.save());
  EXPECT_EQ(read_file(path), R"({"main":{"width":1024,"height":700,"x":-10,"y":20,"prev_x":-10,"prev_y":20,)"
                             R"("maximized":false,"visible":true,"decorated":false,"fullscreen":false}})");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: the owner may write, everyone
  // may read.
  EXPECT_EQ(info.st_mode & 0777, 0644u);

  // A second object on the same path, so that what it finds comes from the disk and not from the
  // first object's memory.
  WindowStateFile again(path);
  EXPECT_EQ(again.load(), std::nullopt);
  ASSERT_NE(again.find("main"), nullptr);
  EXPECT_EQ(*again.find("main"), normal);
  EXPECT_EQ(again.find("other"), nullptr);
}

TEST(WindowStateFile, KeepsOtherWindowsRecordsAndOnlyWritesChanges) {
  TempDir dir;
  const auto path = dir.path() / std::string(kStateFileName);
  write_file(path, R"({"tool":{"width":300,"height":200,"x":5,"y":6}})");
  WindowStateFile file(path);
  ASSERT_EQ(file.load(), std::nullopt);
  ASSERT_NE(file.find("tool"), nullptr);
  EXPECT_EQ(file.find("tool")->prev_x, 5) << "a missing prev_x is the position";

  // Any write would replace this text, so its survival shows that save goes by waiting puts and
  // does not compare the disk with memory.
  write_file(path, "changed behind our back");
  ASSERT_TRUE(file.save());
  EXPECT_EQ(read_file(path), "changed behind our back") << "nothing was put: nothing written";

  // Now the full set in memory is written over the changed text. "tool" was loaded before that
  // change, so it survives and the file holds two records.
  file.put("main", normal);
  ASSERT_TRUE(file.save());
  const auto written = parse_window_states(read_file(path));
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written->size(), 2u);
  EXPECT_EQ(written->at("main"), normal);
}

TEST(WindowStateFile, ARefusedFileIsKeptUntilAWindowReportsItsGeometry) {
  // Cut-off JSON, plain text, a list in place of the outer object, and records with missing
  // members or a wrong type all count as refused.
  for (const char* content : {"{\"main\": [1, 2", "not json", "[1,2,3,4]", R"({"main":{"width":"wide"}})",
                              R"({"main":{"width":1.5,"height":2,"x":3,"y":4}})"}) {
    TempDir dir;
    const auto path = dir.path() / std::string(kStateFileName);
    write_file(path, content);
    WindowStateFile file(path);
    EXPECT_NE(file.load(), std::nullopt) << content;
    EXPECT_EQ(file.find("main"), nullptr) << content;
    // Refusal leaves no records but is no obstacle to saving: with nothing put, save succeeds and
    // keeps the user's text.
    ASSERT_TRUE(file.save());
    EXPECT_EQ(read_file(path), content) << "not replaced by the defaults";

    // One put is enough to make the next save replace the refused text for good.
    file.put("main", normal);
    ASSERT_TRUE(file.save());
    ASSERT_TRUE(parse_window_states(read_file(path))) << content;
  }
}

TEST(WindowStateFile, AFailedSaveIsReportedAndTriedAgainLater) {
  TempDir dir;
  // The configuration folder's place is taken by a file.
  write_file(dir.path() / "config", "a file");
  // Creating a folder where a regular file stands fails whatever the user's permissions, so the
  // test also holds when run as root.
  const auto path = dir.path() / "config" / std::string(kStateFileName);
  WindowStateFile file(path);
  file.put("main", normal);
  const auto saved = file.save();
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().find("cannot create"), std::string::npos) << saved.error();
  // The file in the way must not be removed or overwritten to make room.
  EXPECT_EQ(read_file(dir.path() / "config"), "a file");

  std::filesystem::remove(dir.path() / "config");
  // There is no second put: a failed save must leave the change waiting. Were it dropped, this
  // save would succeed without writing and the read below would find no records.
  ASSERT_TRUE(file.save()) << "the record is still waiting to be written";
  EXPECT_TRUE(parse_window_states(read_file(path)));
}

TEST(WindowStateRecord, MaximisedWindowsKeepTheGeometryTheyReturnTo) {
  const WindowSnapshot moved{.x = 300,
                             .y = 200,
                             .width = 1100,
                             .height = 720,
                             .maximized = false,
                             .visible = true,
                             .decorated = false,
                             .fullscreen = false};
  // An ordinary window hands over everything: its size, its position, and that same position as
  // the place to return to.
  const WindowStateRecord placed = updated_record(&normal, moved);
  EXPECT_EQ(placed, (WindowStateRecord{1100, 720, 300, 200, 300, 200, false, true, false, false}));
  EXPECT_EQ(restore_position(placed), std::make_pair(300, 200));

  // Maximised on the second monitor: the place is the monitor's, the size and return place stay.
  const WindowSnapshot maximised{.x = 1920,
                                 .y = 0,
                                 .width = 1920,
                                 .height = 1080,
                                 .maximized = true,
                                 .visible = true,
                                 .decorated = false,
                                 .fullscreen = false};
  // x and y become 1920 and 0, while 1100 x 720 and the return place 300, 200 come from the
  // earlier record. Storing 1920 x 1080 would leave the window that large once it is no longer
  // maximised.
  const WindowStateRecord big = updated_record(&placed, maximised);
  EXPECT_EQ(big, (WindowStateRecord{1100, 720, 1920, 0, 300, 200, true, true, false, false}));
  // The return place is used here, not the record's own x and y.
  EXPECT_EQ(restore_position(big), std::make_pair(300, 200));

  const WindowSnapshot fullscreen{.x = 0,
                                  .y = 0,
                                  .width = 1920,
                                  .height = 1080,
                                  .maximized = false,
                                  .visible = true,
                                  .decorated = false,
                                  .fullscreen = true};
  // Fullscreen keeps the earlier size just as maximised does: 1100, not 1920.
  EXPECT_EQ(updated_record(&placed, fullscreen).width, 1100u);
  // Without an earlier record there is nothing to keep, so even a maximised window's size and
  // position are taken, the position also as the return place.
  EXPECT_EQ(updated_record(nullptr, maximised),
            (WindowStateRecord{1920, 1080, 1920, 0, 1920, 0, true, true, false, false}))
      << "first seen maximised: what it has now";
}

}  // namespace
}  // namespace reelmark::shell::plugins::window_state
