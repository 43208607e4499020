/*
 * Converts between the physical pixels callers use and the logical pixels GTK works in. Readers
 * take GTK's numbers, multiply by the window's scale factor and return an error when the product
 * does not fit; setters divide by the same factor before asking GTK to resize or move. Nothing is
 * cached here: each call asks GTK or GDK again. Frame size and monitor depend on the window being
 * on screen, so those helpers have fallbacks for an earlier call.
 */
#include "platform/window_geometry.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

namespace reelmark::shell::platform {
namespace {

// Clamped to at least 1 because the setters divide by it.
int scale_of(const Window& window) {
  return std::max(1, gtk_widget_get_scale_factor(GTK_WIDGET(window.gtk_window())));
}

// T is the signed type for positions and the unsigned one for sizes, so the limit differs:
// 1500000000 logical pixels at scale 2 give 3000000000, which is refused as an edge but accepted
// as a width. The product is formed in 64 bits so that it can be tested before it is narrowed.
template <typename T>
std::expected<T, std::string> physical(long long logical, int scale, std::string_view what) {
  const long long value = logical * scale;
  if (value < std::numeric_limits<T>::min() ||
      value > static_cast<long long>(std::numeric_limits<T>::max())) {
    return std::unexpected(
        fmt::format("the window's {} ({} physical pixels) is outside the 32-bit range", what, value));
  }
  return static_cast<T>(value);
}

// GTK's own size of the client area, in logical pixels.
std::pair<int, int> logical_inner_size(const Window& window) {
  int width = 0;
  int height = 0;
  gtk_window_get_size(window.gtk_window(), &width, &height);
  return {width, height};
}

// The frame around the client area, in logical pixels; unknown (none) until the window manager
// has framed the mapped window.
std::pair<int, int> logical_frame(const Window& window) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (!gdk || !gdk_window_is_visible(gdk)) return {0, 0};
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gdk, &frame);
  // The frame's share is the difference of two sizes, both sides together: extents 810 wide around
  // a window 800 wide give 10. A negative difference counts as no frame.
  return {std::max(0, frame.width - gdk_window_get_width(gdk)),
          std::max(0, frame.height - gdk_window_get_height(gdk))};
}

// A window that is not on screen has no monitor of its own, so the primary one stands in, then the
// first one listed, since a display need not name a primary. The result is null when the display
// has no monitor at all, and callers must check for it.
GdkMonitor* monitor_of(const Window& window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window.gtk_window()));
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  if (gdk && gdk_window_is_visible(gdk)) return gdk_display_get_monitor_at_window(display, gdk);
  if (GdkMonitor* primary = gdk_display_get_primary_monitor(display)) return primary;
  return gdk_display_get_monitor(display, 0);
}

}  // namespace

std::expected<PhysicalPosition, std::string> outer_position(const Window& window) {
  int x = 0;
  int y = 0;
  gtk_window_get_position(window.gtk_window(), &x, &y);
  const int scale = scale_of(window);
  auto px = physical<std::int32_t>(x, scale, "left edge");
  if (!px) return std::unexpected(px.error());
  auto py = physical<std::int32_t>(y, scale, "top edge");
  if (!py) return std::unexpected(py.error());
  return PhysicalPosition{*px, *py};
}

std::expected<PhysicalSize, std::string> inner_size(const Window& window) {
  const auto [width, height] = logical_inner_size(window);
  const int scale = scale_of(window);
  auto pw = physical<std::uint32_t>(width, scale, "width");
  if (!pw) return std::unexpected(pw.error());
  auto ph = physical<std::uint32_t>(height, scale, "height");
  if (!ph) return std::unexpected(ph.error());
  return PhysicalSize{*pw, *ph};
}

