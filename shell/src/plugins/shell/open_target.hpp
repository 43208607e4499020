// What the shell plugin may open and run. `open` takes a target that matches the plugin's
// standard expression "^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+" (an e-mail, telephone or http(s)
// link); `execute` runs only the named commands of the plugin's scope, and this shell names none.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::shell {

[[nodiscard]] std::expected<void, std::string> check_open_target(std::string_view target);

[[nodiscard]] std::string execute_refusal(std::string_view program);

}  // namespace reelmark::shell::plugins::shell
