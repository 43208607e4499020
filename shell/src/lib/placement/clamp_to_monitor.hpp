#pragma once
// Keeps a window's outer rectangle on the monitor work area it overlaps most: moved inside it
// and shrunk to it where it is larger. Physical pixels, 64-bit arithmetic.

#include <cstdint>
#include <optional>
#include <span>

namespace reelmark::shell::placement {

struct ScreenRect {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The new outer rectangle, or none when the rectangle stays as it is: it is empty, already lies
// within its work area, or overlaps no area and there is no fallback. Of two areas with the same
// overlap the later one wins; with no overlap at all the fallback is the target.
[[nodiscard]] std::optional<ScreenRect> clamp_to_monitor(const ScreenRect& rect,
                                                         std::span<const ScreenRect> areas,
                                                         const std::optional<ScreenRect>& fallback);

}  // namespace reelmark::shell::placement
