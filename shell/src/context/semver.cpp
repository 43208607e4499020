/*
 * Parses and prints semantic versions. Parsing cuts optional parts off the end, build metadata
 * first and pre-release second, and reads what remains as three numbers. Failures come back as
 * error text, not exceptions. Since the checks refuse empty parts and leading zeros, a parsed
 * version prints as the text it was read from.
 */
#include "context/semver.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace reelmark::shell::context {
namespace {

bool is_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::expected<std::uint64_t, std::string> parse_number(std::string_view text, std::string_view part) {
  if (!is_digits(text)) {
    return std::unexpected(fmt::format("the {} version \"{}\" is not a number", part, text));
  }
  // A lone "0" is valid, while "01" is refused.
  if (text.size() > 1 && text.front() == '0') {
    return std::unexpected(fmt::format("the {} version \"{}\" has a leading zero", part, text));
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The text is all digits by now, so this catches values beyond 64 bits, such as
  // 18446744073709551616.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::unexpected(fmt::format("the {} version \"{}\" is too large", part, text));
  }
  return value;
}

// Dot-separated identifiers of [0-9A-Za-z-]; numeric pre-release identifiers have no leading zero.
std::expected<void, std::string> check_identifiers(std::string_view text, std::string_view part,
                                                   bool numeric_without_leading_zero) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    const std::string_view id =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Catches empty text as well as a leading, trailing or doubled dot: "rc..1" yields "rc", then
    // an empty identifier.
    if (id.empty()) {
      return std::unexpected(fmt::format("the {} \"{}\" has an empty identifier", part, text));
    }
    const bool valid_chars = std::ranges::all_of(id, [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
    if (!valid_chars) {
      return std::unexpected(
          fmt::format("the {} identifier \"{}\" may hold only letters, digits and \"-\"", part, id));
    }
    // With the flag set "rc.01" is refused, while "rc.0" and "rc.01a" pass, the last because it is
    // not all digits.
    if (numeric_without_leading_zero && is_digits(id) && id.size() > 1 && id.front() == '0') {
      return std::unexpected(fmt::format("the {} identifier \"{}\" has a leading zero", part, id));
    }
    if (dot == std::string_view::npos) {
      return {};
    }
    start = dot + 1;
  }
}

}  // namespace

std::expected<SemVer, std::string> SemVer::parse(std::string_view text) {
  std::string_view rest = text;
  SemVer version;
  // The plus is cut before the dash because build metadata may itself hold dashes: "1.2.3+a-b" has
  // no pre-release. A second plus stays in the metadata and fails its character check.
  if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
    version.build_metadata = std::string(rest.substr(plus + 1));
    if (auto checked = check_identifiers(version.build_metadata, "build metadata", false); !checked) {
      return std::unexpected(checked.error());
    }
    rest = rest.substr(0, plus);
  }
  // Only the first dash separates, so "1.2.3-rc-1" has the pre-release "rc-1".
  if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
    version.pre_release = std::string(rest.substr(dash + 1));
    if (auto checked = check_identifiers(version.pre_release, "pre-release", true); !checked) {
      return std::unexpected(checked.error());
    }
    rest = rest.substr(0, dash);
  }
  const auto first = rest.find('.');
  const auto second = first == std::string_view::npos ? first : rest.find('.', first + 1);
  if (second == std::string_view::npos || rest.find('.', second + 1) != std::string_view::npos) {
    return std::unexpected(fmt::format("\"{}\" is not a semantic version: expected major.minor.patch", text));
  }
  auto major = parse_number(rest.substr(0, first), "major");
  auto minor = parse_number(rest.substr(first + 1, second - first - 1), "minor");
  auto patch = parse_number(rest.substr(second + 1), "patch");
  // All three are parsed before any is checked; the first failure in major, minor, patch order is
  // the one reported.
  for (const auto* part : {&major, &minor, &patch}) {
    if (!*part) {
      return std::unexpected(fmt::format("\"{}\" is not a semantic version: {}", text, part->error()));
    }
  }
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

std::string SemVer::to_string() const {
  std::string text = fmt::format("{}.{}.{}", major, minor, patch);
  // An empty string stands for an absent part, so its separator is left out too.
  if (!pre_release.empty()) {
    text += '-' + pre_release;
  }
  if (!build_metadata.empty()) {
    text += '+' + build_metadata;
  }
  return text;
}

}  // namespace reelmark::shell::context
