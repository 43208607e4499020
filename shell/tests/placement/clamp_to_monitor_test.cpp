/*
 * Checks the arithmetic that brings a window's rectangle back onto a monitor's work area, and the
 * helpers around it. placement_rect yields an outer rectangle, frame included, from a saved record
 * or the measured window; clamp_to_monitor fits a rectangle to one of the given areas;
 * inner_size_for takes the frame off again. fallback_area picks the area to use when a rectangle
 * overlaps none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lib/placement/clamp_to_monitor.hpp"
#include "lib/placement/restore_placement.hpp"

namespace reelmark::shell::placement {
namespace {

using Areas = std::vector<ScreenRect>;

// Two 1920 x 1080 monitors side by side, each with a 40-pixel panel along its top edge.
const ScreenRect left_area{0, 40, 1920, 1040};
// Begins at x 1920, exactly where the left area ends, so the two share an edge but no pixels.
const ScreenRect right_area{1920, 40, 1920, 1040};

TEST(ClampToMonitor, KeepsTheRectangleOnTheWorkAreaItOverlapsMost) {
  struct Case {
    const char* what;
    ScreenRect rect;
    Areas areas;
    // Used only when the rectangle overlaps none of the areas.
    std::optional<ScreenRect> fallback;
    std::optional<ScreenRect> expected;  // none: unchanged
  };
  // The size is cut to the area first, then the position is moved so that the far edge fits. On
  // the right monitor x 3000 becomes 1920 + 1920 - 1280 = 2560 and y 500 becomes 40 + 1040 - 800 =
  // 280. In the equal case x runs from 1420 to 2420, 500 pixels on each side of 1920. An empty or
  // negative size is left alone even when a fallback exists. The huge size would wrap to 9 in 32
  // bits.
  for (const auto& c : std::initializer_list<Case>{
           {"fits: unchanged", {100, 100, 1280, 800}, {left_area}, left_area, std::nullopt},
           {"taller than the area: as tall, at its top edge, x and width kept",
            {100, 100, 1280, 1200},
            {left_area},
            left_area,
            ScreenRect{100, 40, 1280, 1040}},
           {"half beyond the right edge: moved left, size kept",
            {1280, 100, 1280, 800},
            {left_area},
            left_area,
            ScreenRect{640, 100, 1280, 800}},
           {"larger in both axes: exactly the work area",
            {-50, -50, 4000, 3000},
            {left_area},
            left_area,
            left_area},
           {"above the panel: moved below it",
            {100, 0, 1280, 800},
            {left_area},
            left_area,
            ScreenRect{100, 40, 1280, 800}},
           {"mostly on the right monitor: clamped there",
            {3000, 500, 1280, 800},
            {left_area, right_area},
            left_area,
            ScreenRect{2560, 280, 1280, 800}},
           {"equal overlap on two monitors: the later one wins",
            {1420, 100, 1000, 800},
            {left_area, right_area},
            left_area,
            ScreenRect{1920, 100, 1000, 800}},
           {"on a monitor no longer attached: onto the fallback",
            {5000, 100, 1280, 800},
            {left_area, right_area},
            left_area,
            ScreenRect{640, 100, 1280, 800}},
           {"overlaps nothing, no fallback: unchanged",
            {5000, 100, 1280, 800},
            {},
            std::nullopt,
            std::nullopt},
           {"only touches an edge: no overlap, and without a fallback unchanged",
            {1920, 100, 800, 600},
            {left_area},
            std::nullopt,
            std::nullopt},
           {"empty width: unchanged", {5000, 100, 0, 800}, {left_area}, left_area, std::nullopt},
           {"negative height: unchanged", {5000, 100, 800, -1}, {left_area}, left_area, std::nullopt},
           {"far negative: onto the area's top-left corner",
            {-2'147'483'648LL, -2'147'483'648LL, 800, 600},
            {left_area},
            left_area,
            ScreenRect{0, 40, 800, 600}},
           {"huge saved size: 64-bit arithmetic, exactly the area",
            {0, 40, 4'294'967'295LL + 10, 4'294'967'295LL + 10},
            {left_area},
            left_area,
            left_area},
       }) {
    EXPECT_EQ(clamp_to_monitor(c.rect, c.areas, c.fallback), c.expected) << c.what;
  }
}

TEST(Placement, RectangleFromTheSavedStateOrTheWindow) {
  // A framed window: 10 pixels of frame across, 30 down.
  const MeasuredWindow window{{5, 6}, {1290, 830}, {1280, 800}};
  // With no saved record, the window's own position and outer size are used as measured.
  EXPECT_EQ(placement_rect(std::nullopt, window), (ScreenRect{5, 6, 1290, 830}));
  const WindowStateRecord saved{.width = 1024,
                                .height = 700,
                                .x = -20,
                                .y = 10,
                                .prev_x = -20,
                                .prev_y = 10,
                                .maximized = false,
                                .visible = false,
                                .decorated = false,
                                .fullscreen = false};
  // The saved size is the client area's, so the measured frame is added: 1024 + (1290 - 1280) =
  // 1034 and 700 + (830 - 800) = 730. The position is taken as saved.
  EXPECT_EQ(placement_rect(saved, window), (ScreenRect{-20, 10, 1034, 730}));
  WindowStateRecord maximized = saved;
  maximized.maximized = true;
  // A record saved as maximized, or as fullscreen below, gives no rectangle, so there is nothing
  // to clamp.
  EXPECT_EQ(placement_rect(maximized, window), std::nullopt);
  WindowStateRecord fullscreen = saved;
  fullscreen.fullscreen = true;
  EXPECT_EQ(placement_rect(fullscreen, window), std::nullopt);

  // The client area never drops below 1 x 1, whatever the frame.
  EXPECT_EQ(inner_size_for({0, 0, 1034, 730}, window), (platform::PhysicalSize{1024, 700}));
  // Taking off the frame gives 5 - 10 = -5 and 20 - 30 = -10, and both are raised to 1.
  EXPECT_EQ(inner_size_for({0, 0, 5, 20}, window), (platform::PhysicalSize{1, 1}));

  // A listed area is preferred to the primary one, which serves only when the list is empty; with
  // neither there is no fallback.
  const platform::WorkArea primary{0, 0, 800, 600};
  const Areas listed{left_area};
  EXPECT_EQ(fallback_area(listed, primary), left_area);
  EXPECT_EQ(fallback_area({}, primary), (ScreenRect{0, 0, 800, 600}));
  EXPECT_EQ(fallback_area({}, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace reelmark::shell::placement
