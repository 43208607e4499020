#include "plugins/shell/open_target.hpp"

#include <glib.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace reelmark::shell::plugins::shell {
namespace {

struct UriUnref {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};

bool is_hex(char c) { return g_ascii_isxdigit(c) != 0; }

// RFC 3986 allows only these characters in a URI, with "%" only as the start of an escape. GLib's
// parser is lenient about the rest (it keeps a space in a host name), so they are checked here.
bool uri_characters_only(std::string_view text) {
  static constexpr std::string_view marks = "-._~:/?#[]@!$&'()*+,;=";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      if (i + 2 >= text.size() || !is_hex(text[i + 1]) || !is_hex(text[i + 2])) return false;
      i += 2;
    } else if (g_ascii_isalnum(c) == 0 && marks.find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// An IP address, or a host name as RFC 3986 writes one: letters, digits and "-._~!$&'()*+,;="
// or escapes.
bool host_name(const char* host) {
  if (host == nullptr || *host == '\0') return false;
  if (g_hostname_is_ip_address(host) != 0) return true;
  return std::string_view(host).find_first_of(":/?#[]@") == std::string_view::npos;
}

// The link as the default handler gets it, when it is a well-formed absolute http(s), mailto or
// tel address; empty otherwise.
std::string link_uri(std::string_view target) {
  if (!uri_characters_only(target)) return {};
  const std::string owned(target);
  std::unique_ptr<GUri, UriUnref> uri(g_uri_parse(owned.c_str(), G_URI_FLAGS_ENCODED, nullptr));
  if (!uri) return {};
  const std::string_view scheme = g_uri_get_scheme(uri.get());
  const char* host = g_uri_get_host(uri.get());
  const std::string_view path = g_uri_get_path(uri.get());
  if (scheme == "http" || scheme == "https") {
    if (!host_name(host)) return {};
  } else if (scheme == "mailto" || scheme == "tel") {
    if (host != nullptr || path.empty()) return {};
  } else {
    return {};
  }
  g_autofree gchar* text = g_uri_to_string(uri.get());
  return text != nullptr ? text : "";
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
  if (target.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos) {
    if (std::string uri = link_uri(target); !uri.empty()) return uri;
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
