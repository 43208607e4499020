#pragma once
// The start-up thread: one named operating-system thread with an 8 MiB stack that runs the
// context construction while the main thread waits in the join, so nothing is shared meanwhile.

#include <cstddef>
#include <functional>
#include <string_view>

namespace reelmark::shell {

inline constexpr std::size_t startup_thread_stack_size = 8'388'608;
// Linux keeps at most 15 characters of a thread name.
inline constexpr std::string_view startup_thread_name = "create-context";

// Runs `job` on the start-up thread and joins it. A thread that cannot be created is a panic
// ("unable to create thread with 8MiB stack: <error>"); a job that panics reports its message,
// then a fixed line, on standard error and ends the process with status 101 at once.
void run_on_startup_thread(std::function<void()> job);

}  // namespace reelmark::shell
