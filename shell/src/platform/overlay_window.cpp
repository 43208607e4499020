/*
 * Lays an input-only GDK child window over part of a parent window and turns its pointer events
 * into handler calls. The surface is registered with the parent widget, so its events arrive as
 * signals of that widget; on_event passes them to handle, which keeps those of its own surface.
 * Parent and surface can both vanish before the overlay does, so the methods test the two weak
 * pointers before using them.
 */
#include "platform/overlay_window.hpp"

#include <algorithm>

#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {
namespace {

constexpr int overlay_events = GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK |
                               GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK;

int scale_of(GtkWidget* widget) { return std::max(1, gtk_widget_get_scale_factor(widget)); }

// GDK's child windows are placed in logical pixels.
GdkRectangle logical(PhysicalRect at, int scale) {
  // Division truncates and sizes are at least 1: at scale 2, {101, 51, 1, 41} becomes {50, 25, 1,
  // 20}.
  return {at.x / scale, at.y / scale, std::max(1, at.width / scale), std::max(1, at.height / scale)};
}

}  // namespace

std::expected<std::unique_ptr<OverlayWindow>, std::string> OverlayWindow::create(Window& parent,
                                                                                 PhysicalRect at,
                                                                                 Handlers handlers) {
  GtkWidget* widget = GTK_WIDGET(parent.gtk_window());
  GdkWindow* parent_surface = gtk_widget_get_window(widget);
  if (!parent_surface) return std::unexpected("window \"" + parent.label() + "\" has no surface yet");
  const GdkRectangle area = logical(at, scale_of(widget));
  GdkWindowAttr attributes{};
  attributes.window_type = GDK_WINDOW_CHILD;
  attributes.wclass = GDK_INPUT_ONLY;
  attributes.x = area.x;
  attributes.y = area.y;
  attributes.width = area.width;
  attributes.height = area.height;
  attributes.event_mask = overlay_events;
  // The mask tells GDK that x and y are filled in; without it they are ignored.
  GdkWindow* surface = gdk_window_new(parent_surface, &attributes, GDK_WA_X | GDK_WA_Y);
  if (!surface) return std::unexpected("window \"" + parent.label() + "\" refused a child surface");
  // GTK hands the surface's events to the window widget, where the overlay picks out its own.
  gtk_widget_register_window(widget, surface);
  std::unique_ptr<OverlayWindow> overlay(new OverlayWindow(widget, surface, std::move(handlers)));
  overlay->show_at(at);
  return overlay;
}

OverlayWindow::OverlayWindow(GtkWidget* parent, GdkWindow* surface, Handlers handlers)
    : parent_(parent), surface_(surface), handlers_(std::move(handlers)) {
  // GObject stores the address of the field and writes null there when the object goes, so an
  // overlay must never move in memory.
  g_object_add_weak_pointer(G_OBJECT(parent_), reinterpret_cast<gpointer*>(&parent_));
  g_object_add_weak_pointer(G_OBJECT(surface_), reinterpret_cast<gpointer*>(&surface_));
  for (const char* signal : {"motion-notify-event", "enter-notify-event", "leave-notify-event",
                             "button-press-event", "button-release-event"}) {
    connections_.emplace_back(parent_, signal, G_CALLBACK(on_event), this);
  }
}

OverlayWindow::~OverlayWindow() {
  // Disconnecting first keeps events from reaching an overlay that is being torn down. The surface
  // is then unregistered before it is destroyed, so the widget does not keep a dead window in its
  // list.
  connections_.clear();
  if (surface_) {
    g_object_remove_weak_pointer(G_OBJECT(surface_), reinterpret_cast<gpointer*>(&surface_));
    if (parent_) gtk_widget_unregister_window(parent_, surface_);
    gdk_window_destroy(surface_);
  }
  // The parent usually outlives the overlay; a weak pointer left behind would later write null
  // into freed memory.
  if (parent_) g_object_remove_weak_pointer(G_OBJECT(parent_), reinterpret_cast<gpointer*>(&parent_));
}

void OverlayWindow::show_at(PhysicalRect at) {
  if (!surface_ || !parent_) return;
  const GdkRectangle area = logical(at, scale_of(parent_));
  gdk_window_move_resize(surface_, area.x, area.y, area.width, area.height);
  gdk_window_show_unraised(surface_);
  // Showing unraised leaves the stacking order alone, so the raise on every call puts the surface
  // above its siblings, including ones added since.
  gdk_window_raise(surface_);
}

void OverlayWindow::hide() {
  if (surface_) gdk_window_hide(surface_);
}

gboolean OverlayWindow::on_event(GtkWidget*, GdkEvent* event, gpointer self) {
  // Stays false when a handler throws, so the event then goes on to the widget's other handlers.
  bool handled = false;
  guard_event([&] { handled = static_cast<OverlayWindow*>(self)->handle(*event); });
  return handled ? TRUE : FALSE;
}

bool OverlayWindow::handle(const GdkEvent& event) {
  // Events of the parent's other windows pass through unhandled. For the overlay's own, the
  // handler called must be set: an empty std::function throws, and guard_event would stop the
  // event loop.
  if (!surface_ || event.any.window != surface_) return false;
  switch (event.type) {
    case GDK_MOTION_NOTIFY:
    // Entering counts as moving, so the pointer is reported even if it then rests.
    case GDK_ENTER_NOTIFY:
      handlers_.pointer_moved();
      break;
    case GDK_LEAVE_NOTIFY:
      handlers_.pointer_left();
      break;
    case GDK_BUTTON_RELEASE:
      // Releases of other buttons are swallowed without a report.
      if (event.button.button == GDK_BUTTON_PRIMARY) handlers_.released();
      break;
    default:
      break;  // presses and double-clicks stop here
  }
  return true;
}

}  // namespace reelmark::shell::platform
