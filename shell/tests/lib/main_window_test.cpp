/*
 * Checks that main_window_record takes the first window record of the configuration, points it at
 * the localhost origin and removes its frame, and that it panics when there are no records.
 */
#include "lib/main_window.hpp"

#include <gtest/gtest.h>

#include "platform/panic.hpp"

namespace reelmark::shell {
namespace {

TEST(MainWindow, FirstRecordPointsAtTheLocalhostOriginWithoutAFrame) {
  context::ShellConfig config;
  context::WindowRecord shipped;
  shipped.create = false;
  shipped.width = 1280;
  shipped.height = 800;
  shipped.min_width = 900;
  shipped.min_height = 600;
  shipped.visible = false;
  shipped.title = "Reelmark";
  // Has a different label and default sizes, so picking the wrong record would fail the comparison
  // at the end.
  context::WindowRecord second;
  second.label = "second";
  config.app.window_records = {shipped, second};

  const context::WindowRecord record = main_window_record(config);
  const auto* origin = std::get_if<context::ExternalUrl>(&record.url);
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->url.scheme(), "http");
  EXPECT_EQ(origin->url.host(), "localhost");
  EXPECT_EQ(origin->url.port(), std::optional<std::uint16_t>(17421));
  EXPECT_EQ(origin->url.path(), "/");
  EXPECT_FALSE(record.decorations);

  // Putting the two changed members back lets one comparison cover all the others, including
  // create, which must stay false.
  context::WindowRecord unchanged = record;
  unchanged.url = shipped.url;
  unchanged.decorations = shipped.decorations;
  EXPECT_EQ(unchanged, shipped) << "every other member stays as shipped";
}

TEST(MainWindow, MissingWindowRecordIsFatal) {
  try {
    (void)main_window_record(context::ShellConfig{});
    FAIL() << "expected a panic";
  } catch (const platform::Panic& panic) {
    EXPECT_NE(std::string(panic.what()).find("main window's configuration is missing"), std::string::npos);
  }
}

}  // namespace
}  // namespace reelmark::shell
