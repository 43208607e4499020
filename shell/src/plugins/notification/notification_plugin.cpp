#include "plugins/notification/notification_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/log/log.hpp"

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
  app.commands().add("plugin:notification|notify",
                     [desktop = desktop_.get()](
                         platform::App&, const platform::CommandCall& call) -> platform::CommandResult {
                       const auto text = [&](const char* name) {
                         const auto found = call.args.find(name);
                         return found != call.args.end() && found->is_string() ? found->get<std::string>()
                                                                               : std::string();
                       };
                       auto shown = desktop->show(text("title"), text("body"));
                       if (!shown) return std::unexpected(shown.error());
                       return nullptr;
                     });
  return {};
}

}  // namespace reelmark::shell::plugins::notification
