/*
 * Shows notifications through libnotify and keeps a table from id to the live notification object
 * and its closed handler. An entry is added only after the service has accepted the notification,
 * and leaves when the service reports it closed or the caller closes or forgets it. The click
 * handler is not in the table: it travels with the notification's action, which frees it.
 */
#include "platform/desktop_notifications.hpp"

#include <string_view>
#include <utility>

#include <libnotify/notify.h>

namespace reelmark::shell::platform {

DesktopNotifications::DesktopNotifications(const std::string& app_name)
    : started_(notify_init(app_name.c_str())) {}

DesktopNotifications::~DesktopNotifications() {
  // The notification objects must go before the library shuts down; left to the member
  // destructors, they would go after it.
  shown_.clear();
  if (started_) notify_uninit();
}

namespace {

bool service_offers_actions() {
  GList* capabilities = notify_get_server_caps();
  bool actions = false;
  for (GList* item = capabilities; item != nullptr; item = item->next) {
    if (std::string_view(static_cast<const char*>(item->data)) == "actions") actions = true;
  }
  // The caller owns both the list and its strings.
  g_list_free_full(capabilities, g_free);
  return actions;
}

void on_default_action(NotifyNotification*, char*, gpointer click) {
  (*static_cast<std::function<void()>*>(click))();
}

void delete_click(gpointer click) { delete static_cast<std::function<void()>*>(click); }

}  // namespace

std::expected<DesktopNotifications::Id, std::string> DesktopNotifications::show(const std::string& title,
                                                                                const std::string& body,
                                                                                Handlers handlers) {
  auto notification =
      GObjectPtr<NotifyNotification>::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  // The action has to be added before the notification is shown. Without service support the click
  // handler is simply not attached.
  if (handlers.clicked && service_offers_actions()) {
    // libnotify takes over the heap copy and frees it through `delete_click`.
    notify_notification_add_action(notification.get(), "default", "Open", on_default_action,
                                   new std::function<void()>(std::move(handlers.clicked)), delete_click);
  }
  GError* failure = nullptr;
  // On failure no id is used up and no entry is made, so the closed handler never runs.
  if (!notify_notification_show(notification.get(), &failure)) {
    const GErrorPtr error(failure);
    return std::unexpected(std::string("cannot show the notification: ") +
                           (error ? error->message : "unknown error"));
  }
  // Counting starts at 1, so the first notification does not get id 0.
  const Id id = ++last_id_;
  Shown& shown = shown_[id];
  // Connected before the next line moves the pointer out of `notification`.
  shown.closed = SignalConnection(notification.get(), "closed", G_CALLBACK(on_closed), this);
  shown.notification = std::move(notification);
  shown.on_closed = std::move(handlers.closed);
  return id;
}

std::expected<void, std::string> DesktopNotifications::close(Id id) {
  const auto found = shown_.find(id);
  if (found == shown_.end()) return {};
  // The local reference keeps the object alive for the call below, while the erased entry means a
  // closed signal finds no handler to run.
  const GObjectPtr<NotifyNotification> notification = std::move(found->second.notification);
  shown_.erase(found);
  GError* failure = nullptr;
  if (notify_notification_close(notification.get(), &failure)) return {};
  const GErrorPtr error(failure);
  return std::unexpected(std::string("cannot withdraw the notification: ") +
                         (error ? error->message : "unknown error"));
}

void DesktopNotifications::on_closed(NotifyNotification* notification, gpointer self) {
  auto& shown = static_cast<DesktopNotifications*>(self)->shown_;
  // The signal brings the object and not its id, so the table is searched by pointer.
  for (auto entry = shown.begin(); entry != shown.end(); ++entry) {
    if (entry->second.notification.get() != notification) continue;
    // Out of the table before the handler runs, which may show or close others.
    const std::function<void()> closed = std::move(entry->second.on_closed);
    shown.erase(entry);
    if (closed) closed();
    return;
  }
}

}  // namespace reelmark::shell::platform
