/*
 * Names the log target under which the single-instance plugin writes its messages.
 */
#pragma once

#include <string_view>

namespace reelmark::shell::plugins::single_instance {

inline constexpr std::string_view kLogTarget = "reelmark::shell::plugins::single_instance";

}  // namespace reelmark::shell::plugins::single_instance
