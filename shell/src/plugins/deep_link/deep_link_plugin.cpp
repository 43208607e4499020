#include "plugins/deep_link/deep_link_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/deep_link/launch_urls.hpp"
#include "plugins/deep_link/scheme_registration.hpp"

namespace reelmark::shell::plugins::deep_link {

void DeepLinks::handle_command_line(platform::App& app, const std::vector<std::string>& command_line) {
  // The launch's own arguments: after the program's path, without the shell's automation switch
  // (a WebDriver session starts the program with it).
  std::vector<std::string> arguments;
  for (std::size_t i = 1; i < command_line.size(); ++i) {
    if (command_line[i] != platform::kAutomationArgument) arguments.push_back(command_line[i]);
  }
  auto link = link_of_arguments(arguments, schemes_);
  if (!link) return;
  current_ = *link;
  app.emit(std::string(kNewUrlEvent), nlohmann::json::array({std::move(*link)}));
}

std::expected<void, std::string> DeepLinks::register_schemes(const platform::App& app) const {
  auto registration = this_program_registration(app.config().app_identifier,
                                                std::string(app.package_info().product_name), schemes_);
  if (!registration) return std::unexpected(registration.error());
  return register_url_schemes(*registration);
}

std::expected<void, std::string> DeepLinkPlugin::init(platform::App& app) {
  app.state().manage(DeepLinks(desktop_schemes(app.plugin_settings("deep-link"))));
  const auto links = app.state().try_get<DeepLinks>();
  // No page exists yet, so the event of a starting link reaches nobody: the page asks for it.
  links->handle_command_line(app, process_command_line());
  app.commands().add("plugin:deep-link|get_current",
                     [links](platform::App&, const platform::CommandCall&) -> platform::CommandResult {
                       if (!links->current()) return nlohmann::json(nullptr);
                       return nlohmann::json::array({*links->current()});
                     });
  return {};
}

}  // namespace reelmark::shell::plugins::deep_link
