#include "deep_link_plugin.hpp"

#include "launch_urls.hpp"
#include "platform/app.hpp"

namespace reelmark::shell::plugins::deep_link {

std::expected<void, std::string> DeepLinkPlugin::init(platform::App& app) {
  const auto urls = launch_urls(process_arguments(), desktop_schemes(app.plugin_settings("deep-link")));
  const nlohmann::json current = urls.empty() ? nlohmann::json() : nlohmann::json(urls);
  app.commands().add("plugin:deep-link|get_current",
                     [current](platform::App&, const platform::CommandCall&) -> platform::CommandResult {
                       return current;
                     });
  return {};
}

}  // namespace reelmark::shell::plugins::deep_link
