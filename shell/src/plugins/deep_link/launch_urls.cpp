#include "launch_urls.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace reelmark::shell::plugins::deep_link {
namespace {

bool has_scheme(std::string_view argument, std::string_view scheme) {
  if (argument.size() <= scheme.size() + 1 || argument[scheme.size()] != ':') return false;
  return std::ranges::equal(argument.substr(0, scheme.size()), scheme, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::vector<std::string> launch_urls(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& schemes) {
  std::vector<std::string> urls;
  for (const auto& argument : arguments) {
    if (std::ranges::any_of(schemes, [&](const std::string& scheme) { return has_scheme(argument, scheme); })) {
      urls.push_back(argument);
    }
  }
  return urls;
}

std::vector<std::string> desktop_schemes(const nlohmann::json* settings) {
  std::vector<std::string> schemes;
  if (settings == nullptr || !settings->is_object()) return schemes;
  const auto desktop = settings->find("desktop");
  if (desktop == settings->end() || !desktop->is_object()) return schemes;
  const auto list = desktop->find("schemes");
  if (list == desktop->end() || !list->is_array()) return schemes;
  for (const auto& scheme : *list) {
    if (scheme.is_string() && !scheme.get_ref<const std::string&>().empty()) schemes.push_back(scheme);
  }
  return schemes;
}

std::vector<std::string> process_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find('\0', start);
    arguments.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

}  // namespace reelmark::shell::plugins::deep_link
