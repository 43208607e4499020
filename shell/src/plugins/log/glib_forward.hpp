// GLib's log output (GTK, GDK, WebKit, libsoup, GLib itself) goes into the shell log under the
// module roots of those libraries instead of standard error.
#pragma once

#include <string>
#include <string_view>

namespace reelmark::shell::log {

// Installs the GLib log writer once per process; later calls do nothing.
void forward_glib_log();

// Target of a line of a GLib log domain: "Gtk" -> "gtk", "Gdk" -> "gtk::gdk", "WebKit…" ->
// "webkit", "libsoup" -> "soup", "GLib…" or no domain -> "glib", any other domain as it is.
[[nodiscard]] std::string glib_domain_target(std::string_view domain);

}  // namespace reelmark::shell::log
