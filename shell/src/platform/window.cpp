/*
 * Builds a top-level GTK window around one web view and passes its signals on to the owner's
 * callbacks. create refuses unusable settings, then build makes the widgets, connects the signals,
 * starts the load and shows the window if asked. The static handlers get the Window as their user
 * pointer and mostly work inside guard_event. Closing, whether by the user, the page or close(),
 * ends in the destroy signal, where destroyed_ is set and the owner is told. The last press and
 * last size are kept between signals for dragging and for telling resizes from moves.
 */
#include "platform/window.hpp"

#include "platform/compat.hpp"
#include "platform/event_guard.hpp"
#include "platform/frame_renderer.hpp"
#include "platform/navigation_policy.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::platform {
namespace {

constexpr double zoom_step = 1.1;
constexpr std::string_view log_target = "reelmark::shell::platform";

// GDK wants channels from 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2.
GdkRGBA to_gdk(const Rgba& color) {
  return {color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0};
}

}  // namespace

// Both checks come before any widget exists, so a refusal leaves nothing to undo.
std::expected<std::unique_ptr<Window>, std::string> Window::create(const WindowSettings& settings,
                                                                   WindowEnvironment environment) {
  if (!environment.web_context)
    return std::unexpected("window \"" + settings.label + "\" has no web context");
  if (!settings.app_path.empty()) {
    return std::unexpected("window \"" + settings.label + "\" names the app path \"" + settings.app_path +
                           "\", but no embedded asset origin is registered");
  }
  // The three owner callbacks are moved out of the environment here and below, so build must not
  // look for them there. They are in place before build connects the handlers that use them.
  std::unique_ptr<Window> window(new Window(settings, std::move(environment.on_destroyed)));
  window->on_resized_ = std::move(environment.on_resized);
  window->open_in_browser_ = std::move(environment.open_in_browser);
  window->build(environment);
  return window;
}

Window::Window(WindowSettings settings, std::function<void()> on_destroyed)
    : settings_(std::move(settings)), on_destroyed_(std::move(on_destroyed)) {}

Window::~Window() {
  // Disconnected first, so that destroying the widget below does not run on_destroy and call the
  // owner back about a Window it is already deleting.
  connections_.clear();
  if (!destroyed_ && window_) gtk_widget_destroy(window_.get());
}

void Window::build(const WindowEnvironment& environment) {
  // GTK itself owns a new toplevel's first reference and drops it on destroy. The one taken here
  // keeps the pointer valid after that, until this Window is released.
  window_ = GObjectPtr<GtkWidget>::ref(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  apply_window_settings();
  if (environment.parent) gtk_window_set_transient_for(gtk_window(), environment.parent);

  WebKitSettings* web_settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(web_settings, settings_.developer_extras);
  webkit_settings_set_enable_javascript(web_settings, settings_.javascript);
  if (settings_.user_agent) webkit_settings_set_user_agent(web_settings, settings_.user_agent->c_str());
  if (frame_renderer_in_use() == FrameRenderer::shared_memory)
    compat::turn_off_view_transitions(web_settings);
  // The web context, automation flag and content manager can be given only at construction, hence
  // one g_object_new call. The argument list ends at the first null name: without a content
  // manager the "user-content-manager" slot is that null, and the value after it is never read.
  view_ = GObjectPtr<GtkWidget>::ref(GTK_WIDGET(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", environment.web_context, "settings", web_settings,
      "is-controlled-by-automation", environment.controlled_by_automation ? TRUE : FALSE,
      environment.user_content ? "user-content-manager" : nullptr, environment.user_content, nullptr)));
  // The view holds its own reference to the settings; this gives up the one from
  // webkit_settings_new.
  g_object_unref(web_settings);

  // Transparency wins over a background colour when both are set.
  if (settings_.transparent) {
    webkit_web_view_set_background_color(web_view(), &compat::transparent_black);
  } else if (settings_.background) {
    const GdkRGBA color = to_gdk(*settings_.background);
    webkit_web_view_set_background_color(web_view(), &color);
  }
  gtk_container_add(GTK_CONTAINER(window_.get()), view_.get());

  // Connected before the load and the first show, so that the first address already passes
  // on_decide_policy and the first realize reaches apply_wm_functions.
  connections_.emplace_back(window_.get(), "realize", G_CALLBACK(on_realize), this);
  connections_.emplace_back(window_.get(), "destroy", G_CALLBACK(on_destroy), this);
  connections_.emplace_back(view_.get(), "close", G_CALLBACK(on_view_close), this);
  connections_.emplace_back(view_.get(), "web-process-terminated", G_CALLBACK(on_web_process_terminated),
                            this);
  connections_.emplace_back(view_.get(), "button-press-event", G_CALLBACK(on_button_press), this);
  connections_.emplace_back(window_.get(), "configure-event", G_CALLBACK(on_configure), this);
  connections_.emplace_back(view_.get(), "decide-policy", G_CALLBACK(on_decide_policy), this);
  if (settings_.zoom_hotkeys) {
    connections_.emplace_back(window_.get(), "key-press-event", G_CALLBACK(on_key_press), this);
  }

  if (environment.on_view_created) environment.on_view_created(web_view());
  webkit_web_view_load_uri(web_view(), settings_.url.c_str());
  // Shown even in a hidden window, so a later show() needs to deal with the window only.
  gtk_widget_show(view_.get());
  if (settings_.visible) {
    show();
    if (settings_.focus_on_show) focus();
  }
}

