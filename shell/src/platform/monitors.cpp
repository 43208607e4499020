/*
 * Reads work areas from GDK and converts them from its scaled coordinates to physical pixels. Both
 * queries start with display(), which turns a missing display into an error; a missing primary
 * monitor is an empty optional, not an error.
 */
#include "platform/monitors.hpp"

#include <gtk/gtk.h>

#include <algorithm>

namespace reelmark::shell::platform {
namespace {

WorkArea physical_work_area(GdkMonitor* monitor) {
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  // At scale 2 an area of 1920 by 1050 becomes 3840 by 2100. Negative sizes are raised to 0 first,
  // as the cast to unsigned would make them huge.
  const int scale = std::max(1, gdk_monitor_get_scale_factor(monitor));
  return {.x = area.x * scale,
          .y = area.y * scale,
          .width = static_cast<std::uint32_t>(std::max(0, area.width)) * static_cast<std::uint32_t>(scale),
          .height = static_cast<std::uint32_t>(std::max(0, area.height)) * static_cast<std::uint32_t>(scale)};
}

std::expected<GdkDisplay*, std::string> display() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return std::unexpected(std::string("no display is open"));
  return display;
}

}  // namespace

std::expected<std::vector<WorkArea>, std::string> monitor_work_areas() {
  const auto open = display();
  if (!open) return std::unexpected(open.error());
  std::vector<WorkArea> areas;
  const int count = gdk_display_get_n_monitors(*open);
  for (int i = 0; i < count; ++i) {
    // A monitor GDK returns as null is skipped, so the list can be shorter than count.
    if (GdkMonitor* monitor = gdk_display_get_monitor(*open, i)) areas.push_back(physical_work_area(monitor));
  }
  return areas;
}

std::expected<std::optional<WorkArea>, std::string> primary_work_area() {
  const auto open = display();
  if (!open) return std::unexpected(open.error());
  GdkMonitor* primary = gdk_display_get_primary_monitor(*open);
  if (!primary) return std::optional<WorkArea>();
  return std::optional<WorkArea>(physical_work_area(primary));
}

}  // namespace reelmark::shell::platform
