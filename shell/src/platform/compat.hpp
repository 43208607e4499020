#pragma once
// Workarounds for the GTK 3 / WebKitGTK 4.1 versions the shell builds against, each with its
// reason, so they can go when the versions move on.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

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

// WebKitGTK 2.50 ends the whole program (a crash in the UI process) as soon as a page starts a
// view transition while the shared-memory renderer draws its frames, so views drawn that way get
// none: the page sees no startViewTransition and changes at once, as it does without motion.
inline void turn_off_view_transitions(WebKitSettings* settings) {
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const std::string_view id = webkit_feature_get_identifier(feature);
    if (id == "ViewTransitions" || id == "CrossDocumentViewTransitions") {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
  webkit_feature_list_unref(features);
}

}  // namespace reelmark::shell::platform::compat
