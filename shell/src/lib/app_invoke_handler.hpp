#pragma once
// The handler for the shell's own commands (called by bare name from the page):
// `show_app_menu` {x, y} and `set_snap_layout_target` {target}. Each reads its arguments, runs
// its body and answers null or an error text; any other name is answered as not found.

#include "lib/snap_layout_target.hpp"
#include "platform/app.hpp"

namespace reelmark::shell {

struct AppMenuPosition {
  double x = 0;  // logical pixels from the client area's left edge
  double y = 0;  // and from its top edge
};
// The arguments of `show_app_menu`, `x` read before `y`.
[[nodiscard]] std::expected<AppMenuPosition, std::string> show_app_menu_args(
    const platform::CommandCall& call);

[[nodiscard]] platform::CommandResult app_invoke_handler(platform::App& app,
                                                         const platform::Invocation& invocation);

// Command bodies, reached once the arguments have been read.
[[nodiscard]] platform::CommandResult show_app_menu_command(platform::App& app,
                                                            const std::string& window_label, double x,
                                                            double y);
[[nodiscard]] platform::CommandResult snap_layout_target_command(platform::App& app,
                                                                 const std::string& window_label,
                                                                 const SnapLayoutTarget& target);

}  // namespace reelmark::shell
