#pragma once
// The aspects of a window the window-state plugin restores, as bits.

#include <cstdint>

namespace reelmark::shell::plugins::window_state {

enum StateFlag : std::uint32_t {
  kSize = 1,
  kPosition = 2,
  kMaximized = 4,
  kVisible = 8,
  kDecorations = 16,
  kFullscreen = 32,
  kAllStates = 63,
};

}  // namespace reelmark::shell::plugins::window_state
