/*
 * Geometry flows two ways here: changes of a tracked window are captured into the store's records
 * and saved after a delay, and a record is applied back when its window is created. init wires
 * both directions and shares one store between the managed state and the creation callback. One
 * timer serves all tracked windows, since a save concerns the file and not a single window. The
 * watches and the timer capture the store's address, so the store must stay in place while they
 * exist.
 */
#include "plugins/window_state/window_state_plugin.hpp"

#include <algorithm>
#include <chrono>

#include "platform/app.hpp"
#include "platform/monitors.hpp"
#include "platform/window_geometry.hpp"
#include "plugins/fs/base_dirs.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins::window_state {
namespace {

constexpr std::string_view log_target = "reelmark::shell::plugins::window_state";
constexpr std::chrono::milliseconds save_delay{500};

// Whether any monitor's work area shows part of the rectangle.
bool on_a_monitor(platform::PhysicalPosition at, const WindowStateRecord& record) {
  const auto areas = platform::monitor_work_areas();
  // Without a monitor list the answer is no, so the saved position is skipped and the window stays
  // where it was placed.
  if (!areas) return false;
  return std::ranges::any_of(*areas, [&](const platform::WorkArea& area) {
    // The overlap is computed in 64 bits because position plus size can exceed 32. With x = -900
    // and width 800 against an area starting at 0, left is 0 and right is -100, so nothing shows.
    // Touching edges and a zero size also count as not showing.
    const long long left = std::max<long long>(at.x, area.x);
    const long long right = std::min<long long>(static_cast<long long>(at.x) + record.width,
                                                static_cast<long long>(area.x) + area.width);
    const long long top = std::max<long long>(at.y, area.y);
    const long long bottom = std::min<long long>(static_cast<long long>(at.y) + record.height,
                                                 static_cast<long long>(area.y) + area.height);
    return right > left && bottom > top;
  });
}

}  // namespace

WindowStateStore::WindowStateStore(std::filesystem::path path, std::string filename)
    : filename_(std::move(filename)), file_(std::move(path)) {
  // A refused file is only logged; the store still works and starts without failing the
  // application.
  if (auto refused = file_.load()) {
    log::warn(log_target, "window state file {} is not usable, starting from the defaults: {}",
              file_.path().string(), *refused);
  }
}

// Saves a change whose delay has not run out yet; the members are still alive while this body
// runs.
WindowStateStore::~WindowStateStore() { save(); }

std::expected<void, std::string> WindowStateStore::restore(platform::Window& window, std::uint32_t flags) {
  const WindowStateRecord* record = file_.find(window.label());
  if (!record) return {};
  if (flags & kDecorations) platform::set_decorated(window, record->decorated);
  // A refused size ends the restore: the decorations are already applied, the later steps do not
  // run.
  if (flags & kSize) {
    if (auto resized = platform::set_inner_size(window, {record->width, record->height}); !resized)
      return resized;
  }
  if (flags & kPosition) {
    const auto [x, y] = restore_position(*record);
    const platform::PhysicalPosition at{x, y};
    if (on_a_monitor(at, *record)) platform::set_outer_position(window, at);
  }
  // Size and place come before maximising, so that the window has its normal geometry to return
  // to. A record that is not maximised leaves the window as it is, whereas fullscreen below is set
  // either way.
  if ((flags & kMaximized) && record->maximized) platform::set_maximized(window, true);
  if (flags & kFullscreen) platform::set_fullscreen(window, record->fullscreen);
  if ((flags & kVisible) && record->visible) {
    window.show();
    window.focus();
  }
  return {};
}

void WindowStateStore::track(platform::Window& window) {
  const std::string label = window.label();
  // Tracking a label again replaces its earlier watch. The change handler keeps a reference to the
  // window, which therefore has to outlive the watch; the destroy handler holds only a copy of the
  // label.
  watches_.insert_or_assign(label, std::make_unique<platform::WindowWatch>(
                                       window, platform::WindowWatch::Handlers{
                                                   .changed =
                                                       [this, &window] {
                                                         capture(window);
                                                         save_timer_.start(save_delay, [this] { save(); });
                                                       },
                                                   .destroyed =
                                                       [this, label] {
                                                         // The immediate save takes the place of the pending
                                                         // one, including changes other windows were still
                                                         // waiting to have written.
                                                         save_timer_.cancel();
                                                         save();
                                                         watches_.erase(label);
                                                       },
                                               }));
}

void WindowStateStore::capture(const platform::Window& window) {
  const auto position = platform::outer_position(window);
  const auto size = platform::inner_size(window);
  // With either reading missing, the previous record is kept whole instead of being mixed with
  // zeros.
  if (!position || !size) return;
  file_.put(window.label(),
            updated_record(file_.find(window.label()), {.x = position->x,
                                                        .y = position->y,
                                                        .width = size->width,
                                                        .height = size->height,
                                                        .maximized = window.is_maximized(),
                                                        .visible = platform::is_visible(window),
                                                        .decorated = platform::is_decorated(window),
                                                        .fullscreen = platform::is_fullscreen(window)}));
}

void WindowStateStore::save() {
  if (auto saved = file_.save(); !saved) {
    log::warn(log_target, "saving the window state failed: {}", saved.error());
  }
}

std::expected<void, std::string> WindowStatePlugin::init(platform::App& app) {
  const auto folder = fs::BaseDirs::from_environment(app.config().app_identifier).folder("$APPCONFIG");
  if (!folder) return std::unexpected(std::string("the configuration folder cannot be resolved"));
  auto store = std::make_shared<WindowStateStore>(*folder / options_.filename, options_.filename);
  app.state().manage(WindowStateHandle{store});
  // The callback owns a copy of the options and a share of the store, so it does not depend on the
  // plugin object.
  app.on_window_created([store, options = options_](platform::Window& window) {
    // Tracking comes before the skip check, so a window restored by its creator still has its
    // changes recorded.
    store->track(window);
    if (options.skip_initial_restore.contains(window.label())) return;
    if (auto restored = store->restore(window, options.state_flags); !restored) {
      log::warn(log_target, "restoring window \"{}\" failed: {}", window.label(), restored.error());
    }
  });
  return {};
}

}  // namespace reelmark::shell::plugins::window_state