void Window::apply_window_settings() {
  GtkWindow* window = gtk_window();
  const WindowSettings& s = settings_;
  gtk_window_set_title(window, s.title.c_str());
  gtk_window_set_default_size(window, s.default_size.width, s.default_size.height);
  GdkGeometry hints{};
  int mask = 0;
  if (s.min_size) {
    hints.min_width = s.min_size->width;
    hints.min_height = s.min_size->height;
    mask |= GDK_HINT_MIN_SIZE;
  }
  if (s.max_size) {
    hints.max_width = s.max_size->width;
    hints.max_height = s.max_size->height;
    mask |= GDK_HINT_MAX_SIZE;
  }
  // The mask names the fields that count: with only a minimum of 400x300 set, the maximum left at
  // zero is ignored. Without either limit no hints are set.
  if (mask) gtk_window_set_geometry_hints(window, nullptr, &hints, static_cast<GdkWindowHints>(mask));
  if (s.position) gtk_window_move(window, s.position->x, s.position->y);
  if (s.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(window, s.resizable);
  gtk_window_set_decorated(window, s.decorated);
  gtk_window_set_deletable(window, s.deletable);
  gtk_window_set_accept_focus(window, s.accept_focus);
  gtk_window_set_focus_on_map(window, s.focus_on_show);
  gtk_window_set_keep_above(window, s.keep_above);
  gtk_window_set_keep_below(window, s.keep_below);
  gtk_window_set_skip_taskbar_hint(window, s.skip_taskbar);
  if (s.sticky) gtk_window_stick(window);
  if (s.fullscreen) gtk_window_fullscreen(window);
  if (s.maximized) gtk_window_maximize(window);
  if (s.wm_class) compat::set_wm_class(window, *s.wm_class);
  if (s.theme) {
    // GTK keeps the dark-theme preference per screen, not per window.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
                 *s.theme == ThemePreference::Dark ? TRUE : FALSE, nullptr);
  }
  if (s.transparent) {
    GdkScreen* screen = gtk_widget_get_screen(window_.get());
    // A visual has to be chosen before the window is realised, which is why this happens during
    // build. A screen without an alpha visual keeps the default one.
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) gtk_widget_set_visual(window_.get(), visual);
    gtk_widget_set_app_paintable(window_.get(), TRUE);
  }
}

// Needs the GdkWindow, which exists only once the widget is realised, so on_realize calls this
// rather than build.
void Window::apply_wm_functions() {
  int excluded = 0;
  if (!settings_.maximizable) excluded |= GDK_FUNC_MAXIMIZE;
  if (!settings_.minimizable) excluded |= GDK_FUNC_MINIMIZE;
  if (!settings_.deletable) excluded |= GDK_FUNC_CLOSE;
  // GDK_FUNC_ALL combined with other bits means "all but these".
  if (excluded) {
    // With only minimizable off, the value is ALL | MINIMIZE, which allows everything except
    // minimising.
    gdk_window_set_functions(gtk_widget_get_window(window_.get()),
                             static_cast<GdkWMFunction>(GDK_FUNC_ALL | excluded));
  }
}

void Window::show() { gtk_widget_show(window_.get()); }

// Presenting also shows a hidden window and restores a minimised one, so this does more than move
// the focus.
void Window::focus() { gtk_window_present(gtk_window()); }

// The destroy signal runs inside this call, and the owner may delete the Window there, so nothing
// may touch a member afterwards. A second close does nothing.
void Window::close() {
  if (!destroyed_) gtk_widget_destroy(window_.get());
}

void Window::minimize() { gtk_window_iconify(gtk_window()); }

void Window::toggle_maximize() {
  // GTK updates this state when the window system reports the change, so two quick calls can both
  // see the old state and ask for the same thing.
  if (is_maximized()) {
    gtk_window_unmaximize(gtk_window());
  } else {
    gtk_window_maximize(gtk_window());
  }
}

bool Window::is_maximized() const { return gtk_window_is_maximized(gtk_window()) != FALSE; }

void Window::set_title(const std::string& title) { gtk_window_set_title(gtk_window(), title.c_str()); }

bool Window::start_dragging() {
  // Only the latest press counts: a right click after a left one replaces it, and the drag is
  // refused. The window manager needs that press's button, root position and time to take over the
  // pointer.
  if (!last_press_ || last_press_->button != GDK_BUTTON_PRIMARY) return false;
  gtk_window_begin_move_drag(gtk_window(), last_press_->button, last_press_->x_root, last_press_->y_root,
                             last_press_->time);
  return true;
}

