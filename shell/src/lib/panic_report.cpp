/*
 * Formats the complete line first and writes it with a single call, then flushes so no text stays
 * in the buffer.
 */
#include "lib/panic_report.hpp"

#include <fmt/core.h>
#include <cstdio>
#include <string>

namespace reelmark::shell {

void report_panic(std::string_view thread_name, std::string_view message) {
  const std::string line = fmt::format("thread '{}' panicked: {}\n", thread_name, message);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace reelmark::shell
