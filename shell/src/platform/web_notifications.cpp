#include "platform/web_notifications.hpp"

#include <memory>

#include "platform/event_guard.hpp"
#include "platform/security_origin_ptr.hpp"

namespace reelmark::shell::platform {

WebNotifications::WebNotifications(App& app, std::string origin, Shown shown)
    : origin_(std::move(origin)), shown_(std::move(shown)) {
  app.on_web_view_created([this](const std::string&, WebKitWebView* view) { watch(view); });
}

WebNotifications::~WebNotifications() { connections_.clear(); }

void WebNotifications::watch(WebKitWebView* view) {
  connections_.emplace_back(view, "permission-request", G_CALLBACK(on_permission_request), this);
  connections_.emplace_back(view, "show-notification", G_CALLBACK(on_show_notification), this);
  WebKitWebContext* context = webkit_web_view_get_context(view);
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

void WebNotifications::on_initialize_permissions(WebKitWebContext* context, gpointer self) {
  guard_event([&] {
    const SecurityOriginPtr own(
        webkit_security_origin_new_for_uri(static_cast<WebNotifications*>(self)->origin_.c_str()));
    GList* allowed = g_list_append(nullptr, own.get());
    webkit_web_context_initialize_notification_permissions(context, allowed, nullptr);
    g_list_free(allowed);
  });
}

gboolean WebNotifications::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                                                 gpointer self) {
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
  guard_event([&] {
    const char* title = webkit_notification_get_title(notification);
    const char* body = webkit_notification_get_body(notification);
    static_cast<WebNotifications*>(self)->shown_(title != nullptr ? title : "", body != nullptr ? body : "");
  });
  return TRUE;
}

}  // namespace reelmark::shell::platform
