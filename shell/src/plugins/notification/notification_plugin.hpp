// Plugin "notification": the web view's Notification interface, served through libnotify. Pages of
// the application's own origin are granted the permission when they ask, and each notification
// they show becomes a desktop notification with its title and body. The plugin's commands answer
// the same: "plugin:notification|is_permission_granted" true, "…|request_permission" "granted",
// "…|notify" {title, body} shows one.
//
// Threads: main thread only. The plugin watches web views as they start loading (a class-wide
// emission hook) and connects its handlers to each view once.
#pragma once

#include <string>

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins::notification {

class NotificationPlugin final : public platform::Plugin {
 public:
  // `origin`: the application's page origin, e.g. "http://localhost:17421".
  explicit NotificationPlugin(std::string origin) : origin_(std::move(origin)) {}
  ~NotificationPlugin() override;
  [[nodiscard]] std::string_view name() const override { return "notification"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

  [[nodiscard]] const std::string& origin() const { return origin_; }

 private:
  std::string origin_;
  unsigned long hook_ = 0;
  unsigned signal_ = 0;
  bool notify_started_ = false;
};

}  // namespace reelmark::shell::plugins::notification
