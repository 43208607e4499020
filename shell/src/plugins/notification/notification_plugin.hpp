// Plugin "notification": the web view's Notification interface, served through libnotify. Pages of
// the application's own origin hold the permission from the start and are granted it when they
// ask; pages of any other origin are refused. Each notification a page shows becomes a desktop
// notification with its title and body. The plugin's commands answer the same:
// "plugin:notification|is_permission_granted" true, "…|request_permission" "granted",
// "…|notify" {title, body} shows one.
//
// Threads: main thread only. The application tells the plugin of every web view before the view
// loads its first page; the plugin connects its handlers to the view and, once per web context,
// hands the context the origins' permissions for its web processes.
#pragma once

#include <webkit2/webkit2.h>

#include <set>
#include <string>
#include <vector>

#include "platform/gobject_ptr.hpp"
#include "platform/plugin.hpp"

namespace reelmark::shell::plugins::notification {

class NotificationPlugin final : public platform::Plugin {
 public:
  // `origin`: the application's page origin, e.g. "http://localhost:17421".
  explicit NotificationPlugin(std::string origin) : origin_(std::move(origin)) {}
  ~NotificationPlugin() override;
  [[nodiscard]] std::string_view name() const override { return "notification"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  void watch(WebKitWebView* view);
  [[nodiscard]] bool own_page(WebKitWebView* view) const;
  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
  static gboolean on_show_notification(WebKitWebView*, WebKitNotification* notification, gpointer);
  static void on_initialize_permissions(WebKitWebContext* context, gpointer self);

  std::string origin_;
  bool notify_started_ = false;
  std::set<WebKitWebContext*> contexts_;  // those already handed the permissions
  std::vector<platform::SignalConnection> connections_;
};

}  // namespace reelmark::shell::plugins::notification
