// The shell's one logging facade: a level, a target (the module path of the code that logs, e.g.
// `app_lib` or `app_lib::snap_layout::imp`) and a formatted message. Lines go to one size-rotated
// file in the application log directory and nowhere else: no console, nothing back to the page.
//
// Threads: `init` runs once during start-up, before other threads log; after that every function
// here may be called from any thread. The file, its size and its rotation sit behind one lock.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace reelmark::shell::log {

// Ordered from most to least severe; a line passes a filter of level L when it is L or more severe.
enum class Level { Error, Warn, Info, Debug, Trace };

struct ModuleLevel {
  std::string module;  // root of a module path: it covers `module` and every `module::…` below it
  Level level;
};

struct LogConfig {
  std::filesystem::path directory;  // created, parents included, when missing
  std::string base_name = "reelmark";
  Level max_level = Level::Info;  // for targets without a module entry
  std::vector<ModuleLevel> module_levels;
  std::uintmax_t max_file_size = 2'097'152;
  std::size_t kept_rotated_files = 3;
  // Time stamps of lines and rotated file names; the system clock unless a test fixes the time.
  std::function<std::chrono::system_clock::time_point()> clock = [] {
    return std::chrono::system_clock::now();
  };
};

// Module roots of the libraries beneath the shell that only log warnings and errors: GLib log
// domains of GTK/GDK, WebKit and libsoup are forwarded under these targets, and the HTTP server
// and tracing code log under theirs.
inline constexpr std::string_view kWindowingTarget = "gtk";
inline constexpr std::string_view kWebViewTarget = "webkit";
inline constexpr std::string_view kHttpTarget = "beast";
inline constexpr std::string_view kHttpClientTarget = "soup";
inline constexpr std::string_view kTracingTarget = "tracing";

// The shell's log configuration: Info globally, the five library roots above at Warn, 2 MiB
// files, three rotated files kept.
[[nodiscard]] LogConfig shell_log_config(std::filesystem::path directory);

// The application log directory: `$XDG_STATE_HOME/<app_identifier>/logs`, with XDG_STATE_HOME
// defaulting to `$HOME/.local/state`. Only resolves the path; `init` creates it.
[[nodiscard]] std::expected<std::filesystem::path, std::string> log_dir(std::string_view app_identifier);

// Opens (creating the directory and the file) the active log file and rotates it when it is
// already full. Replaces any earlier configuration. Also routes GLib's log output and spdlog's
// default logger into the same file, so nothing reaches the console.
[[nodiscard]] std::expected<void, std::string> init(const LogConfig& config);

// Whether a line of `level` for `target` passes the filter of the current configuration; false
// before `init`.
[[nodiscard]] bool enabled(Level level, std::string_view target);

// Writes one line when it passes the filter. A failed write or rotation loses the line in the file
// and reports it on standard error instead.
void write(Level level, std::string_view target, std::string_view message);

// The page's log command sends a level number: 1 Trace, 2 Debug, 3 Info, 4 Warn, 5 Error.
[[nodiscard]] std::expected<Level, std::string> level_from_page_number(std::int64_t number);

// Target of a line from the page: "webview:" and the location it reported, or "webview".
[[nodiscard]] std::string page_target(std::optional<std::string_view> location);

template <typename... Args>
void log(Level level, std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  if (enabled(level, target)) {
    write(level, target, fmt::format(format, std::forward<Args>(args)...));
  }
}

template <typename... Args>
void error(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Error, target, format, std::forward<Args>(args)...);
}

template <typename... Args>
void warn(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Warn, target, format, std::forward<Args>(args)...);
}

template <typename... Args>
void info(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Info, target, format, std::forward<Args>(args)...);
}

template <typename... Args>
void debug(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Debug, target, format, std::forward<Args>(args)...);
}

template <typename... Args>
void trace(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  log(Level::Trace, target, format, std::forward<Args>(args)...);
}

}  // namespace reelmark::shell::log
