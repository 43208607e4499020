// Values compiled into the program are parsed again at start-up without any fallback: one that
// does not parse is a fatal start-up failure, raised as a panic that names the value's place in
// the generated code.
#pragma once

#include <expected>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "context/semver.hpp"
#include "context/url.hpp"
#include "platform/panic.hpp"

namespace reelmark::shell::context {

[[noreturn]] void panic_on_builtin_value(const std::string& error, std::source_location where);

template <typename T>
T expect_valid(std::expected<T, std::string> value,
               std::source_location where = std::source_location::current()) {
  if (!value) {
    panic_on_builtin_value(value.error(), where);
  }
  return std::move(*value);
}

[[nodiscard]] inline Url builtin_url(std::string_view text,
                                     std::source_location where = std::source_location::current()) {
  return expect_valid(Url::parse(text), where);
}

[[nodiscard]] inline SemVer builtin_version(std::string_view text,
                                            std::source_location where = std::source_location::current()) {
  return expect_valid(SemVer::parse(text), where);
}

}  // namespace reelmark::shell::context
