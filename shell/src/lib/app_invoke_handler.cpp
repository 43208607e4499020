#include "app_invoke_handler.hpp"

#include "platform/command_args.hpp"

namespace reelmark::shell {

std::expected<AppMenuPosition, std::string> show_app_menu_args(const platform::CommandCall& call) {
  const auto x = platform::read_arg(call, "x", platform::read_f64);
  if (!x) return std::unexpected(x.error());
  const auto y = platform::read_arg(call, "y", platform::read_f64);
  if (!y) return std::unexpected(y.error());
  return AppMenuPosition{.x = *x, .y = *y};
}

platform::CommandResult app_invoke_handler(platform::App& app, const platform::Invocation& invocation) {
  if (invocation.name == "show_app_menu") {
    const auto position = show_app_menu_args(invocation);
    if (!position) return std::unexpected(position.error());
    return show_app_menu_command(app, invocation.window_label, position->x, position->y);
  }
  if (invocation.name == "set_snap_layout_target") {
    const auto target = snap_layout_target_arg(invocation);
    if (!target) return std::unexpected(target.error());
    return snap_layout_target_command(app, invocation.window_label, *target);
  }
  return std::unexpected("Command " + invocation.name + " not found");
}

// The application menu is built by setup; until this shell has one, there is nothing stored to
// pop up, which answers like a call before the menu exists.
platform::CommandResult show_app_menu_command(platform::App&, const std::string&, double, double) {
  return nlohmann::json(nullptr);
}

platform::CommandResult snap_layout_target_command(platform::App&, const std::string&,
                                                   const SnapLayoutTarget&) {
  return std::unexpected(std::string("the snap-layout overlay is not available on this shell yet"));
}

}  // namespace reelmark::shell
