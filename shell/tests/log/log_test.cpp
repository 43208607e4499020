/*
 * Tests the log from end to end: init sets it up in a temporary directory, lines are sent through
 * the level functions, spdlog and GLib, and the file is read back. The level functions take no
 * logger, so each test that writes lines calls init first with a directory of its own. The other
 * tests cover the log directory lookup, which reads environment variables that they set for the
 * whole process, and the helpers for lines sent by a page.
 */
#include "plugins/log/log.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <thread>

#include "support/temp_dir.hpp"

namespace reelmark::shell::log {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// 2026-03-04 05:06:07 UTC.
const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + 5h + 6min + 7s;

// A clock that stands still lets the tests write time stamps and rotated file names as literals.
LogConfig fixed_time_config(const fs::path& directory) {
  LogConfig config = shell_log_config(directory);
  config.clock = [] { return kNow; };
  return config;
}

TEST(ShellLog, AFreshInstallationCreatesTheDirectoryAndWritesLinesInTheLogFormat) {
  // Local time far from UTC: the stamps must not follow it.
  setenv("TZ", "Asia/Tokyo", 1);
  // Makes the C library take up the changed TZ; Tokyo is nine hours ahead, so a local stamp would
  // read 14:06:07.
  tzset();
  TempDir dir;
  // Neither of these two directories exists yet, so init has to create both.
  const fs::path logs = dir.path() / "app.reelmark.desktop" / "logs";
  ASSERT_TRUE(init(fixed_time_config(logs)));
  info("app_lib", "reelmark desktop {} starting: os={}", "0.2.7", "linux");
  // The line break is written as it is, so one record can span two lines of the file and the
  // second has no prefix.
  warn("app_lib::snap_layout::imp", "two\nlines");
  error("webview:http://localhost:17421/assets/app.js:10:2", "from the page");
  // The file is read while the log is still open, so each line must have reached it by the time
  // its call returned.
  EXPECT_EQ(read_file(logs / "reelmark.log"),
            "[2026-03-04][05:06:07][app_lib][INFO] reelmark desktop 0.2.7 starting: os=linux\n"
            "[2026-03-04][05:06:07][app_lib::snap_layout::imp][WARN] two\nlines\n"
            "[2026-03-04][05:06:07][webview:http://localhost:17421/assets/app.js:10:2][ERROR] "
            "from the page\n");
}

TEST(ShellLog, LevelsFollowTheTargetsModuleEntry) {
  TempDir dir;
  ASSERT_TRUE(init(fixed_time_config(dir.path())));
  debug("app_lib", "shell debug");
  trace("app_lib", "shell trace");
  info("gtk", "windowing info");
  warn("gtk", "windowing warning");
  info("webkit::network", "web view info");
  error("beast", "http error");
  // Without a location the target is plain `webview`, which has no library entry and so passes at
  // Info.
  info(page_target(std::nullopt), "page info");
  EXPECT_EQ(read_file(dir.path() / "reelmark.log"),
            "[2026-03-04][05:06:07][gtk][WARN] windowing warning\n"
            "[2026-03-04][05:06:07][beast][ERROR] http error\n"
            "[2026-03-04][05:06:07][webview][INFO] page info\n");
  // enabled answers by the same rule without writing a line.
  EXPECT_FALSE(enabled(Level::Debug, "app_lib"));
  EXPECT_TRUE(enabled(Level::Info, "app_lib"));
}

TEST(ShellLog, NothingReachesTheConsoleAndLibraryOutputLandsInTheFile) {
  TempDir dir;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Capturing starts before init, so output from the setup itself would be noticed too.
  ASSERT_TRUE(init(fixed_time_config(dir.path())));
  info("app_lib", "shell line");
  // spdlog's own call carries no target, and the line is filed under app_lib.
  spdlog::info("through spdlog");
  g_log("Gtk", G_LOG_LEVEL_WARNING, "gtk warning %d", 1);
  g_log("Gtk", G_LOG_LEVEL_MESSAGE, "gtk message");
  g_log("WebKit", G_LOG_LEVEL_CRITICAL, "webkit critical");
  g_log("GLib-GIO", G_LOG_LEVEL_MESSAGE, "gio message");
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");

  const std::string file = read_file(dir.path() / "reelmark.log");
  EXPECT_NE(file.find("[app_lib][INFO] shell line\n"), std::string::npos) << file;
  EXPECT_NE(file.find("[app_lib][INFO] through spdlog\n"), std::string::npos) << file;
  EXPECT_NE(file.find("[gtk][WARN] gtk warning 1\n"), std::string::npos) << file;
  // A GLib message counts as Info, which is below the limit for gtk. The one from GLib-GIO is kept
  // under the target glib, and a critical becomes an ERROR.
  EXPECT_EQ(file.find("gtk message"), std::string::npos) << file;
  EXPECT_NE(file.find("[webkit][ERROR] webkit critical\n"), std::string::npos) << file;
  EXPECT_NE(file.find("[glib][INFO] gio message\n"), std::string::npos) << file;
}

TEST(ShellLog, RotatesExactlyAtTwoMebibytes) {
  TempDir dir;
  // With its newline this is 49 bytes, so the prepared file holds 2,097,103 bytes.
  const std::string line = "[2026-03-04][05:06:07][app_lib][INFO] 0123456789\n";
  // The existing file leaves room for exactly one line.
  write_file(dir.path() / "reelmark.log", std::string(2'097'152 - line.size(), '.'));
  ASSERT_TRUE(init(fixed_time_config(dir.path())));
  // Brings the file to exactly 2,097,152 bytes, which is still allowed.
  info("app_lib", "0123456789");
  EXPECT_EQ(fs::file_size(dir.path() / "reelmark.log"), 2'097'152u);
  EXPECT_FALSE(fs::exists(dir.path() / "reelmark_2026-03-04_05-06-07.log"));

  // The same line would now pass the limit, so the full file is renamed with the clock's time and
  // this line starts a new one.
  info("app_lib", "0123456789");
  EXPECT_EQ(fs::file_size(dir.path() / "reelmark_2026-03-04_05-06-07.log"), 2'097'152u);
  EXPECT_EQ(read_file(dir.path() / "reelmark.log"), line);
}

TEST(ShellLog, ADirectoryThatCannotBeCreatedFailsInitialisation) {
  TempDir dir;
  // A regular file in place of the parent makes creation fail for any user, which missing
  // permissions would not do for root.
  write_file(dir.path() / "not-a-directory", "x");
  const auto result = init(shell_log_config(dir.path() / "not-a-directory" / "logs"));
  ASSERT_FALSE(result.has_value());
  EXPECT_NE(result.error().find("cannot create the log directory"), std::string::npos) << result.error();
}

TEST(ShellLog, ALineTheFileCannotTakeGoesToStandardErrorWithTheReason) {
  TempDir dir;
  LogConfig config = fixed_time_config(dir.path());
  // The first line takes 72 bytes with its prefix and newline. It is written because the file is
  // empty, but the next line must then rotate.
  config.max_file_size = 60;
  ASSERT_TRUE(init(config));
  info("app_lib", "first line fills most of the file");
  // Linux lets an open file be written after its name is gone, so the failure has to come from the
  // rotation, which lists the directory.
  fs::remove_all(dir.path());
  ::testing::internal::CaptureStderr();
  info("app_lib", "second line");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot list the log directory"), std::string::npos) << err;
  // The line itself is printed along with the reason, so it is not lost.
  EXPECT_NE(err.find("[app_lib][INFO] second line"), std::string::npos) << err;
}

TEST(ShellLog, LinesFromManyThreadsNeverInterleaveAcrossRotations) {
  TempDir dir;
  LogConfig config = shell_log_config(dir.path());
  config.max_file_size = 4096;
  config.kept_rotated_files = 1000;  // keep everything, so every line can be counted
  std::atomic<int> tick = 0;
  // Each reading is one second later than the last, which keeps the names of rotated files apart.
  // The counter is atomic because several threads are logging.
  config.clock = [&tick] { return kNow + std::chrono::seconds(tick++); };
  ASSERT_TRUE(init(config));
  constexpr int kThreads = 4;
  constexpr int kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        // Between 0 and 39 trailing marks vary the line length, so rotations fall at different
        // points in the text.
        info("app_lib", "thread {} line {} {}", t, i, std::string(static_cast<std::size_t>(i % 40), '#'));
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  // Allows one digit for the thread, so kThreads must not go above 10.
  const std::regex whole_line(
      R"(\[\d{4}-\d\d-\d\d\]\[\d\d:\d\d:\d\d\]\[app_lib\]\[INFO\] thread \d line \d+ #*)");
  int lines = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // Holds because each single line is far shorter than the limit, so a file is rotated before it
    // grows past it.
    EXPECT_LE(fs::file_size(entry.path()), 4096u) << entry.path();
    std::istringstream content(read_file(entry.path()));
    for (std::string text; std::getline(content, text);) {
      EXPECT_TRUE(std::regex_match(text, whole_line)) << text;
      ++lines;
    }
  }
  // All 2000 lines must be found, so none was lost or written twice during a rotation.
  EXPECT_EQ(lines, kThreads * kLines);
}

