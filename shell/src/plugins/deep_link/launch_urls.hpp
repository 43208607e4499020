// The deep-link URLs of a launch: the program's arguments that are URLs of one of the configured
// schemes (case-insensitive scheme, "<scheme>:" followed by something).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace reelmark::shell::plugins::deep_link {

// The event the page listens to for the URLs of a later launch; its payload is the URL list.
inline constexpr std::string_view kNewUrlEvent = "deep-link://new-url";

[[nodiscard]] std::vector<std::string> launch_urls(const std::vector<std::string>& arguments,
                                                   const std::vector<std::string>& schemes);

// The desktop schemes of the "deep-link" settings: {desktop: {schemes: [...]}}.
[[nodiscard]] std::vector<std::string> desktop_schemes(const nlohmann::json* settings);

// This process's arguments after the program name, from /proc/self/cmdline.
[[nodiscard]] std::vector<std::string> process_arguments();

}  // namespace reelmark::shell::plugins::deep_link
