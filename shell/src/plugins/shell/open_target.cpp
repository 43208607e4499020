#include "open_target.hpp"

#include <regex>

namespace reelmark::shell::plugins::shell {

std::expected<void, std::string> check_open_target(std::string_view target) {
  static const std::regex allowed(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)");
  if (target.find_first_of("\r\n") == std::string_view::npos &&
      std::regex_search(target.begin(), target.end(), allowed)) {
    return {};
  }
  return std::unexpected("the shell may only open e-mail, telephone and http(s) links, not: " + std::string(target));
}

std::string execute_refusal(std::string_view program) {
  return "program not allowed on the configured shell scope: " + std::string(program);
}

}  // namespace reelmark::shell::plugins::shell
