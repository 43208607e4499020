#pragma once
// How a panic reaches standard error: the thread's name and the message, one line.

#include <string_view>

namespace reelmark::shell {

void report_panic(std::string_view thread_name, std::string_view message);

}  // namespace reelmark::shell
