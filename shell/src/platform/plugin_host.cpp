#include "platform/plugin_host.hpp"

#include "platform/app.hpp"

namespace reelmark::shell::platform {

PluginHost::~PluginHost() {
  while (!plugins_.empty()) plugins_.pop_back();
}

void PluginHost::add(std::unique_ptr<Plugin> plugin) { plugins_.push_back(std::move(plugin)); }

std::vector<std::string_view> PluginHost::names() const {
  std::vector<std::string_view> names;
  names.reserve(plugins_.size());
  for (const auto& plugin : plugins_) names.push_back(plugin->name());
  return names;
}

std::expected<void, std::string> PluginHost::init_all(App& app) {
  for (const auto& plugin : plugins_) {
    // A plugin ended this process early: the rest would only take ports and files it never uses.
    if (app.exit_requested()) return {};
    if (auto done = plugin->init(app); !done) {
      return std::unexpected("plugin " + std::string(plugin->name()) + ": " + done.error());
    }
  }
  return {};
}

}  // namespace reelmark::shell::platform