std::expected<PhysicalSize, std::string> outer_size(const Window& window) {
  const auto [width, height] = logical_inner_size(window);
  const auto [frame_width, frame_height] = logical_frame(window);
  const int scale = scale_of(window);
  // Widened before the addition, as the sum of two ints could overflow before physical() gets to
  // check it.
  auto pw = physical<std::uint32_t>(static_cast<long long>(width) + frame_width, scale, "outer width");
  if (!pw) return std::unexpected(pw.error());
  auto ph = physical<std::uint32_t>(static_cast<long long>(height) + frame_height, scale, "outer height");
  if (!ph) return std::unexpected(ph.error());
  return PhysicalSize{*pw, *ph};
}

// The result is only a request to GTK, so inner_size may still report the old size right after it.
// At scale 2 a width of 1001 becomes (1001 + 1) / 2 = 501 logical pixels, which is 1002 physical.
std::expected<void, std::string> set_inner_size(Window& window, PhysicalSize size) {
  const long long scale = scale_of(window);
  // Rounded up, so the client area is never smaller than asked for.
  const long long width = (static_cast<long long>(size.width) + scale - 1) / scale;
  const long long height = (static_cast<long long>(size.height) + scale - 1) / scale;
  // An unsigned 32-bit size can exceed int: 4294967295 at scale 1 does. The check must precede the
  // narrowing casts below.
  if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
    return std::unexpected(
        fmt::format("the size {} x {} is too large for the window", size.width, size.height));
  }
  // A size of 0 would reach GTK as 0, which it does not accept, so each side is at least 1.
  gtk_window_resize(window.gtk_window(), std::max(1, static_cast<int>(width)),
                    std::max(1, static_cast<int>(height)));
  return {};
}

void set_outer_position(Window& window, PhysicalPosition position) {
  const int scale = scale_of(window);
  // Floor division, so negative coordinates round the same way as positive ones.
  const auto logical = [scale](std::int32_t value) {
    // Plain division truncates towards zero: -3 / 2 is -1, while this gives -((3 + 1) / 2) = -2.
    // The value is widened before it is negated because the lowest 32-bit integer has no positive
    // counterpart.
    return value >= 0 ? value / scale : -((-static_cast<long long>(value) + scale - 1) / scale);
  };
  gtk_window_move(window.gtk_window(), static_cast<int>(logical(position.x)),
                  static_cast<int>(logical(position.y)));
}

void center(Window& window) {
  GdkMonitor* monitor = monitor_of(window);
  if (!monitor) return;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  const auto [width, height] = logical_inner_size(window);
  const auto [frame_width, frame_height] = logical_frame(window);
  // The frame counts towards the size, so the outer rectangle ends up centred. In a work area 1040
  // high starting at y = 40, a client height of 600 with a 40 pixel frame gives 40 + (1040 - 640)
  // / 2 = 240. Everything here is logical, so no scale is applied.
  gtk_window_move(window.gtk_window(), area.x + (area.width - width - frame_width) / 2,
                  area.y + (area.height - height - frame_height) / 2);
}

void set_maximized(Window& window, bool maximized) {
  if (maximized) {
    gtk_window_maximize(window.gtk_window());
  } else {
    gtk_window_unmaximize(window.gtk_window());
  }
}

void set_fullscreen(Window& window, bool fullscreen) {
  if (fullscreen) {
    gtk_window_fullscreen(window.gtk_window());
  } else {
    gtk_window_unfullscreen(window.gtk_window());
  }
}

void set_decorated(Window& window, bool decorated) {
  gtk_window_set_decorated(window.gtk_window(), decorated);
}

bool is_fullscreen(const Window& window) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window.gtk_window()));
  // Reads the state GDK last recorded, not what set_fullscreen asked for; a window that is not
  // realized has no GdkWindow and counts as not fullscreen.
  return gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN) != 0;
}

bool is_visible(const Window& window) {
  return gtk_widget_get_visible(GTK_WIDGET(window.gtk_window())) != FALSE;
}

bool is_decorated(const Window& window) { return gtk_window_get_decorated(window.gtk_window()) != FALSE; }

}  // namespace reelmark::shell::platform
