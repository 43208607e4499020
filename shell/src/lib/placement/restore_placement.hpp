#pragma once
// Puts the main window back where the user left it, at start-up, before it is first shown: the
// saved state from the window-state file, the window-state plugin's restore, then the window's
// outer rectangle kept on the monitor work area it overlaps most (a maximised or fullscreen
// window stays as restored). A failed measurement, monitor list or move centres the window
// instead (Warn "window placement failed, centring: …"). The window is shown and focused in
// every case. Main thread.

#include <optional>
#include <span>

#include "lib/placement/clamp_to_monitor.hpp"
#include "platform/app.hpp"
#include "platform/monitors.hpp"
#include "platform/window_geometry.hpp"
#include "plugins/window_state/window_state_record.hpp"

namespace reelmark::shell::placement {

using plugins::window_state::WindowStateRecord;

struct MeasuredWindow {
  platform::PhysicalPosition outer_position;
  platform::PhysicalSize outer_size;
  platform::PhysicalSize inner_size;
};

// The rectangle to keep on a monitor: the saved one (client size plus the window's frame) or the
// window's own; none when the saved window was maximised or fullscreen.
[[nodiscard]] std::optional<ScreenRect> placement_rect(const std::optional<WindowStateRecord>& saved,
                                                       const MeasuredWindow& window);
// The client-area size that gives the window this outer size, never below 1 x 1.
[[nodiscard]] platform::PhysicalSize inner_size_for(const ScreenRect& outer, const MeasuredWindow& window);
// The work area used when the window overlaps none: the first listed, else the primary one.
[[nodiscard]] std::optional<ScreenRect> fallback_area(std::span<const ScreenRect> areas,
                                                      const std::optional<platform::WorkArea>& primary);
[[nodiscard]] ScreenRect screen_rect(const platform::WorkArea& area);

// The saved state of `label` in the configuration folder's window-state file; none when the file
// is missing, unreadable or invalid, or has no record of that window.
[[nodiscard]] std::optional<WindowStateRecord> read_saved_state(platform::App& app, std::string_view label);

void restore_main_window_placement(platform::App& app, platform::Window& window);

}  // namespace reelmark::shell::placement
