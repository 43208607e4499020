#include "platform/desktop_notifications.hpp"

#include <libnotify/notify.h>

#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

DesktopNotifications::DesktopNotifications(const std::string& app_name)
    : started_(notify_init(app_name.c_str())) {}

DesktopNotifications::~DesktopNotifications() {
  if (started_) notify_uninit();
}

std::expected<void, std::string> DesktopNotifications::show(const std::string& title,
                                                            const std::string& body) const {
  const auto notification =
      GObjectPtr<NotifyNotification>::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  GError* failure = nullptr;
  if (notify_notification_show(notification.get(), &failure)) return {};
  const GErrorPtr error(failure);
  return std::unexpected(std::string("cannot show the notification: ") +
                         (error ? error->message : "unknown error"));
}

}  // namespace reelmark::shell::platform
