/*
 * Opens the shell's log and lets the page write into it through a command. init resolves the
 * directory, opens the log and only then registers the command, so a failure of either step
 * returns before page_log can be called. page_log checks the level and message, then writes the
 * record if that level is enabled for its target.
 */
#include "plugins/plugin_set/log_plugin.hpp"

#include "platform/app.hpp"
#include "platform/command_args.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {
namespace {

// "plugin:log|log" {level, message, location?}: one record of the page into the shell's log.
platform::CommandResult page_log(platform::App&, const platform::CommandCall& call) {
  // Two checks are chained: the value must read as a 32-bit integer, then level_from_page_number
  // must accept it.
  auto number = platform::read_arg(call, "level",
                                   [](const nlohmann::json& value) -> std::expected<log::Level, std::string> {
                                     const auto read = platform::read_i32(value);
                                     if (!read) return std::unexpected(read.error());
                                     return log::level_from_page_number(*read);
                                   });
  if (!number) return std::unexpected(number.error());
  const auto message = platform::read_arg(call, "message", platform::read_string);
  if (!message) return std::unexpected(message.error());
  // A missing or non-string location leaves this empty instead of refusing the record, unlike
  // level and message.
  std::optional<std::string> location;
  if (call.args.contains("location") && call.args["location"].is_string()) {
    location = call.args["location"].get<std::string>();
  }
  const std::string target = log::page_target(location);
  // A record filtered out here still counts as success: the page gets null either way.
  if (log::enabled(*number, target)) log::write(*number, target, *message);
  return nlohmann::json(nullptr);
}

}  // namespace

std::expected<void, std::string> LogPlugin::init(platform::App& app) {
  auto directory = log::log_dir(app.config().app_identifier);
  if (!directory) return std::unexpected("the log directory cannot be resolved: " + directory.error());
  if (auto opened = log::init(log::shell_log_config(std::move(*directory))); !opened) return opened;
  app.commands().add("plugin:log|log", page_log, platform::Runs::worker);
  return {};
}

}  // namespace reelmark::shell::plugins
