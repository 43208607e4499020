// Plugin "window-state": keeps the geometry of every window (client-area size, outer position,
// maximised, visible, framed, fullscreen; physical pixels) in the window-state file of the
// application's configuration folder, `$XDG_CONFIG_HOME/<app identifier>/.window-state.json`.
//
// A window's record is updated whenever it moves, is resized or changes state; the file is
// written half a second after the last change and at once when the window closes. Windows are
// restored from their record when they are created, except those whose labels are in
// `skip_initial_restore`: those are restored by whoever creates them, through
// `WindowStateHandle` in the managed state.
//
// Threads: init, the records and every save run on the main thread.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/plugin.hpp"
#include "platform/timer.hpp"
#include "platform/window.hpp"
#include "platform/window_watch.hpp"
#include "plugins/window_state/state_flags.hpp"
#include "plugins/window_state/window_state_file.hpp"

namespace reelmark::shell::plugins::window_state {

struct WindowStateOptions {
  std::uint32_t state_flags = kAllStates;  // what a restore on creation applies
  std::set<std::string, std::less<>> skip_initial_restore;
  std::string filename{kStateFileName};
};

class WindowStateStore {
 public:
  WindowStateStore(std::filesystem::path path, std::string filename);
  WindowStateStore(const WindowStateStore&) = delete;
  WindowStateStore& operator=(const WindowStateStore&) = delete;
  ~WindowStateStore();

  [[nodiscard]] const std::string& filename() const { return filename_; }
  // Applies the flagged aspects of the window's record; without a record nothing changes. A
  // saved position is applied only where it still lies on a monitor.
  [[nodiscard]] std::expected<void, std::string> restore(platform::Window& window, std::uint32_t flags);
  // Follows the window's geometry until it is destroyed.
  void track(platform::Window& window);
  // Writes what changed since the last save; a failure is logged.
  void save();

 private:
  void capture(const platform::Window& window);

  std::string filename_;
  WindowStateFile file_;
  std::map<std::string, std::unique_ptr<platform::WindowWatch>, std::less<>> watches_;
  platform::Timer save_timer_;
};

struct WindowStateHandle {
  std::shared_ptr<WindowStateStore> store;
};

class WindowStatePlugin final : public platform::Plugin {
 public:
  explicit WindowStatePlugin(WindowStateOptions options) : options_(std::move(options)) {}
  [[nodiscard]] std::string_view name() const override { return "window-state"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  WindowStateOptions options_;
};

}  // namespace reelmark::shell::plugins::window_state
