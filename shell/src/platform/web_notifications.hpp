#pragma once
// The web views' Notification interface. Pages of one origin (the application's own) hold the
// permission from the start and are granted it when they ask; pages of any other origin are
// refused. Each notification a page shows is handed on with its title and body.
//
// Threads: main thread only. Every web view the application creates from now on is watched; once
// per web context, the context is handed the origin's permission for its web processes.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/app.hpp"
#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

class WebNotifications {
 public:
  using Shown = std::function<void(const std::string& title, const std::string& body)>;
  // `origin`, e.g. "http://localhost:17421". Must outlive no web view it watches: the
  // application's plugins live as long as its windows.
  WebNotifications(App& app, std::string origin, Shown shown);
  ~WebNotifications();
  WebNotifications(const WebNotifications&) = delete;
  WebNotifications& operator=(const WebNotifications&) = delete;

 private:
  void watch(WebKitWebView* view);
  [[nodiscard]] bool own_page(WebKitWebView* view) const;
  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
  static gboolean on_show_notification(WebKitWebView*, WebKitNotification* notification, gpointer self);
  static void on_initialize_permissions(WebKitWebContext* context, gpointer self);

  std::string origin_;
  Shown shown_;
  std::set<WebKitWebContext*> contexts_;  // those already handed the permission
  std::vector<SignalConnection> connections_;
};

}  // namespace reelmark::shell::platform
