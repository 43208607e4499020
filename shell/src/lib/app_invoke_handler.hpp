#pragma once
// The handler for the shell's own commands (called by bare name from the page):
// `show_app_menu` {x, y} and `set_snap_layout_target` {target}. Each reads its arguments, runs
// its body and answers null or an error text; any other name is answered as not found.

#include "platform/app.hpp"
#include "snap_layout_target.hpp"

namespace reelmark::shell {

[[nodiscard]] platform::CommandResult app_invoke_handler(platform::App& app,
                                                         const platform::Invocation& invocation);

// Command bodies, reached once the arguments have been read.
[[nodiscard]] platform::CommandResult show_app_menu_command(platform::App& app, const std::string& window_label,
                                                            double x, double y);
[[nodiscard]] platform::CommandResult snap_layout_target_command(platform::App& app,
                                                                 const std::string& window_label,
                                                                 const SnapLayoutTarget& target);

}  // namespace reelmark::shell
