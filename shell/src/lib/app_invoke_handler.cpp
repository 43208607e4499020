#include "lib/app_invoke_handler.hpp"

#include "lib/menu/app_menu.hpp"
#include "platform/command_args.hpp"
#include "platform/dispatch.hpp"
#include "snap_layout/window_overlay_backend.hpp"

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

// Before setup has stored the menu there is nothing to show, which is not an error. The popup
// opens over the calling window and the call returns at once: GTK menus are not modal, and a
// pick reaches the page as `menu-action`.
platform::CommandResult show_app_menu_command(platform::App& app, const std::string& window_label, double x,
                                              double y) {
  const auto state = app.state().try_get<menu::AppMenuState>();
  if (!state) return nlohmann::json(nullptr);
  platform::dispatch([&app, menu = state->menu, window_label, x, y] {
    if (platform::Window* window = app.find_window(window_label)) menu->popup(*window, x, y);
  });
  return nlohmann::json(nullptr);
}

// The emitter is offered first, so hover events can reach the page even when the rest fails.
platform::CommandResult snap_layout_target_command(platform::App& app, const std::string& window_label,
                                                   const SnapLayoutTarget& target) {
  snap_layout::SnapOverlay& overlay = snap_layout::snap_overlay(app);
  overlay.offer_emitter([&app](bool hover) { app.emit(std::string(snap_layout::kHoverEvent), hover); });
  if (!app.find_window(window_label))
    return std::unexpected(std::string("the underlying handle is not available"));
  platform::dispatch([&overlay, target, window_label] { overlay.update(target, window_label); });
  return nlohmann::json(nullptr);
}

}  // namespace reelmark::shell
