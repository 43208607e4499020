#pragma once
// The shell's run function: assembles the application (eleven plugins in their fixed order, the
// command handler, the setup routine), builds the generated context on the start-up thread,
// builds the application from it and runs the event loop.
//
// Threads: everything here runs on the main thread except the context construction, which runs
// on the start-up thread while the main thread waits for it.

#include <span>

#include "platform/app.hpp"

namespace reelmark::shell {

// The builder with every plugin registered, in order, and the shell's handler and setup.
[[nodiscard]] platform::Builder make_builder();

// `--automation` hands the main web view to a WebDriver session. Returns the exit code of the
// event loop; fatal start-up failures are panics.
[[nodiscard]] int run(std::span<char* const> args);

}  // namespace reelmark::shell
