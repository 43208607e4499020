// What the shell plugin may open and run. `open` takes a well-formed absolute http(s), mailto or
// tel address (parsed as a URI: only the characters a URI may hold, a proper host for http(s)),
// or the absolute path of an existing folder, which opens in the file manager (how the page
// shows where a file was saved); files themselves are never opened, since opening one may run it.
// `execute` runs only the named commands of the plugin's scope, and this shell names none.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::shell {

// The URI to hand the default handler for `target`, or why the target is refused.
[[nodiscard]] std::expected<std::string, std::string> open_target_uri(std::string_view target);

[[nodiscard]] std::string execute_refusal(std::string_view program);

}  // namespace reelmark::shell::plugins::shell
