/*
 * Logs the name given at construction and returns success, so initialising this placeholder cannot
 * fail.
 */
#include "unavailable_plugin.hpp"

#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {

std::expected<void, std::string> UnavailablePlugin::init(platform::App&) {
  log::info("reelmark::shell::plugins", "plugin {} is not available yet", name_);
  return {};
}

}  // namespace reelmark::shell::plugins
