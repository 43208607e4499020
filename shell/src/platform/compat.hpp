#pragma once
// Workarounds for the GTK 3 / WebKitGTK 4.1 versions the shell builds against, each with its
// reason, so they can go when the versions move on.

#include <gtk/gtk.h>

#include <string>

namespace reelmark::shell::platform::compat {

// WebKitGTK only makes a view's background see-through with a fully transparent colour.
inline constexpr GdkRGBA transparent_black{0.0, 0.0, 0.0, 0.0};

// GTK 3.22 deprecated gtk_window_set_wmclass without a replacement for setting an X11 WM_CLASS
// name per window; it still works on X11 and is ignored elsewhere.
inline void set_wm_class(GtkWindow* window, const std::string& name) {
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_window_set_wmclass(window, name.c_str(), name.c_str());
  G_GNUC_END_IGNORE_DEPRECATIONS
}

}  // namespace reelmark::shell::platform::compat
