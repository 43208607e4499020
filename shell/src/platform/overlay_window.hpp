#pragma once
// An invisible window inside a window's client area that takes the pointer there: an input-only
// child of the window's own surface, stacked above the web view. It reports the pointer moving
// over it, leaving it and the primary button's release; presses and double-clicks stop at it
// and do nothing. It goes away with its parent window. Main thread only.

#include <gtk/gtk.h>

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gobject_ptr.hpp"
#include "platform/window.hpp"

namespace reelmark::shell::platform {

// Physical pixels relative to the top-left corner of the parent's client area.
struct PhysicalRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class OverlayWindow {
 public:
  struct Handlers {
    std::function<void()> pointer_moved;  // entered or moved over the overlay
    std::function<void()> pointer_left;
    std::function<void()> released;  // primary button released over the overlay
  };

  // Created shown at `at`, above the parent's other content, without taking the focus. Fails
  // while the parent has no surface of its own yet.
  [[nodiscard]] static std::expected<std::unique_ptr<OverlayWindow>, std::string> create(Window& parent,
                                                                                         PhysicalRect at,
                                                                                         Handlers handlers);
  OverlayWindow(const OverlayWindow&) = delete;
  OverlayWindow& operator=(const OverlayWindow&) = delete;
  ~OverlayWindow();

  void show_at(PhysicalRect at);
  void hide();

 private:
  OverlayWindow(GtkWidget* parent, GdkWindow* surface, Handlers handlers);
  static gboolean on_event(GtkWidget*, GdkEvent* event, gpointer self);
  bool handle(const GdkEvent& event);

  GtkWidget* parent_;   // weak: cleared when the parent widget goes
  GdkWindow* surface_;  // weak: destroyed by GDK together with the parent's surface
  Handlers handlers_;
  std::vector<SignalConnection> connections_;
};

}  // namespace reelmark::shell::platform
