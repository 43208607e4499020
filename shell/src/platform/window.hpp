#pragma once
// One application window: a GtkWindow holding one WebKitWebView, built from WindowSettings.
// Main thread only: created, shown, focused and destroyed there (reach it through `dispatch`).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gobject_ptr.hpp"
#include "platform/window_settings.hpp"

namespace reelmark::shell::platform {

struct WindowEnvironment {
  WebKitWebContext* web_context = nullptr;
  GtkWindow* parent = nullptr;                       // transient-for, when the record names one
  bool controlled_by_automation = false;             // construct-only property of the view
  std::function<void()> on_destroyed;                // the GtkWindow is gone (closed by the user or the page)
  WebKitUserContentManager* user_content = nullptr;  // the page bridge's, construct-only
  std::function<void(int width, int height)> on_resized;  // inner size changed, physical pixels
  std::function<void(WebKitWebView*)> on_view_created;    // before the view's first load
  // A refused http(s) address the user asked for (navigation_policy.hpp); unset: just refused.
  std::function<void(const std::string& url)> open_in_browser;
};

class Window {
 public:
  // The window is realised hidden unless settings.visible; the view starts loading at once.
  static std::expected<std::unique_ptr<Window>, std::string> create(const WindowSettings& settings,
                                                                    WindowEnvironment environment);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  const std::string& label() const { return settings_.label; }
  void show();
  void focus();
  void close();
  void minimize();
  void toggle_maximize();
  [[nodiscard]] bool is_maximized() const;
  void set_title(const std::string& title);
  // Moves the window with the pointer from the latest primary-button press on the view; false
  // when there is none to start from.
  bool start_dragging();

  GtkWindow* gtk_window() const { return GTK_WINDOW(window_.get()); }
  WebKitWebView* web_view() const { return WEBKIT_WEB_VIEW(view_.get()); }

 private:
  Window(WindowSettings settings, std::function<void()> on_destroyed);
  void build(const WindowEnvironment& environment);
  void apply_window_settings();
  void apply_wm_functions();
  bool zoom_hotkey(const GdkEventKey& event);

  static void on_realize(GtkWidget*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static gboolean on_key_press(GtkWidget*, GdkEventKey* event, gpointer self);
  static void on_view_close(WebKitWebView*, gpointer self);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                        gpointer self);
  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean on_configure(GtkWidget*, GdkEventConfigure* event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);

  struct Press {
    int button = 0;
    int x_root = 0;
    int y_root = 0;
    guint32 time = 0;
  };

  WindowSettings settings_;
  std::function<void()> on_destroyed_;
  std::function<void(int, int)> on_resized_;
  std::function<void(const std::string&)> open_in_browser_;
  std::optional<Press> last_press_;
  int last_width_ = 0;
  int last_height_ = 0;
  GObjectPtr<GtkWidget> window_;
  GObjectPtr<GtkWidget> view_;
  bool destroyed_ = false;
  std::vector<SignalConnection> connections_;
};

}  // namespace reelmark::shell::platform
