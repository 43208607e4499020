#pragma once
// The shell's setup routine: called once by the application, on the main thread, when the event
// loop is ready. Logs the start-up line, creates the main window on the localhost origin without
// a native frame, registers the deep-link scheme, builds the application menu and keeps it for
// popups, then puts the main window back where it was and shows and focuses it.

#include <expected>
#include <string>

#include "platform/app.hpp"

namespace reelmark::shell {

[[nodiscard]] std::expected<void, std::string> setup_app(platform::App& app);

}  // namespace reelmark::shell
