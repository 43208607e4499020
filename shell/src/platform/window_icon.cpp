/*
 * Wraps RGBA bytes, four per pixel without row padding, in a pixbuf that does not copy them.
 */
#include "platform/window_icon.hpp"

namespace reelmark::shell::platform {

GObjectPtr<GdkPixbuf> window_icon_pixbuf(const context::WindowIcon& icon) {
  const std::size_t stride = static_cast<std::size_t>(icon.width) * 4;
  if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != stride * icon.height) return {};
  // No destroy function is passed, so the pixbuf never frees the pixels and they must outlive it.
  return GObjectPtr<GdkPixbuf>::adopt(
      gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon.width),
                               static_cast<int>(icon.height), static_cast<int>(stride), nullptr, nullptr));
}

}  // namespace reelmark::shell::platform
