#pragma once
// Desktop notifications through the session's notification service (libnotify). Main thread only.

#include <expected>
#include <functional>
#include <string>

namespace reelmark::shell::platform {

// Connected to the service for as long as it lives.
class DesktopNotifications {
 public:
  // `app_name`: what the service shows as the sender.
  explicit DesktopNotifications(const std::string& app_name);
  ~DesktopNotifications();
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  // False when the library could not start; `show` then fails too.
  [[nodiscard]] bool available() const { return started_; }
  // The error says why the service did not take it. `on_click`, when set, runs on the main thread
  // when the user clicks the notification (its default action); a service that offers no actions
  // shows it without one. The notification is kept until the service reports it closed.
  [[nodiscard]] std::expected<void, std::string> show(const std::string& title, const std::string& body,
                                                      std::function<void()> on_click = {}) const;

 private:
  bool started_ = false;
};

}  // namespace reelmark::shell::platform
