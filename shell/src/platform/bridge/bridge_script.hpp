#pragma once
// The two scripts the page bridge injects at document start into the top frame of a page on the
// window's own origin (never into other frames, never into pages of another origin):
//
// - the page script, in the page's own world, which defines the page's API;
// - the bridge script, in a script world of the shell's own, which alone can reach the shell's
//   script-message handler and holds the invocation key.
//
// Page scripts cannot run in the bridge's world, so neither another frame nor a script that
// wraps the page's globals can post to the handler; everything the page sends passes through the
// bridge script, which adds the address and origin of its frame as that frame's own world sees
// them.

#include <string>
#include <string_view>

namespace reelmark::shell::platform {

// The name under which the script-message handler is registered, and the world it lives in.
inline constexpr std::string_view bridge_handler_name = "reelmark";
inline constexpr std::string_view bridge_world_name = "reelmark-bridge";

// The page's API (see bridge_script.cpp).
[[nodiscard]] std::string page_script();

// The bridge's half, with this process's invocation key filled in.
[[nodiscard]] std::string bridge_script(std::string_view invocation_key);

// The script that hands one event to the page's listeners.
[[nodiscard]] std::string event_delivery_script(std::string_view event_json);

}  // namespace reelmark::shell::platform
