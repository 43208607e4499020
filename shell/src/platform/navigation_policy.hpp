#pragma once
// Where a window's frames may go. Every frame stays on the origin of the window's own page (its
// blob addresses included; the page's policy admits no other frames either) or on an address
// without content of its own (about:blank, about:srcdoc); anything else is refused, and new windows are never
// opened. A refused http(s) address that the user asked for (a click, not a script) goes to the system's
// browser instead. The engine tells a policy neither which frame navigates nor whether it is the
// top one, so the rule is the same for all of them.

#include <string>
#include <string_view>

namespace reelmark::shell::platform {

enum class NavigationVerdict { load, refuse, open_in_browser };

[[nodiscard]] NavigationVerdict navigation_verdict(std::string_view page_url, std::string_view target,
                                                   bool new_window, bool user_gesture);

// The origin of an address as the engine serialises it (empty when it cannot read one).
[[nodiscard]] std::string origin_of(std::string_view url);

// Whether two addresses have the same web (http or https) origin, as the engine reads them; any
// other origin matches nothing, not even itself.
[[nodiscard]] bool same_origin(std::string_view a, std::string_view b);

}  // namespace reelmark::shell::platform
