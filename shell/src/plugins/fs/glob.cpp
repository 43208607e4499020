/*
 * Matches an absolute path against a pattern by cutting both at slashes and comparing the two
 * segment lists from the front. One recursion walks the segments and handles `**`; a second walks
 * the characters of one segment, so `*` and `?` never reach across a slash. Both must use up
 * pattern and path together to succeed.
 */
#include "plugins/fs/glob.hpp"

#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace reelmark::shell::plugins::fs {
namespace {

std::vector<std::string_view> segments(std::string_view text) {
  std::vector<std::string_view> parts;
  for (const auto part : std::views::split(text, '/')) {
    // Dropping empty parts makes "/a//b/" equal to "/a/b". The views point into the caller's text,
    // which must outlive them.
    if (!part.empty()) parts.emplace_back(part.begin(), part.end());
  }
  return parts;
}

bool segment_match(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // Tries each length for `*`, the empty run included: "*.txt" fits "a.txt" at skip 1.
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (segment_match(pattern.substr(1), name.substr(skip))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  if (pattern.front() != '?' && pattern.front() != name.front()) return false;
  return segment_match(pattern.substr(1), name.substr(1));
}

bool match(std::span<const std::string_view> pattern, std::span<const std::string_view> path) {
  if (pattern.empty()) return path.empty();
  if (pattern.front() == "**") {
    const std::size_t least = pattern.size() == 1 ? 1 : 0;
    for (std::size_t skip = least; skip <= path.size(); ++skip) {
      if (match(pattern.subspan(1), path.subspan(skip))) return true;
    }
    return false;
  }
  return !path.empty() && segment_match(pattern.front(), path.front()) &&
         match(pattern.subspan(1), path.subspan(1));
}

}  // namespace

bool glob_match(std::string_view pattern, std::string_view path) {
  if (pattern.empty() || pattern.front() != '/' || path.empty() || path.front() != '/') return false;
  const auto pattern_parts = segments(pattern);
  const auto path_parts = segments(path);
  return match(pattern_parts, path_parts);
}

}  // namespace reelmark::shell::plugins::fs
