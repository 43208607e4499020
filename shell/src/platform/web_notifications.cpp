/*
 * Carries notifications between WebKit's pages and the desktop. watch connects the signals of each
 * new view and, once per context, the permission signal; show then puts a page's notification on
 * the desktop and records it in shown_ under WebKit's id. An entry leaves by either side: the
 * desktop's closed callback erases it, while the page's closed signal goes through withdraw, which
 * also closes it on the desktop.
 */
#include "platform/web_notifications.hpp"

#include <memory>

#include "platform/event_guard.hpp"
#include "platform/security_origin_ptr.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view notifications_log = "reelmark::shell::platform::notifications";

}  // namespace

WebNotifications::WebNotifications(App& app, std::string origin, DesktopNotifications& desktop,
                                   Clicked clicked)
    : origin_(std::move(origin)), desktop_(desktop), clicked_(std::move(clicked)) {
  app.on_web_view_created([this](const std::string&, WebKitWebView* view) { watch(view); });
}

WebNotifications::~WebNotifications() {
  // Their handlers point here; the notifications themselves stay on the desktop.
  for (const auto& [id, shown] : shown_) desktop_.forget(shown.desktop);
  shown_.clear();
  connections_.clear();
}

void WebNotifications::watch(WebKitWebView* view) {
  connections_.emplace_back(view, "permission-request", G_CALLBACK(on_permission_request), this);
  connections_.emplace_back(view, "show-notification", G_CALLBACK(on_show_notification), this);
  WebKitWebContext* context = webkit_web_view_get_context(view);
  // insert reports true only for a context not seen before, so views sharing one context connect
  // this signal once.
  if (contexts_.insert(context).second) {
    // Asked for whenever the context starts a web process, so the page reads "granted" at once.
    connections_.emplace_back(context, "initialize-notification-permissions",
                              G_CALLBACK(on_initialize_permissions), this);
  }
}

bool WebNotifications::own_page(WebKitWebView* view) const {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr) return false;
  const SecurityOriginPtr page(webkit_security_origin_new_for_uri(uri));
  const GCharPtr text(webkit_security_origin_to_string(page.get()));
  return text != nullptr && origin_ == text.get();
}

void WebNotifications::show(WebKitNotification* notification) {
  const guint64 id = webkit_notification_get_id(notification);
  // An id shown again replaces its earlier desktop notification, so shown_ never loses track of
  // one that is still up.
  withdraw(id);
  const char* title = webkit_notification_get_title(notification);
  const char* body = webkit_notification_get_body(notification);
  // The callbacks capture the id, not the entry, and look it up when they run, because the entry
  // may be gone by then.
  auto shown =
      desktop_.show(title != nullptr ? title : "", body != nullptr ? body : "",
                    {.clicked = [this, id] { click(id); }, .closed = [this, id] { shown_.erase(id); }});
  if (!shown) {
    log::warn(notifications_log, "{}", shown.error());
    return;
  }
  // Recorded only after the desktop accepted it, so a failed show leaves no entry to click or
  // withdraw.
  Shown& entry = shown_[id];
  entry.notification = GObjectPtr<WebKitNotification>::ref(notification);
  // Emitted when the page closes it, or shows another with the same tag in its place.
  entry.withdrawn = SignalConnection(notification, "closed", G_CALLBACK(on_notification_closed), this);
  entry.desktop = *shown;
}

void WebNotifications::click(guint64 id) {
  const auto found = shown_.find(id);
  if (found == shown_.end()) return;
  // Held here: the handlers may drop the entry.
  const auto notification = GObjectPtr<WebKitNotification>::ref(found->second.notification.get());
  const char* tag = webkit_notification_get_tag(notification.get());
  if (clicked_) {
    clicked_(tag != nullptr ? tag : "", [&notification] { webkit_notification_clicked(notification.get()); });
  }
}

void WebNotifications::withdraw(guint64 id) {
  const auto found = shown_.find(id);
  if (found == shown_.end()) return;
  const DesktopNotifications::Id desktop = found->second.desktop;
  // The desktop id was copied out above because erasing destroys the entry; a closed callback
  // arriving during close then finds nothing left to erase.
  shown_.erase(found);
  if (auto closed = desktop_.close(desktop); !closed) log::warn(notifications_log, "{}", closed.error());
}

void WebNotifications::on_initialize_permissions(WebKitWebContext* context, gpointer self) {
  guard_event([&] {
    const SecurityOriginPtr own(
        webkit_security_origin_new_for_uri(static_cast<WebNotifications*>(self)->origin_.c_str()));
    // The list only borrows the origin: g_list_free releases the links, and own releases the
    // origin when the lambda ends.
    GList* allowed = g_list_append(nullptr, own.get());
    webkit_web_context_initialize_notification_permissions(context, allowed, nullptr);
    g_list_free(allowed);
  });
}

gboolean WebNotifications::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                                                 gpointer self) {
  // FALSE leaves other kinds of permission request to WebKit's default handling.
  if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return FALSE;
  guard_event([&] {
    if (static_cast<WebNotifications*>(self)->own_page(view)) {
      webkit_permission_request_allow(request);
    } else {
      webkit_permission_request_deny(request);
    }
  });
  return TRUE;
}

gboolean WebNotifications::on_show_notification(WebKitWebView*, WebKitNotification* notification,
                                                gpointer self) {
  guard_event([&] { static_cast<WebNotifications*>(self)->show(notification); });
  // TRUE tells WebKit the notification is dealt with, so it does not show one of its own as well.
  return TRUE;
}

void WebNotifications::on_notification_closed(WebKitNotification* notification, gpointer self) {
  guard_event(
      [&] { static_cast<WebNotifications*>(self)->withdraw(webkit_notification_get_id(notification)); });
}

}  // namespace reelmark::shell::platform
