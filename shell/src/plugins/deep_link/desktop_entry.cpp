#include "plugins/deep_link/desktop_entry.hpp"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::plugins::deep_link {
namespace {

struct KeyFileFree {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};

constexpr const char* kGroup = "Desktop Entry";

bool valid_scheme(std::string_view scheme) {
  const auto is_alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  return !scheme.empty() && is_alpha(scheme.front()) && std::ranges::all_of(scheme, [&](char c) {
    return is_alpha(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' ||
           c == '.';
  });
}

}  // namespace

std::string scheme_mime_type(std::string_view scheme) {
  std::string type = "x-scheme-handler/";
  for (const char c : scheme) type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type;
}

std::string exec_argument(std::string_view argument) {
  // Always quoted: inside the quotes ", `, $ and \ take a backslash; a literal % is written %%.
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  quoted += '"';
  return quoted;
}

std::expected<std::string, std::string> desktop_entry_text(const DesktopEntry& entry) {
  std::vector<std::string> types;
  for (const auto& scheme : entry.schemes) {
    if (!valid_scheme(scheme)) return std::unexpected("\"" + scheme + "\" is not a URL scheme");
    types.push_back(scheme_mime_type(scheme));
  }
  std::vector<const char*> type_list;
  for (const auto& type : types) type_list.push_back(type.c_str());

  // The key file writes the values with the format's own escaping (backslashes, line breaks).
  std::unique_ptr<GKeyFile, KeyFileFree> file(g_key_file_new());
  g_key_file_set_string(file.get(), kGroup, "Type", "Application");
  g_key_file_set_string(file.get(), kGroup, "Name", entry.name.c_str());
  // %u: the desktop passes the one link as the only argument.
  g_key_file_set_string(file.get(), kGroup, "Exec", (exec_argument(entry.program) + " %u").c_str());
  g_key_file_set_string(file.get(), kGroup, "Terminal", "false");
  // The entry only carries the scheme handler; it is no launcher of its own in menus.
  g_key_file_set_string(file.get(), kGroup, "NoDisplay", "true");
  g_key_file_set_string_list(file.get(), kGroup, "MimeType", type_list.data(), type_list.size());
  const platform::GCharPtr text(g_key_file_to_data(file.get(), nullptr, nullptr));
  return std::string(text.get());
}

}  // namespace reelmark::shell::plugins::deep_link
