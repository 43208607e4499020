#pragma once
// The shell's fatal error. A panic unwinds the thread that raised it (releasing what it holds);
// the process entry reports the message on standard error and ends with `panic_exit_status`.
// Event handlers run inside C callbacks, so the event loop catches a panic there, stops and
// raises it again once the loop has returned (see App::run).

#include <stdexcept>
#include <string>

namespace reelmark::shell::platform {

inline constexpr int panic_exit_status = 101;

class Panic : public std::runtime_error {
 public:
  explicit Panic(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] inline void panic(const std::string& message) { throw Panic(message); }

}  // namespace reelmark::shell::platform
