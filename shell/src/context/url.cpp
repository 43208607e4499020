/*
 * Turns the text of an absolute URL into a Url with GLib's URI parser. Url::parse rejects text
 * that GLib cannot parse and http or https addresses without a host, then copies the parts into
 * owned strings. The href is produced last, from a GUri that may have been rebuilt, so that it
 * agrees with the stored port.
 */
#include "context/url.hpp"

#include <glib.h>

#include <memory>

#include <fmt/core.h>

#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::context {
namespace {

struct UriUnref {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};

// GLib returns null for an absent part such as the host, and a std::string must not be built from
// a null pointer.
std::string text_or_empty(const char* text) { return text == nullptr ? std::string() : text; }

}  // namespace

std::expected<Url, std::string> Url::parse(std::string_view text) {
  // GLib reads a C string, which would end silently at the first NUL.
  if (text.find('\0') != std::string_view::npos) {
    return std::unexpected(std::string("a URL must not contain a NUL character"));
  }
  const std::string owned(text);
  GError* raw_error = nullptr;
  // Components stay as written (no percent-decoding); scheme normalisation drops default ports
  // and gives http(s) URLs the path "/".
  std::unique_ptr<GUri, UriUnref> uri(g_uri_parse(
      owned.c_str(), static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_SCHEME_NORMALIZE), &raw_error));
  const platform::GErrorPtr error(raw_error);
  if (!uri) {
    return std::unexpected(fmt::format("\"{}\" is not an absolute URL: {}", text,
                                       error ? error->message : "unknown parse error"));
  }
  Url url;
  url.scheme_ = text_or_empty(g_uri_get_scheme(uri.get()));
  url.host_ = text_or_empty(g_uri_get_host(uri.get()));
  url.path_ = text_or_empty(g_uri_get_path(uri.get()));
  if ((url.scheme_ == "http" || url.scheme_ == "https") && url.host_.empty()) {
    return std::unexpected(fmt::format("\"{}\" is not an absolute URL: no host", text));
  }
  const int port = g_uri_get_port(uri.get());
  const bool default_port = (url.scheme_ == "http" && port == 80) || (url.scheme_ == "https" && port == 443);
  if (default_port) {
    // The address of a scheme's own port is the address without it.
    uri.reset(g_uri_build(g_uri_get_flags(uri.get()), g_uri_get_scheme(uri.get()),
                          g_uri_get_userinfo(uri.get()), g_uri_get_host(uri.get()), -1,
                          g_uri_get_path(uri.get()), g_uri_get_query(uri.get()),
                          g_uri_get_fragment(uri.get())));
  } else if (port >= 0) {
    // GLib accepts no port above 65535, so the cast loses nothing.
    url.port_ = static_cast<std::uint16_t>(port);
  }
  const platform::GCharPtr href(g_uri_to_string(uri.get()));
  url.href_ = text_or_empty(href.get());
  return url;
}

}  // namespace reelmark::shell::context
