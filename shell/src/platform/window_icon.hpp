#pragma once
// The context's window icon as a GdkPixbuf, for the windows and the dialogs that show it.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "context/generated_context.hpp"
#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

// Borrows the icon's constant pixels; empty when they do not fill width x height.
[[nodiscard]] GObjectPtr<GdkPixbuf> window_icon_pixbuf(const context::WindowIcon& icon);

}  // namespace reelmark::shell::platform
