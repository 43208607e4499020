/*
 * Picks the work area with the largest overlap, or the fallback, then shrinks and shifts the
 * rectangle until it fits inside.
 */
#include "lib/placement/clamp_to_monitor.hpp"

#include <algorithm>

namespace reelmark::shell::placement {
namespace {

// Rectangles that lie apart give a negative width or height. Both are tested before multiplying,
// because two negatives would otherwise look like a real overlap.
std::int64_t overlap_area(const ScreenRect& a, const ScreenRect& b) {
  const std::int64_t width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const std::int64_t height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

std::optional<ScreenRect> clamp_to_monitor(const ScreenRect& rect, std::span<const ScreenRect> areas,
                                           const std::optional<ScreenRect>& fallback) {
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  const ScreenRect* target = nullptr;
  std::int64_t best = 0;
  for (const ScreenRect& area : areas) {
    const std::int64_t overlap = overlap_area(rect, area);
    if (overlap > 0 && overlap >= best) {
      best = overlap;
      target = &area;
    }
  }
  if (!target) {
    if (!fallback) return std::nullopt;
    target = &*fallback;
  }
  // The size is reduced before the position is clamped, so the upper bound cannot fall below the
  // lower one, which std::clamp requires. For an area at x 0 and 1920 wide, a rectangle at x 1800
  // and 800 wide gets the bounds 0 to 1120 and moves to 1120.
  const std::int64_t width = std::min(rect.width, target->width);
  const std::int64_t height = std::min(rect.height, target->height);
  const std::int64_t x = std::clamp(rect.x, target->x, target->x + target->width - width);
  const std::int64_t y = std::clamp(rect.y, target->y, target->y + target->height - height);
  if (rect.width <= target->width && rect.height <= target->height && x == rect.x && y == rect.y) {
    return std::nullopt;
  }
  return ScreenRect{x, y, width, height};
}

}  // namespace reelmark::shell::placement
