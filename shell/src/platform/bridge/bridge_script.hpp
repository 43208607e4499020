#pragma once
// The script the page bridge injects into every page of a window at document start.

#include <string>
#include <string_view>

namespace reelmark::shell::platform {

// The name under which the web view's script-message handler is registered.
inline constexpr std::string_view bridge_handler_name = "reelmark";

// The script with this process's invocation key filled in.
[[nodiscard]] std::string bridge_script(std::string_view invocation_key);

// The script that hands one event to the page's listeners.
[[nodiscard]] std::string event_delivery_script(std::string_view event_json);

}  // namespace reelmark::shell::platform
