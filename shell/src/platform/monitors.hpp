#pragma once
// The monitors of the display with their work areas (the monitor less panels and docks, as the
// window manager reports it through _NET_WORKAREA), in physical pixels of the virtual screen.
// Main thread only.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace reelmark::shell::platform {

struct WorkArea {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const WorkArea&) const = default;
};

// In the order the display lists them; fails only without a display.
[[nodiscard]] std::expected<std::vector<WorkArea>, std::string> monitor_work_areas();
// The primary monitor's work area; none when the display names no primary monitor.
[[nodiscard]] std::expected<std::optional<WorkArea>, std::string> primary_work_area();

}  // namespace reelmark::shell::platform
