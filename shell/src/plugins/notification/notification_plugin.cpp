#include "notification_plugin.hpp"

#include <libnotify/notify.h>

#include <memory>

#include "platform/app.hpp"
#include "platform/event_guard.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins::notification {
namespace {

constexpr std::string_view kTarget = "reelmark::shell::plugins::notification";

struct GFree {
  void operator()(char* text) const { g_free(text); }
};
struct OriginUnref {
  void operator()(WebKitSecurityOrigin* origin) const { webkit_security_origin_unref(origin); }
};
using OriginPtr = std::unique_ptr<WebKitSecurityOrigin, OriginUnref>;

platform::CommandResult show(const std::string& title, const std::string& body) {
  const auto notification =
      platform::GObjectPtr<NotifyNotification>::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  GError* error = nullptr;
  if (notify_notification_show(notification.get(), &error)) return nullptr;
  std::string text = std::string("cannot show the notification: ") + (error != nullptr ? error->message : "unknown error");
  g_clear_error(&error);
  return std::unexpected(std::move(text));
}

}  // namespace

NotificationPlugin::~NotificationPlugin() {
  connections_.clear();
  if (notify_started_) notify_uninit();
}

std::expected<void, std::string> NotificationPlugin::init(platform::App& app) {
  notify_started_ = notify_init(app.package_info().product_name.c_str());
  if (!notify_started_) log::warn(kTarget, "desktop notifications are not available");
  app.on_web_view_created([this](const std::string&, WebKitWebView* view) { watch(view); });

  app.commands().add("plugin:notification|is_permission_granted",
                     [](platform::App&, const platform::CommandCall&) -> platform::CommandResult { return true; });
  app.commands().add("plugin:notification|request_permission",
                     [](platform::App&, const platform::CommandCall&) -> platform::CommandResult { return "granted"; });
  app.commands().add("plugin:notification|notify", [](platform::App&, const platform::CommandCall& call) {
    const auto text = [&](const char* name) {
      const auto found = call.args.find(name);
      return found != call.args.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    return show(text("title"), text("body"));
  });
  return {};
}

void NotificationPlugin::watch(WebKitWebView* view) {
  connections_.emplace_back(view, "permission-request", G_CALLBACK(on_permission_request), this);
  connections_.emplace_back(view, "show-notification", G_CALLBACK(on_show_notification), this);
  WebKitWebContext* context = webkit_web_view_get_context(view);
  if (contexts_.insert(context).second) {
    // Asked for whenever the context starts a web process, so the page reads "granted" at once.
    connections_.emplace_back(context, "initialize-notification-permissions",
                              G_CALLBACK(on_initialize_permissions), this);
  }
}

bool NotificationPlugin::own_page(WebKitWebView* view) const {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr) return false;
  const OriginPtr page(webkit_security_origin_new_for_uri(uri));
  const std::unique_ptr<char, GFree> text(webkit_security_origin_to_string(page.get()));
  return text != nullptr && origin_ == text.get();
}

void NotificationPlugin::on_initialize_permissions(WebKitWebContext* context, gpointer self) {
  platform::guard_event([&] {
    const OriginPtr own(webkit_security_origin_new_for_uri(static_cast<NotificationPlugin*>(self)->origin_.c_str()));
    GList* allowed = g_list_append(nullptr, own.get());
    webkit_web_context_initialize_notification_permissions(context, allowed, nullptr);
    g_list_free(allowed);
  });
}

gboolean NotificationPlugin::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                                                   gpointer self) {
  if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return FALSE;
  platform::guard_event([&] {
    if (static_cast<NotificationPlugin*>(self)->own_page(view)) {
      webkit_permission_request_allow(request);
    } else {
      webkit_permission_request_deny(request);
    }
  });
  return TRUE;
}

gboolean NotificationPlugin::on_show_notification(WebKitWebView*, WebKitNotification* notification, gpointer) {
  platform::guard_event([&] {
    const char* title = webkit_notification_get_title(notification);
    const char* body = webkit_notification_get_body(notification);
    if (auto shown = show(title != nullptr ? title : "", body != nullptr ? body : ""); !shown) {
      log::warn(kTarget, "{}", shown.error());
    }
  });
  return TRUE;
}

}  // namespace reelmark::shell::plugins::notification
