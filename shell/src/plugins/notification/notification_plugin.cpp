#include "notification_plugin.hpp"

#include <libnotify/notify.h>
#include <webkit2/webkit2.h>

#include "platform/app.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins::notification {
namespace {

constexpr std::string_view kTarget = "reelmark::shell::plugins::notification";
constexpr const char* kAttached = "reelmark-notifications";

platform::CommandResult show(const std::string& title, const std::string& body) {
  NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  g_object_unref(notification);
  if (shown) return nullptr;
  std::string text = std::string("cannot show the notification: ") + (error != nullptr ? error->message : "unknown error");
  g_clear_error(&error);
  return std::unexpected(std::move(text));
}

bool from_origin(WebKitWebView* view, const std::string& origin) {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr) return false;
  const std::string_view page(uri);
  return page.starts_with(origin) && (page.size() == origin.size() || page[origin.size()] == '/');
}

gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer plugin) {
  if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return FALSE;
  if (from_origin(view, static_cast<NotificationPlugin*>(plugin)->origin())) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

gboolean on_show_notification(WebKitWebView*, WebKitNotification* notification, gpointer) {
  const char* title = webkit_notification_get_title(notification);
  const char* body = webkit_notification_get_body(notification);
  if (auto shown = show(title != nullptr ? title : "", body != nullptr ? body : ""); !shown) {
    log::warn(kTarget, "{}", shown.error());
  }
  return TRUE;
}

// Runs on every web view's load-changed; connects the handlers the first time it sees a view,
// before the page's first script.
gboolean on_load_changed(GSignalInvocationHint*, guint count, const GValue* values, gpointer plugin) {
  if (count == 0) return TRUE;
  GObject* view = G_OBJECT(g_value_get_object(&values[0]));
  if (view == nullptr || g_object_get_data(view, kAttached) != nullptr) return TRUE;
  g_object_set_data(view, kAttached, GINT_TO_POINTER(1));
  g_signal_connect(view, "permission-request", G_CALLBACK(on_permission_request), plugin);
  g_signal_connect(view, "show-notification", G_CALLBACK(on_show_notification), plugin);
  return TRUE;  // stay installed
}

}  // namespace

NotificationPlugin::~NotificationPlugin() {
  if (hook_ != 0) g_signal_remove_emission_hook(signal_, hook_);
  if (notify_started_) notify_uninit();
}

std::expected<void, std::string> NotificationPlugin::init(platform::App& app) {
  notify_started_ = notify_init(app.config().product_name.value_or("Reelmark").c_str());
  if (!notify_started_) log::warn(kTarget, "desktop notifications are not available");
  signal_ = g_signal_lookup("load-changed", WEBKIT_TYPE_WEB_VIEW);
  hook_ = g_signal_add_emission_hook(signal_, 0, on_load_changed, this, nullptr);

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

}  // namespace reelmark::shell::plugins::notification
