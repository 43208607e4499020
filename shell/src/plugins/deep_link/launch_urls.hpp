// The deep link of a command line: a launch whose only argument is a URL of one of the
// configured schemes carries that link; any other command line carries none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace reelmark::shell::plugins::deep_link {

// The event the page listens to for the link of a later launch; its payload is a list holding
// that one URL.
inline constexpr std::string_view kNewUrlEvent = "deep-link://new-url";

// `arguments` are the launch's arguments after the program's path. The link is the argument as
// given, when it is the only one and parses as an absolute URL whose scheme (in any case) is one
// of `schemes`.
[[nodiscard]] std::optional<std::string> link_of_arguments(const std::vector<std::string>& arguments,
                                                           const std::vector<std::string>& schemes);

// The desktop schemes of the "deep-link" settings: {desktop: {schemes: [...]}}.
[[nodiscard]] std::vector<std::string> desktop_schemes(const nlohmann::json* settings);

// This process's command line, the program's path first, from /proc/self/cmdline. The deep-link
// plugin reads its launch link from it and the single-instance plugin hands it over.
[[nodiscard]] std::vector<std::string> process_command_line();

}  // namespace reelmark::shell::plugins::deep_link
