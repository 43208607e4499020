// Plugin "notification": the web view's Notification interface, served as desktop notifications.
// Pages of the application's own origin hold the permission from the start and are granted it
// when they ask; pages of any other origin are refused (platform/web_notifications.hpp). Each
// notification a page shows becomes a desktop notification with its title and body. The plugin's
// commands answer the same: "plugin:notification|is_permission_granted" true,
// "…|request_permission" "granted", "…|notify" {title, body, data?} shows one. A click on either
// kind brings the main window forward and tells the page (notification_request.hpp); the page's
// own notification also gets its click event.
//
// Threads: main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop_notifications.hpp"
#include "platform/plugin.hpp"
#include "platform/web_notifications.hpp"

namespace reelmark::shell::plugins::notification {

class NotificationPlugin final : public platform::Plugin {
 public:
  // `origin`: the application's page origin, e.g. "http://localhost:17421". `bring_forward` shows
  // and focuses the application's main window.
  using BringForward = std::function<void(platform::App&)>;
  NotificationPlugin(std::string origin, BringForward bring_forward)
      : origin_(std::move(origin)), bring_forward_(std::move(bring_forward)) {}
  [[nodiscard]] std::string_view name() const override { return "notification"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  std::string origin_;
  BringForward bring_forward_;
  // The page's notifications need the service: declared first, so it is released last.
  std::unique_ptr<platform::DesktopNotifications> desktop_;
  std::unique_ptr<platform::WebNotifications> web_;
};

}  // namespace reelmark::shell::plugins::notification
