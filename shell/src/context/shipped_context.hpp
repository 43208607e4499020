// The shipped values, generated at build time from shell/config/app.json and
// shell/config/window-icon.txt. Each call builds fresh owned values, parsing the built-in URLs
// and the version again (a value that does not parse raises `platform::Panic`).
#pragma once

#include "context/generated_context.hpp"
#include "context/shell_config.hpp"

namespace reelmark::shell::context::shipped {

[[nodiscard]] ShellConfig config();
[[nodiscard]] AppPackageInfo package_info();
[[nodiscard]] WindowIcon default_window_icon();

}  // namespace reelmark::shell::context::shipped
