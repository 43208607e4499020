#pragma once
// The handler for the shell's own commands (called by bare name from the page).

#include "platform/app.hpp"

namespace reelmark::shell {

// No own command has a handler yet, so every name is answered as not found.
[[nodiscard]] platform::CommandResult app_invoke_handler(platform::App& app,
                                                         const platform::Invocation& invocation);

}  // namespace reelmark::shell
