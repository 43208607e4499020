/*
 * Checks which combinations of level and target pass the log filter, first with the shell's own
 * configuration and then with a small table made to overlap.
 */
#include "plugins/log/level_filter.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace reelmark::shell::log {
namespace {

TEST(LevelFilter, LibrariesLogWarningsOnlyAndEverythingElseFromInfo) {
  // The filter takes only the levels from this configuration, so the directory plays no part.
  const auto config = shell_log_config("/unused");
  const LevelFilter filter(config.max_level, config.module_levels);
  struct Case {
    Level level;
    std::string_view target;
    bool passes;
  };
  // An entry also covers the modules beneath it: gtk::gdk::x11 is held to the warning limit of
  // gtk. Targets without an entry, the empty one included, pass from Info upwards.
  for (const auto& c : std::initializer_list<Case>{
           {Level::Info, "app_lib", true},
           {Level::Warn, "app_lib", true},
           {Level::Error, "app_lib", true},
           {Level::Debug, "app_lib", false},
           {Level::Trace, "app_lib::snap_layout::imp", false},
           {Level::Info, "app_lib::snap_layout::imp", true},
           {Level::Info, "webview:http://localhost:17421/app.js", true},
           {Level::Info, "gtk", false},
           {Level::Warn, "gtk", true},
           {Level::Error, "gtk", true},
           {Level::Info, "gtk::gdk", false},
           {Level::Warn, "gtk::gdk::x11", true},
           {Level::Info, "webkit", false},
           {Level::Info, "beast::http::parser", false},
           {Level::Warn, "soup", true},
           {Level::Info, "tracing::span", false},
           // Only whole module-path segments match: these are not beneath a library root.
           {Level::Info, "gtkmm", true},
           {Level::Info, "soupy::client", true},
           {Level::Info, "", true},
       }) {
    EXPECT_EQ(filter.passes(c.level, c.target), c.passes)
        << c.target << " at level " << static_cast<int>(c.level);
  }
}

TEST(LevelFilter, TheMostSpecificEntryWins) {
  // net::http::client lies beneath both entries and takes the longer one, net::http. net::dns
  // matches net alone, and app matches neither, so it gets the default.
  const LevelFilter filter(Level::Warn, {{"net", Level::Error}, {"net::http", Level::Debug}});
  EXPECT_EQ(filter.level_for("net::http::client"), Level::Debug);
  EXPECT_EQ(filter.level_for("net::dns"), Level::Error);
  EXPECT_EQ(filter.level_for("app"), Level::Warn);
}

}  // namespace
}  // namespace reelmark::shell::log
