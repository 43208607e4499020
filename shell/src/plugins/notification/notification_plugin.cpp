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
  if (!desktop_->available()) log::warn(kTarget, "desktop notifications are not available");
  web_ = std::make_unique<platform::WebNotifications>(
      app, origin_, [desktop = desktop_.get()](const std::string& title, const std::string& body) {
        if (auto shown = desktop->show(title, body); !shown) log::warn(kTarget, "{}", shown.error());
      });

  app.commands().add(
      "plugin:notification|is_permission_granted",
      [](platform::App&, const platform::CommandCall&) -> platform::CommandResult { return true; });
  app.commands().add(
      "plugin:notification|request_permission",
      [](platform::App&, const platform::CommandCall&) -> platform::CommandResult { return "granted"; });
  const ClickEffects effects{
      .bring_forward =
          [&app, forward = bring_forward_] {
            if (forward) forward(app);
          },
      .tell_page = [&app](std::string event,
                          nlohmann::json payload) { app.emit(std::move(event), std::move(payload)); }};
  app.commands().add("plugin:notification|notify",
                     [desktop = desktop_.get(), effects](
                         platform::App&, const platform::CommandCall& call) -> platform::CommandResult {
                       auto request = parse_notify_request(call.args);
                       if (!request) return std::unexpected(request.error());
                       auto shown =
                           desktop->show(request->title, request->body,
                                         [effects, clicked = *request] { handle_click(effects, clicked); });
                       if (!shown) return std::unexpected(shown.error());
                       return nullptr;
                     });
  return {};
}

}  // namespace reelmark::shell::plugins::notification