// Returns true only for a key it used. The steps multiply, so two presses of plus go from 1.0 to
// 1.1 to 1.21, and two of minus lead back to about 1.0.
bool Window::zoom_hotkey(const GdkEventKey& event) {
  if (!(event.state & GDK_CONTROL_MASK)) return false;
  WebKitWebView* view = web_view();
  const double zoom = webkit_web_view_get_zoom_level(view);
  switch (event.keyval) {
    case GDK_KEY_plus:
    // On many layouts plus is Shift and the equals key, so accepting equal lets Ctrl work without
    // Shift.
    case GDK_KEY_equal:
    case GDK_KEY_KP_Add:
      webkit_web_view_set_zoom_level(view, zoom * zoom_step);
      return true;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract:
      webkit_web_view_set_zoom_level(view, zoom / zoom_step);
      return true;
    case GDK_KEY_0:
    case GDK_KEY_KP_0:
      webkit_web_view_set_zoom_level(view, 1.0);
      return true;
    default:
      return false;
  }
}

void Window::on_realize(GtkWidget*, gpointer self) {
  guard_event([self] { static_cast<Window*>(self)->apply_wm_functions(); });
}

void Window::on_destroy(GtkWidget*, gpointer self) {
  guard_event([self] {
    auto* window = static_cast<Window*>(self);
    // Set before the owner is told: if it deletes the Window from the callback, the destructor
    // sees the flag and does not destroy the widget again.
    window->destroyed_ = true;
    // Last action: the owner may delete this Window from here, so call a copy of the callback.
    const auto notify = window->on_destroyed_;
    if (notify) notify();
  });
}

void Window::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                       gpointer self) {
  guard_event([&] {
    // The window stays, blank, until the page is loaded again; the log is where a user's report
    // of an empty window can be traced back to its cause.
    const char* cause = reason == WEBKIT_WEB_PROCESS_CRASHED                 ? "crashed"
                        : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit"
                                                                             : "was ended by the shell";
    log::error(log_target, "the page process of window \"{}\" {}",
               static_cast<Window*>(self)->settings_.label, cause);
  });
}

gboolean Window::on_key_press(GtkWidget*, GdkEventKey* event, gpointer self) {
  // Stays false if the handler panics. FALSE lets the key travel on to the page, while TRUE keeps
  // a used zoom key from it.
  bool handled = false;
  guard_event([&] { handled = static_cast<Window*>(self)->zoom_hotkey(*event); });
  return handled ? TRUE : FALSE;
}

gboolean Window::on_button_press(GtkWidget*, GdkEventButton* event, gpointer self) {
  guard_event([&] {
    // Copied because the event belongs to GTK and is gone after the handler, while start_dragging
    // may be called later.
    static_cast<Window*>(self)->last_press_ = Press{.button = static_cast<int>(event->button),
                                                    .x_root = static_cast<int>(event->x_root),
                                                    .y_root = static_cast<int>(event->y_root),
                                                    .time = event->time};
  });
  return FALSE;  // the page still receives the press
}

gboolean Window::on_configure(GtkWidget*, GdkEventConfigure* event, gpointer self) {
  guard_event([&] {
    auto* window = static_cast<Window*>(self);
    // GTK reports logical pixels and the owner expects physical ones: 800x600 at scale 2 is passed
    // on as 1600x1200. The stored size starts at 0x0, so the first configure is reported too.
    const int scale = gtk_widget_get_scale_factor(window->window_.get());
    const int width = event->width * scale;
    const int height = event->height * scale;
    // Configure also reports moves; only a change of size is a resize.
    if (width == window->last_width_ && height == window->last_height_) return;
    window->last_width_ = width;
    window->last_height_ = height;
    if (window->on_resized_) window->on_resized_(width, height);
  });
  return FALSE;
}

void Window::on_view_close(WebKitWebView*, gpointer self) {
  // A page closing itself takes the same path as close(), so the owner hears of it through
  // on_destroy.
  guard_event([self] { static_cast<Window*>(self)->close(); });
}

gboolean Window::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, gpointer self) {
  // Only these two types carry a navigation action, which the cast below relies on. Response
  // decisions go to WebKit's default.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* window = static_cast<Window*>(self);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = target != nullptr ? target : "";
  // The verdict weighs the window's own address against the target, along with whether a new
  // window is wanted and whether the user caused it.
  const NavigationVerdict verdict =
      navigation_verdict(window->settings_.url, url, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION,
                         webkit_navigation_action_is_user_gesture(action) != FALSE);
  if (verdict == NavigationVerdict::load) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  // Every verdict but load ends here, including the one that opens the browser: the view itself
  // stays where it is.
  webkit_policy_decision_ignore(decision);
  // Only the origin: the rest of a refused address may carry what the log must not keep.
  log::warn(log_target, "window \"{}\" refused to go to {}", window->settings_.label, origin_of(url));
  // The browser gets the full address, unlike the log. Without a callback the navigation is simply
  // dropped.
  if (verdict == NavigationVerdict::open_in_browser && window->open_in_browser_)
    window->open_in_browser_(url);
  return TRUE;
}

}  // namespace reelmark::shell::platform
