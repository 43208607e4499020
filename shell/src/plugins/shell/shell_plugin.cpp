#include "shell_plugin.hpp"

#include <gio/gio.h>

#include "open_target.hpp"
#include "platform/app.hpp"

namespace reelmark::shell::plugins::shell {
namespace {

platform::CommandResult open(const platform::CommandCall& call) {
  const auto path = call.args.find("path");
  if (path == call.args.end() || !path->is_string()) return std::unexpected("missing text argument `path`");
  const std::string& target = path->get_ref<const std::string&>();
  const auto uri = open_target_uri(target);
  if (!uri) return std::unexpected(uri.error());
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri->c_str(), nullptr, &error)) {
    std::string text = "cannot open " + target + ": " + (error != nullptr ? error->message : "no handler");
    g_clear_error(&error);
    return std::unexpected(std::move(text));
  }
  return nullptr;
}

}  // namespace

std::expected<void, std::string> ShellPlugin::init(platform::App& app) {
  const nlohmann::json* settings = app.plugin_settings("shell");
  const bool may_open = settings != nullptr && settings->is_object() && settings->value("open", false);
  if (may_open) {
    app.commands().add("plugin:shell|open", [](platform::App&, const platform::CommandCall& call) { return open(call); });
  }
  app.commands().add("plugin:shell|execute", [](platform::App&, const platform::CommandCall& call) -> platform::CommandResult {
    const auto program = call.args.find("program");
    return std::unexpected(execute_refusal(program != call.args.end() && program->is_string() ? program->get<std::string>() : ""));
  });
  return {};
}

}  // namespace reelmark::shell::plugins::shell
