#include "platform/window_watch.hpp"

#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {

WindowWatch::WindowWatch(Window& window, Handlers handlers) : handlers_(std::move(handlers)) {
  GtkWidget* widget = GTK_WIDGET(window.gtk_window());
  // GDK has taken in the new geometry before these run, so the window reports it when asked.
  connections_.emplace_back(widget, "configure-event", G_CALLBACK(on_configure), this);
  connections_.emplace_back(widget, "window-state-event", G_CALLBACK(on_state), this);
  connections_.emplace_back(widget, "destroy", G_CALLBACK(on_destroy), this);
}

gboolean WindowWatch::on_configure(GtkWidget*, GdkEventConfigure*, gpointer self) {
  guard_event([self] { static_cast<WindowWatch*>(self)->handlers_.changed(); });
  return FALSE;
}

gboolean WindowWatch::on_state(GtkWidget*, GdkEventWindowState*, gpointer self) {
  guard_event([self] { static_cast<WindowWatch*>(self)->handlers_.changed(); });
  return FALSE;
}

void WindowWatch::on_destroy(GtkWidget*, gpointer self) {
  guard_event([self] {
    auto* watch = static_cast<WindowWatch*>(self);
    const auto destroyed = watch->handlers_.destroyed;  // the owner may release the watch here
    destroyed();
  });
}

}  // namespace reelmark::shell::platform
