/*
 * Merges a window's reported state into its saved record and picks the position a restore should
 * use.
 */
#include "plugins/window_state/window_state_record.hpp"

namespace reelmark::shell::plugins::window_state {

WindowStateRecord updated_record(const WindowStateRecord* known, const WindowSnapshot& now) {
  WindowStateRecord record = known ? *known : WindowStateRecord{};
  record.x = now.x;
  record.y = now.y;
  record.maximized = now.maximized;
  record.visible = now.visible;
  record.decorated = now.decorated;
  record.fullscreen = now.fullscreen;
  // Normal at (100, 80) with 800x600, then maximised at (0, 0) with 1920x1080: x and y become 0,
  // the rest stays, and restore_position answers (100, 80).
  if (!known || (!now.maximized && !now.fullscreen)) {
    record.width = now.width;
    record.height = now.height;
    record.prev_x = now.x;
    record.prev_y = now.y;
  }
  return record;
}

std::pair<std::int32_t, std::int32_t> restore_position(const WindowStateRecord& record) {
  if (record.maximized || record.fullscreen) return {record.prev_x, record.prev_y};
  return {record.x, record.y};
}

}  // namespace reelmark::shell::plugins::window_state
