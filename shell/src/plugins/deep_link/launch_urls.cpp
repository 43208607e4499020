/*
 * Finds the deep link in a launch's arguments and supplies the two inputs for that: the schemes
 * from the settings and this process's own command line. Unusable input gives an empty result
 * rather than an error, so callers cannot tell missing settings from an empty scheme list.
 */
#include "plugins/deep_link/launch_urls.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "context/url.hpp"

namespace reelmark::shell::plugins::deep_link {
namespace {

// Lengths must match too, so "app" does not match "apps".
bool same_scheme(std::string_view parsed, std::string_view configured) {
  // The parser gives the scheme in lower case; the configured one may be written in any case.
  return std::ranges::equal(parsed, configured,
                            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::optional<std::string> link_of_arguments(const std::vector<std::string>& arguments,
                                             const std::vector<std::string>& schemes) {
  if (arguments.size() != 1) return std::nullopt;
  const auto url = context::Url::parse(arguments.front());
  if (!url) return std::nullopt;
  const bool configured = std::ranges::any_of(
      schemes, [&](const std::string& scheme) { return same_scheme(url->scheme(), scheme); });
  if (!configured) return std::nullopt;
  // The original text is returned, not the parser's form of it, so the page receives the link
  // exactly as it was passed.
  return arguments.front();
}

std::vector<std::string> desktop_schemes(const nlohmann::json* settings) {
  std::vector<std::string> schemes;
  if (settings == nullptr || !settings->is_object()) return schemes;
  const auto desktop = settings->find("desktop");
  if (desktop == settings->end() || !desktop->is_object()) return schemes;
  const auto list = desktop->find("schemes");
  if (list == desktop->end() || !list->is_array()) return schemes;
  for (const auto& scheme : *list) {
    // Entries that are not strings, or are empty, are skipped without discarding the rest of the
    // list.
    if (scheme.is_string() && !scheme.get_ref<const std::string&>().empty()) schemes.push_back(scheme);
  }
  return schemes;
}

std::vector<std::string> process_command_line() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> command_line;
  // The kernel ends each argument with a NUL, so "app\0\0x\0" gives "app", "" and "x": empty
  // arguments keep their place, and the final NUL adds none. Text without a closing NUL is taken
  // up to its end.
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find('\0', start);
    command_line.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return command_line;
}

}  // namespace reelmark::shell::plugins::deep_link
