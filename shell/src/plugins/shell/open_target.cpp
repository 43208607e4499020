#include "open_target.hpp"

#include <glib.h>

#include <filesystem>
#include <regex>
#include <system_error>

namespace reelmark::shell::plugins::shell {
namespace {

bool is_link(std::string_view target) {
  static const std::regex allowed(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)");
  return std::regex_search(target.begin(), target.end(), allowed);
}

bool is_folder(std::string_view target) {
  const std::filesystem::path path{std::string(target)};
  std::error_code error;
  return path.is_absolute() && std::filesystem::is_directory(path, error);
}

// Empty when the path cannot be written as a URI (it is not valid in the file-name encoding).
std::string file_uri(std::string_view folder) {
  g_autofree gchar* uri = g_filename_to_uri(std::string(folder).c_str(), nullptr, nullptr);
  return uri != nullptr ? uri : "";
}

}  // namespace

std::expected<std::string, std::string> open_target_uri(std::string_view target) {
  if (target.find_first_of("\r\n") == std::string_view::npos) {
    if (is_link(target)) return std::string(target);
    if (is_folder(target)) {
      if (std::string uri = file_uri(target); !uri.empty()) return uri;
    }
  }
  return std::unexpected("the shell may only open e-mail, telephone and http(s) links and folders, not: " +
                         std::string(target));
}

std::string execute_refusal(std::string_view program) {
  return "program not allowed on the configured shell scope: " + std::string(program);
}

}  // namespace reelmark::shell::plugins::shell