TEST(LogDir, FollowsTheStateHomeOfTheUser) {
  struct Case {
    const char* xdg_state_home;
    const char* home;
    std::string_view expected;  // empty: an error
  };
  // A relative or empty XDG_STATE_HOME is treated as if it were not set, and HOME is used instead.
  // HOME must be absolute as well; without a usable one there is no directory.
  for (const auto& c : std::initializer_list<Case>{
           {"/xdg/state", "/home/ana", "/xdg/state/app.reelmark.desktop/logs"},
           {nullptr, "/home/ana", "/home/ana/.local/state/app.reelmark.desktop/logs"},
           {"relative/state", "/home/ana", "/home/ana/.local/state/app.reelmark.desktop/logs"},
           {"", "/home/ana", "/home/ana/.local/state/app.reelmark.desktop/logs"},
           {nullptr, nullptr, ""},
           {nullptr, "relative-home", ""},
       }) {
    // A null entry stands for an unset variable and must not be passed to setenv.
    c.xdg_state_home ? setenv("XDG_STATE_HOME", c.xdg_state_home, 1) : unsetenv("XDG_STATE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    const auto dir = log_dir("app.reelmark.desktop");
    if (c.expected.empty()) {
      ASSERT_FALSE(dir.has_value());
      EXPECT_NE(dir.error().find("cannot resolve the application log directory"), std::string::npos);
    } else {
      ASSERT_TRUE(dir.has_value()) << dir.error();
      EXPECT_EQ(dir->string(), c.expected);
    }
  }
}

TEST(LogDir, RefusesIdentifiersThatWouldLeaveTheStateHome) {
  // With an absolute HOME the lookup would otherwise succeed, so a refusal must come from the
  // identifier, which has to be a single ordinary directory name.
  setenv("HOME", "/home/ana", 1);
  for (std::string_view identifier : {"", ".", "..", "../etc", "a/b"}) {
    EXPECT_FALSE(log_dir(identifier).has_value()) << identifier;
  }
}

TEST(PageLog, LevelNumbersMapOneToFiveAndRefuseTheRest) {
  struct Case {
    std::int64_t number;
    // Empty for numbers that must be refused.
    std::optional<Level> level;
  };
  for (const auto& c : std::initializer_list<Case>{{1, Level::Trace},
                                                   {2, Level::Debug},
                                                   {3, Level::Info},
                                                   {4, Level::Warn},
                                                   {5, Level::Error},
                                                   {0, std::nullopt},
                                                   {6, std::nullopt},
                                                   {-3, std::nullopt}}) {
    const auto level = level_from_page_number(c.number);
    if (c.level) {
      ASSERT_TRUE(level.has_value()) << c.number;
      EXPECT_EQ(*level, *c.level);
    } else {
      ASSERT_FALSE(level.has_value()) << c.number;
      EXPECT_EQ(level.error(), fmt::format("log level {} is not one of 1 (trace) to 5 (error)", c.number));
    }
  }
}

// The location is added unchanged after `webview:`, including its line and column.
TEST(PageLog, TargetNamesTheReportedLocation) {
  EXPECT_EQ(page_target(std::nullopt), "webview");
  EXPECT_EQ(page_target("http://localhost:17421/src/main.tsx:3:9"),
            "webview:http://localhost:17421/src/main.tsx:3:9");
}

}  // namespace
}  // namespace reelmark::shell::log
