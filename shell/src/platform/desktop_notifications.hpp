#pragma once
// Desktop notifications through the session's notification service (libnotify). Main thread only.

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <string>

#include "platform/gobject_ptr.hpp"

// libnotify's notification object; only the source calls libnotify.
struct _NotifyNotification;

namespace reelmark::shell::platform {

// Connected to the service for as long as it lives. Every notification it shows is kept until the
// service reports it closed, so a click on it still finds its handler.
class DesktopNotifications {
 public:
  using Id = std::uint64_t;
  struct Handlers {
    // Runs when the user clicks the notification (its default action); a service that offers no
    // actions shows it without one.
    std::function<void()> clicked;
    // Runs when the service reports it closed (dismissed, expired or clicked away).
    std::function<void()> closed;
  };

  // `app_name`: what the service shows as the sender.
  explicit DesktopNotifications(const std::string& app_name);
  ~DesktopNotifications();
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  // False when the library could not start; `show` then fails too.
  [[nodiscard]] bool available() const { return started_; }
  // The error says why the service did not take it.
  [[nodiscard]] std::expected<Id, std::string> show(const std::string& title, const std::string& body,
                                                    Handlers handlers = {});
  // Withdraws a notification that is still shown; its handlers never run again. An id already
  // closed is no error.
  [[nodiscard]] std::expected<void, std::string> close(Id id);
  // Drops the handlers of a notification and leaves it shown, unclickable from then on.
  void forget(Id id) { shown_.erase(id); }

 private:
  struct Shown {
    GObjectPtr<_NotifyNotification> notification;
    SignalConnection closed;
    std::function<void()> on_closed;
  };
  static void on_closed(_NotifyNotification* notification, gpointer self);

  bool started_ = false;
  Id last_id_ = 0;
  std::map<Id, Shown> shown_;
};

}  // namespace reelmark::shell::platform
