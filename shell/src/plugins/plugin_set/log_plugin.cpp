#include "log_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {

std::expected<void, std::string> LogPlugin::init(platform::App& app) {
  auto directory = log::log_dir(app.config().app_identifier);
  if (!directory) return std::unexpected("the log directory cannot be resolved: " + directory.error());
  return log::init(log::shell_log_config(std::move(*directory)));
}

}  // namespace reelmark::shell::plugins
