#pragma once
// Tells its owner when a window moves, is resized or changes its maximised or fullscreen state,
// and when the window is destroyed. Stops watching when it is released. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "platform/gobject_ptr.hpp"
#include "platform/window.hpp"

namespace reelmark::shell::platform {

class WindowWatch {
 public:
  struct Handlers {
    std::function<void()> changed;    // after a move, a resize or a state change
    std::function<void()> destroyed;  // the window is going; its last geometry was reported
  };
  WindowWatch(Window& window, Handlers handlers);
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

 private:
  static gboolean on_configure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static gboolean on_state(GtkWidget*, GdkEventWindowState*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);

  Handlers handlers_;
  std::vector<SignalConnection> connections_;
};

}  // namespace reelmark::shell::platform
