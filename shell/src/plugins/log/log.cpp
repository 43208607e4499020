/*
 * Keeps the current filter, sink and clock as one immutable snapshot and sends lines through it to
 * the log file. `init` opens the file before it publishes the snapshot, so a failed call leaves an
 * earlier configuration in force. `enabled` and `write` each load the snapshot and treat a missing
 * one as logging switched off.
 */
#include "plugins/log/log.hpp"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/spdlog.h>

#include "plugins/log/file_sink.hpp"
#include "plugins/log/glib_forward.hpp"
#include "plugins/log/level_filter.hpp"
#include "plugins/log/line_format.hpp"

namespace reelmark::shell::log {
namespace {

// Target of lines that code writes through spdlog's default logger instead of this facade.
constexpr std::string_view kDefaultLoggerTarget = "app_lib";

// The sink is shared with spdlog's default logger, so lines from both paths pass under the same
// lock.
struct State {
  LevelFilter filter;
  std::shared_ptr<RotatingFileSink> sink;
  std::function<std::chrono::system_clock::time_point()> clock;
};

// Replaced as a whole by `init`; readers on any thread take their own reference. Other threads
// may still log while the process exits, so the holder is never destroyed (the union's empty
// destructor skips the member's); the system closes the file at exit.
union StateHolder {
  StateHolder() : state() {}
  ~StateHolder() {}
  std::atomic<std::shared_ptr<const State>> state;
};

// The holder is built on first use, so a call before `init` finds a null pointer instead of an
// unconstructed object.
std::atomic<std::shared_ptr<const State>>& current_state() {
  static StateHolder holder;
  return holder.state;
}

std::optional<std::filesystem::path> absolute_env_path(const char* name) {
  const char* value = std::getenv(name);
  // Relative values are invalid by the XDG base-directory rules and are ignored.
  if (value == nullptr || *value != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

}  // namespace

LogConfig shell_log_config(std::filesystem::path directory) {
  LogConfig config;
  config.directory = std::move(directory);
  for (std::string_view module :
       {kWindowingTarget, kWebViewTarget, kHttpTarget, kHttpClientTarget, kTracingTarget}) {
    config.module_levels.push_back({std::string(module), Level::Warn});
  }
  return config;
}

std::expected<std::filesystem::path, std::string> log_dir(std::string_view app_identifier) {
  // The identifier becomes a single directory name, so values that would lead to another directory
  // are refused.
  if (app_identifier.empty() || app_identifier == "." || app_identifier == ".." ||
      app_identifier.find('/') != std::string_view::npos) {
    return std::unexpected(
        fmt::format("cannot resolve the application log directory: \"{}\" is not a usable application "
                    "identifier",
                    app_identifier));
  }
  std::filesystem::path state_home;
  if (auto xdg = absolute_env_path("XDG_STATE_HOME")) {
    state_home = std::move(*xdg);
  } else if (auto home = absolute_env_path("HOME")) {
    // With HOME "/home/u" and identifier "app" the result is "/home/u/.local/state/app/logs".
    state_home = *home / ".local" / "state";
  } else {
    return std::unexpected(
        std::string("cannot resolve the application log directory: neither XDG_STATE_HOME nor HOME is an "
                    "absolute path"));
  }
  return state_home / app_identifier / "logs";
}

std::expected<void, std::string> init(const LogConfig& config) {
  // Problems found here go to standard error because no sink exists yet.
  auto file = RotatingFile::open(
      {config.directory, config.base_name, config.max_file_size, config.kept_rotated_files, config.clock},
      [](const std::string& problem) { report_to_stderr(problem); });
  if (!file) {
    return std::unexpected(file.error());
  }
  auto sink = std::make_shared<RotatingFileSink>(std::move(*file));
  // A writer that loaded the previous snapshot keeps its sink alive until that line is done.
  current_state().store(std::make_shared<const State>(
      State{LevelFilter(config.max_level, config.module_levels), sink, config.clock}));
  // Lines sent this way meet spdlog's own level check, not `LevelFilter`, so module levels do not
  // apply to them.
  spdlog::set_default_logger(std::make_shared<spdlog::logger>(std::string(kDefaultLoggerTarget), sink));
  forward_glib_log();
  return {};
}

bool enabled(Level level, std::string_view target) {
  const auto state = current_state().load();
  return state != nullptr && state->filter.passes(level, target);
}

void write(Level level, std::string_view target, std::string_view message) {
  const auto state = current_state().load();
  // Checked again because callers may come here without asking `enabled` first.
  if (state == nullptr || !state->filter.passes(level, target)) {
    return;
  }
  // The record only refers to the target and message text; the sink formats them before `log`
  // returns, so the views stay valid long enough.
  const spdlog::details::log_msg line(state->clock(), spdlog::source_loc{}, target, to_spdlog_level(level),
                                      message);
  state->sink->log(line);
}

// Page numbers rise with severity while `Level` falls, so a cast would give the wrong level.
std::expected<Level, std::string> level_from_page_number(std::int64_t number) {
  switch (number) {
    case 1:
      return Level::Trace;
    case 2:
      return Level::Debug;
    case 3:
      return Level::Info;
    case 4:
      return Level::Warn;
    case 5:
      return Level::Error;
    default:
      return std::unexpected(fmt::format("log level {} is not one of 1 (trace) to 5 (error)", number));
  }
}

std::string page_target(std::optional<std::string_view> location) {
  if (!location) {
    return "webview";
  }
  // The single colon is not a module separator: an entry for "webview" does not cover
  // "webview:main".
  return fmt::format("webview:{}", *location);
}

}  // namespace reelmark::shell::log
