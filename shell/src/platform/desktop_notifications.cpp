#include "platform/desktop_notifications.hpp"

#include <string_view>

#include <libnotify/notify.h>

#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

DesktopNotifications::DesktopNotifications(const std::string& app_name)
    : started_(notify_init(app_name.c_str())) {}

DesktopNotifications::~DesktopNotifications() {
  if (started_) notify_uninit();
}

namespace {

bool service_offers_actions() {
  GList* capabilities = notify_get_server_caps();
  bool actions = false;
  for (GList* item = capabilities; item != nullptr; item = item->next) {
    if (std::string_view(static_cast<const char*>(item->data)) == "actions") actions = true;
  }
  g_list_free_full(capabilities, g_free);
  return actions;
}

void on_default_action(NotifyNotification*, char*, gpointer click) {
  (*static_cast<std::function<void()>*>(click))();
}

void delete_click(gpointer click) { delete static_cast<std::function<void()>*>(click); }

// The reference that keeps a clickable notification alive until the service closes it.
void on_closed(NotifyNotification* notification, gpointer) { g_object_unref(notification); }

}  // namespace

std::expected<void, std::string> DesktopNotifications::show(const std::string& title, const std::string& body,
                                                            std::function<void()> on_click) const {
  const auto notification =
      GObjectPtr<NotifyNotification>::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  const bool clickable = on_click && service_offers_actions();
  if (clickable) {
    notify_notification_add_action(notification.get(), "default", "Open", on_default_action,
                                   new std::function<void()>(std::move(on_click)), delete_click);
  }
  GError* failure = nullptr;
  if (notify_notification_show(notification.get(), &failure)) {
    if (clickable) {
      g_object_ref(notification.get());
      g_signal_connect(notification.get(), "closed", G_CALLBACK(on_closed), nullptr);
    }
    return {};
  }
  const GErrorPtr error(failure);
  return std::unexpected(std::string("cannot show the notification: ") +
                         (error ? error->message : "unknown error"));
}

}  // namespace reelmark::shell::platform
