#pragma once
// A window's geometry in physical pixels and the window-manager states that placement and the
// window-state plugin read and apply. GTK works in logical pixels; physical = logical x the
// window's scale factor. "Outer" is the frame the window manager draws, "inner" the client area.
// Main thread only.

#include <cstdint>
#include <expected>
#include <string>

#include "platform/window.hpp"

namespace reelmark::shell::platform {

struct PhysicalPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PhysicalPosition&) const = default;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PhysicalSize&) const = default;
};

// Failures are values that do not fit the 32-bit physical range, or GTK's own.
[[nodiscard]] std::expected<PhysicalPosition, std::string> outer_position(const Window& window);
[[nodiscard]] std::expected<PhysicalSize, std::string> outer_size(const Window& window);
[[nodiscard]] std::expected<PhysicalSize, std::string> inner_size(const Window& window);
[[nodiscard]] std::expected<void, std::string> set_inner_size(Window& window, PhysicalSize size);
void set_outer_position(Window& window, PhysicalPosition position);
// Centres the window on the work area of the monitor it is on (the primary one when it is on
// none yet).
void center(Window& window);

void set_maximized(Window& window, bool maximized);
void set_fullscreen(Window& window, bool fullscreen);
void set_decorated(Window& window, bool decorated);
[[nodiscard]] bool is_fullscreen(const Window& window);
[[nodiscard]] bool is_visible(const Window& window);
[[nodiscard]] bool is_decorated(const Window& window);

}  // namespace reelmark::shell::platform
