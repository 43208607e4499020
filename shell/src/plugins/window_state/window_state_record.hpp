#pragma once
// One window's saved geometry, as the window-state file keeps it (physical pixels), and how a
// window's own reports update it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace reelmark::shell::plugins::window_state {

struct WindowStateRecord {
  std::uint32_t width = 0;  // client area
  std::uint32_t height = 0;
  std::int32_t x = 0;  // outer position, as last seen (also while maximised)
  std::int32_t y = 0;
  std::int32_t prev_x = 0;  // outer position the last time the window was neither maximised
  std::int32_t prev_y = 0;  // nor fullscreen: where un-maximising brings it back
  bool maximized = false;
  bool visible = false;
  bool decorated = false;
  bool fullscreen = false;
  bool operator==(const WindowStateRecord&) const = default;
};

using WindowStateRecords = std::map<std::string, WindowStateRecord, std::less<>>;

// What a window shows of itself when it moves, is resized or changes state.
struct WindowSnapshot {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool maximized = false;
  bool visible = false;
  bool decorated = false;
  bool fullscreen = false;
};

// The window's record after a snapshot. While maximised or fullscreen the record keeps the size
// and place the window returns to; a window first seen so takes its current ones.
[[nodiscard]] WindowStateRecord updated_record(const WindowStateRecord* known, const WindowSnapshot& now);
// Where a restore puts the window: its place, or for a maximised or fullscreen one the place it
// returns to (so it comes back on its monitor and un-maximises to where it was).
[[nodiscard]] std::pair<std::int32_t, std::int32_t> restore_position(const WindowStateRecord& record);

}  // namespace reelmark::shell::plugins::window_state
