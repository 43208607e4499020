/*
 * Restores the main window's place, corrects it against the monitors and then shows it. The saved
 * record is read from the file separately from the store's own restore, because the clamp needs
 * its numbers afterwards. Saved sizes describe the client area while clamping works on outer
 * rectangles, so the measured frame is added on the way in by placement_rect and taken off again
 * by inner_size_for. Errors from measuring, listing monitors or resizing travel up as text to
 * restore_main_window_placement, which logs them and centres the window.
 */
#include "lib/placement/restore_placement.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "plugins/fs/base_dirs.hpp"
#include "plugins/log/log.hpp"
#include "plugins/window_state/window_state_plugin.hpp"

namespace reelmark::shell::placement {
namespace {

constexpr std::string_view log_target = "app_lib";

namespace window_state = plugins::window_state;

// Everything but visible: the shell shows the window itself once it is placed.
constexpr std::uint32_t restore_flags = window_state::kSize | window_state::kPosition |
                                        window_state::kMaximized | window_state::kDecorations |
                                        window_state::kFullscreen;

// The frame's thickness along one axis, both sides together. Widening to 64 bits first keeps the
// difference from wrapping if the inner size is the larger one.
std::int64_t frame(std::uint32_t outer, std::uint32_t inner) {
  return static_cast<std::int64_t>(outer) - static_cast<std::int64_t>(inner);
}

std::expected<MeasuredWindow, std::string> measure(const platform::Window& window) {
  const auto position = platform::outer_position(window);
  if (!position) return std::unexpected(position.error());
  const auto outer = platform::outer_size(window);
  if (!outer) return std::unexpected(outer.error());
  const auto inner = platform::inner_size(window);
  if (!inner) return std::unexpected(inner.error());
  return MeasuredWindow{*position, *outer, *inner};
}

// Clamping comes before the cast because a negative value would wrap to a huge size: -20 becomes 1
// here.
std::uint32_t to_u32(std::int64_t value) {
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(value, 1, std::numeric_limits<std::uint32_t>::max()));
}

// The clamp keeps positions inside work areas, which are 32-bit.
std::int32_t to_i32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Steps after the restore; an error is the operation that failed.
std::expected<void, std::string> clamp_onto_monitor(platform::Window& window,
                                                    const std::optional<WindowStateRecord>& saved) {
  const auto measured = measure(window);
  if (!measured) return std::unexpected(measured.error());
  const auto rect = placement_rect(saved, *measured);
  // No rectangle means the saved window was maximised or fullscreen; that counts as success and
  // leaves the window alone.
  if (!rect) return {};
  const auto listed = platform::monitor_work_areas();
  if (!listed) return std::unexpected(listed.error());
  std::vector<ScreenRect> areas;
  std::ranges::transform(*listed, std::back_inserter(areas), screen_rect);
  std::optional<platform::WorkArea> primary;
  // The primary monitor matters only when nothing was listed, since fallback_area prefers the
  // first listed area. A failed query is not an error: it just leaves the clamp without a
  // fallback.
  if (areas.empty()) {
    if (auto asked = platform::primary_work_area(); asked) primary = *asked;
  }
  const auto placed = clamp_to_monitor(*rect, areas, fallback_area(areas, primary));
  if (!placed) return {};
  // The clamped rectangle is an outer one, so its size is converted back to a client size before
  // it is applied. If the resize fails, the move is skipped and the caller centres the window
  // instead.
  if (auto resized = platform::set_inner_size(window, inner_size_for(*placed, *measured)); !resized)
    return resized;
  platform::set_outer_position(window, {to_i32(placed->x), to_i32(placed->y)});
  return {};
}

}  // namespace

std::optional<ScreenRect> placement_rect(const std::optional<WindowStateRecord>& saved,
                                         const MeasuredWindow& window) {
  if (saved && (saved->maximized || saved->fullscreen)) return std::nullopt;
  // The frame is taken from the live window because the record holds only the client size. A saved
  // 1280 x 720 in a window measuring 1296 x 759 outside and 1280 x 720 inside gives a frame of 16
  // and 39, hence a rectangle of 1296 x 759.
  if (saved) {
    return ScreenRect{
        saved->x, saved->y,
        static_cast<std::int64_t>(saved->width) + frame(window.outer_size.width, window.inner_size.width),
        static_cast<std::int64_t>(saved->height) + frame(window.outer_size.height, window.inner_size.height)};
  }
  return ScreenRect{window.outer_position.x, window.outer_position.y, window.outer_size.width,
                    window.outer_size.height};
}

// Reverses the frame addition in placement_rect: an outer width of 1200 with a frame of 16 gives a
// client width of 1184.
platform::PhysicalSize inner_size_for(const ScreenRect& outer, const MeasuredWindow& window) {
  return {to_u32(outer.width - frame(window.outer_size.width, window.inner_size.width)),
          to_u32(outer.height - frame(window.outer_size.height, window.inner_size.height))};
}

std::optional<ScreenRect> fallback_area(std::span<const ScreenRect> areas,
                                        const std::optional<platform::WorkArea>& primary) {
  if (!areas.empty()) return areas.front();
  if (primary) return screen_rect(*primary);
  return std::nullopt;
}

ScreenRect screen_rect(const platform::WorkArea& area) { return {area.x, area.y, area.width, area.height}; }

std::optional<WindowStateRecord> read_saved_state(platform::App& app, std::string_view label) {
  const auto folder =
      plugins::fs::BaseDirs::from_environment(app.config().app_identifier).folder("$APPCONFIG");
  // The file's name comes from the plugin's store, so without the managed handle there is no file
  // to look for.
  const auto handle = app.state().try_get<window_state::WindowStateHandle>();
  if (!folder || !handle) return std::nullopt;
  std::ifstream in(*folder / handle->store->filename(), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto states = window_state::parse_window_states(bytes);
  if (!states) return std::nullopt;
  const auto found = states->find(label);
  if (found == states->end()) return std::nullopt;
  return found->second;
}

void restore_main_window_placement(platform::App& app, platform::Window& window) {
  const auto saved = read_saved_state(app, window.label());
  const auto handle = app.state().try_get<window_state::WindowStateHandle>();
  // The handle is tested first, so restore is not called without a store. A missing handle and an
  // unsuccessful restore both end in a centred window, and the clamp below still runs after
  // either.
  if (!handle || !handle->store->restore(window, restore_flags)) platform::center(window);
  if (auto placed = clamp_onto_monitor(window, saved); !placed) {
    log::warn(log_target, "window placement failed, centring: {}", placed.error());
    platform::center(window);
  }
  window.show();
  window.focus();
}

}  // namespace reelmark::shell::placement
