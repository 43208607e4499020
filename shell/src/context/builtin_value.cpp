/*
 * Turns the parse error of a compiled-in value into a panic message carrying the given source file
 * and line.
 */
#include "context/builtin_value.hpp"

#include <fmt/core.h>

namespace reelmark::shell::context {

void panic_on_builtin_value(const std::string& error, std::source_location where) {
  platform::panic(fmt::format("a built-in value expected to be valid was an error: {} (at {}:{})", error,
                              where.file_name(), where.line()));
}

}  // namespace reelmark::shell::context
