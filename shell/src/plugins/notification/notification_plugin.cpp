/*
 * Turns notification requests from pages into desktop notifications, over two paths: the plugin's
 * commands and the web view's own Notification interface. `init` creates the desktop service
 * first, because both paths show through it, and gives both the same click effects.
 */
#include "plugins/notification/notification_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/log/log.hpp"
#include "plugins/notification/notification_request.hpp"

namespace reelmark::shell::plugins::notification {
namespace {

constexpr std::string_view kTarget = "reelmark::shell::plugins::notification";

}  // namespace

std::expected<void, std::string> NotificationPlugin::init(platform::App& app) {
  desktop_ = std::make_unique<platform::DesktopNotifications>(app.package_info().product_name);
  // Not fatal: the commands are registered all the same, and a failed `show` is reported to the
  // caller of "notify".
  if (!desktop_->available()) log::warn(kTarget, "desktop notifications are not available");
  app.commands().add(
      "plugin:notification|is_permission_granted",
      [](platform::App&, const platform::CommandCall&) -> platform::CommandResult { return true; });
  app.commands().add(
      "plugin:notification|request_permission",
      [](platform::App&, const platform::CommandCall&) -> platform::CommandResult { return "granted"; });
  // The callbacks hold `app` by reference, so it must outlive them; `bring_forward_` is copied and
  // may be empty.
  const ClickEffects effects{
      .bring_forward =
          [&app, forward = bring_forward_] {
            if (forward) forward(app);
          },
      .tell_page = [&app](std::string event,
                          nlohmann::json payload) { app.emit(std::move(event), std::move(payload)); }};
  web_ = std::make_unique<platform::WebNotifications>(
      app, origin_, *desktop_, [effects](const std::string& tag, const std::function<void()>& page_click) {
        handle_page_notification_click(effects, tag, page_click);
      });
  // The command holds a plain pointer to the service this plugin owns, so it must not run after
  // the plugin is destroyed.
  app.commands().add(
      "plugin:notification|notify",
      [desktop = desktop_.get(), effects](platform::App&,
                                          const platform::CommandCall& call) -> platform::CommandResult {
        auto request = parse_notify_request(call.args);
        if (!request) return std::unexpected(request.error());
        // The click handler takes its own copy of the request, as a click can come after this call
        // has returned.
        auto shown = desktop->show(
            request->title, request->body,
            {.clicked = [effects, clicked = *request] { handle_click(effects, clicked); }, .closed = {}});
        if (!shown) return std::unexpected(shown.error());
        return nullptr;
      });
  return {};
}

}  // namespace reelmark::shell::plugins::notification
