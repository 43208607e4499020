/*
 * Extracts one header value from the rule text of a "_headers" file. The parser goes line by line
 * and remembers the latest path pattern, to which the indented lines below it belong. The
 * folder-level function adds the file access and puts the file's path in front of parser errors.
 */
#include "embed/page_policy.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "embed/file_io.hpp"

namespace reelmark::shell::embed {
namespace {

constexpr std::string_view every_path = "/*";
constexpr std::string_view policy_header = "content-security-policy";

// Stripping "\r" lets files with CRLF line ends parse like those with LF.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::expected<std::string, std::string> policy_of_header_rules(std::string_view headers_text) {
  std::optional<std::string_view> pattern;
  std::optional<std::string> policy;
  std::size_t number = 0;
  // `at` moves to one past the line's end, so the loop stops once the last line is done: for
  // "a\nb" it takes 0, 2 and then 4, beyond the size of 3. A final newline yields one more empty
  // line, which is skipped.
  for (std::size_t at = 0; at <= headers_text.size(); ++number) {
    const std::size_t end = std::min(headers_text.find('\n', at), headers_text.size());
    const std::string_view line = headers_text.substr(at, end - at);
    at = end + 1;
    if (trimmed(line).empty()) continue;
    if (line.front() != ' ' && line.front() != '\t') {
      pattern = trimmed(line);
      continue;
    }
    // Only the first colon splits name from value, so a value such as "img-src data:" keeps its
    // own.
    const std::size_t colon = line.find(':');
    // This applies under every pattern, so a malformed line fails the parse even in a rule that is
    // otherwise ignored.
    if (!pattern || colon == std::string_view::npos) {
      return std::unexpected(
          fmt::format("line {}: expected a path pattern, or an indented \"Name: value\" line "
                      "below one, not \"{}\"",
                      number + 1, trimmed(line)));
    }
    if (*pattern != every_path || !equals_ignoring_case(trimmed(line.substr(0, colon)), policy_header))
      continue;
    if (policy)
      return std::unexpected(fmt::format("line {}: a second Content-Security-Policy for \"/*\"", number + 1));
    policy = std::string(trimmed(line.substr(colon + 1)));
    if (policy->empty())
      return std::unexpected(fmt::format("line {}: the Content-Security-Policy is empty", number + 1));
  }
  if (!policy) return std::unexpected("no Content-Security-Policy for every path (\"/*\")");
  return *policy;
}

std::expected<std::optional<std::string>, std::string> page_policy(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "_headers";
  std::error_code error;
  // A file that is merely absent leaves `error` clear; a set error means the check itself failed,
  // and that must not pass for a page without a policy.
  if (!std::filesystem::exists(file, error)) {
    if (error) return std::unexpected(fmt::format("{}: {}", file.string(), error.message()));
    return std::optional<std::string>{};
  }
  auto text = read_file(file);
  if (!text) return std::unexpected(text.error());
  auto policy = policy_of_header_rules(*text);
  if (!policy) return std::unexpected(fmt::format("{}: {}", file.string(), policy.error()));
  return std::optional<std::string>{std::move(*policy)};
}

}  // namespace reelmark::shell::embed
