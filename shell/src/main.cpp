// Process entry: binds the main thread, runs the shell and turns a panic into its report on
// standard error and exit status 101.

#include <exception>
#include <span>

#include "lib/panic_report.hpp"
#include "lib/run.hpp"
#include "platform/dispatch.hpp"
#include "platform/panic.hpp"

int main(int argc, char** argv) {
  reelmark::shell::platform::bind_main_thread();
  try {
    return reelmark::shell::run(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
  } catch (const std::exception& error) {
    reelmark::shell::report_panic("main", error.what());
  } catch (...) {
    reelmark::shell::report_panic("main", "unknown error");
  }
  return reelmark::shell::platform::panic_exit_status;
}
