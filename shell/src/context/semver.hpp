// A semantic version (semver.org 2.0.0): the package version of the application.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace reelmark::shell::context {

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;     // without the leading "-", empty when absent
  std::string build_metadata;  // without the leading "+", empty when absent

  // Strict: three numbers without leading zeros, optional "-" pre-release identifiers and "+"
  // build identifiers; the error says which part is wrong.
  [[nodiscard]] static std::expected<SemVer, std::string> parse(std::string_view text);

  // The dotted form, e.g. "0.2.7" or "1.0.0-rc.1+build.5".
  [[nodiscard]] std::string to_string() const;

  bool operator==(const SemVer&) const = default;
};

}  // namespace reelmark::shell::context
