/*
 * Registers the page's open and execute commands and carries out an open by handing a checked URI
 * to the user's default handler. The settings decide at init whether opening is possible: without
 * a true "open", neither the command nor the browser opener is installed. Both routes go through
 * open(), so open_target_uri judges the target before GIO sees it. The execute command is
 * registered in either case and only ever answers with a refusal.
 */
#include "plugins/shell/shell_plugin.hpp"

#include <gio/gio.h>

#include "platform/app.hpp"
#include "plugins/log/log.hpp"
#include "plugins/shell/open_target.hpp"

namespace reelmark::shell::plugins::shell {
namespace {

constexpr std::string_view log_target = "reelmark::shell::plugins::shell";

platform::CommandResult open(const std::string& target) {
  const auto uri = open_target_uri(target);
  if (!uri) return std::unexpected(uri.error());
  GError* error = nullptr;
  // GIO gets the URI that open_target_uri built, not the page's text; an accepted folder path
  // arrives here as a file URI.
  if (!g_app_info_launch_default_for_uri(uri->c_str(), nullptr, &error)) {
    std::string text = "cannot open " + target + ": " + (error != nullptr ? error->message : "no handler");
    g_clear_error(&error);
    return std::unexpected(std::move(text));
  }
  return nullptr;
}

platform::CommandResult open_command(const platform::CommandCall& call) {
  // find also gives end() when the arguments are not an object, so that case gets the same error
  // as a missing path.
  const auto path = call.args.find("path");
  if (path == call.args.end() || !path->is_string()) return std::unexpected("missing text argument `path`");
  return open(path->get_ref<const std::string&>());
}

}  // namespace

std::expected<void, std::string> ShellPlugin::init(platform::App& app) {
  const nlohmann::json* settings = app.plugin_settings("shell");
  // value() throws on anything but an object, so the two checks before it must stay first; a
  // missing "open" counts as false.
  const bool may_open = settings != nullptr && settings->is_object() && settings->value("open", false);
  if (may_open) {
    app.commands().add("plugin:shell|open",
                       [](platform::App&, const platform::CommandCall& call) { return open_command(call); });
    // A web address the window refused to load, after the user asked for it, opens in the browser.
    app.set_browser_opener([](const std::string& url) {
      // No command is waiting for an answer on this route, so a refusal is logged instead of
      // returned.
      if (auto opened = open(url); !opened) log::warn(log_target, "{}", opened.error());
    });
  }
  app.commands().add(
      "plugin:shell|execute",
      [](platform::App&, const platform::CommandCall& call) -> platform::CommandResult {
        const auto program = call.args.find("program");
        return std::unexpected(execute_refusal(
            program != call.args.end() && program->is_string() ? program->get<std::string>() : ""));
      });
  return {};
}

}  // namespace reelmark::shell::plugins::shell
