#pragma once
// The web views' Notification interface. Pages of one origin (the application's own) hold the
// permission from the start and are granted it when they ask; pages of any other origin are
// refused. Each notification a page shows becomes a desktop notification with its title and body;
// a click on it is reported, and the page's notification then gets its click event. One the page
// closes (or replaces by its tag) is withdrawn from the desktop.
//
// Threads: main thread only. Every web view the application creates from now on is watched; once
// per web context, the context is handed the origin's permission for its web processes.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/app.hpp"
#include "platform/desktop_notifications.hpp"
#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

class WebNotifications {
 public:
  // `tag`: the notification's tag, "" without one. `page_click` hands the click to the page's
  // notification object; the callee decides when.
  using Clicked = std::function<void(const std::string& tag, const std::function<void()>& page_click)>;
  // `origin`, e.g. "http://localhost:17421". `desktop` must outlive this.
  WebNotifications(App& app, std::string origin, DesktopNotifications& desktop, Clicked clicked);
  ~WebNotifications();
  WebNotifications(const WebNotifications&) = delete;
  WebNotifications& operator=(const WebNotifications&) = delete;

 private:
  struct Shown {
    GObjectPtr<WebKitNotification> notification;
    SignalConnection withdrawn;
    DesktopNotifications::Id desktop = 0;
  };
  void watch(WebKitWebView* view);
  [[nodiscard]] bool own_page(WebKitWebView* view) const;
  void show(WebKitNotification* notification);
  void click(guint64 id);
  void withdraw(guint64 id);
  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
  static gboolean on_show_notification(WebKitWebView*, WebKitNotification* notification, gpointer self);
  static void on_notification_closed(WebKitNotification* notification, gpointer self);
  static void on_initialize_permissions(WebKitWebContext* context, gpointer self);

  std::string origin_;
  DesktopNotifications& desktop_;
  Clicked clicked_;
  std::set<WebKitWebContext*> contexts_;  // those already handed the permission
  std::vector<SignalConnection> connections_;
  std::map<guint64, Shown> shown_;  // by WebKit's notification id, while on the desktop
};

}  // namespace reelmark::shell::platform
