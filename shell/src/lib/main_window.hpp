#pragma once
// The main window's record: the first record of the configuration, pointed at the localhost
// asset server and without a native frame (the page draws its own title bar).

#include <cstdint>
#include <string_view>

#include "context/shell_config.hpp"

namespace reelmark::shell {

// The localhost asset server's port; the main window's origin uses the same one.
inline constexpr std::uint16_t localhost_port = 17421;
inline constexpr std::string_view localhost_host = "localhost";
inline constexpr std::string_view main_window_label = "main";

// Panics when the configuration has no window record or the origin does not parse.
[[nodiscard]] context::WindowRecord main_window_record(const context::ShellConfig& config);

}  // namespace reelmark::shell
