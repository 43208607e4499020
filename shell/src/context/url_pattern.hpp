// Origin patterns of the access-control grants: a URL-pattern constructor string compiled into its
// eight components (protocol, username, password, hostname, port, pathname, search, hash), each
// matched against the same component of a page URL.
//
// A component pattern is literal text in which `*` matches any run of characters and `\` escapes
// the next character. Named groups, regular-expression groups and optional segments are not used
// by any grant and are refused at compile time rather than misread.
#pragma once

#include <array>
#include <expected>
#include <string>
#include <string_view>

namespace reelmark::shell::context {

// The eight components of a URL in matching order, as a URL pattern sees them: the protocol
// without ":", the port empty when it is the scheme's default, search and hash without "?" / "#".
using UrlComponents = std::array<std::string, 8>;

// Splits an absolute hierarchical URL ("scheme://[user[:pass]@]host[:port][/path][?q][#h]").
[[nodiscard]] std::expected<UrlComponents, std::string> url_components(std::string_view url);

class UrlPattern {
 public:
  // Compiles a constructor string without base URL. An absent or empty search or hash, and a
  // pathname that is absent, empty or "/", become `*`; absent username and password are `*`.
  [[nodiscard]] static std::expected<UrlPattern, std::string> compile(std::string_view text);

  [[nodiscard]] bool matches(std::string_view url) const;
  [[nodiscard]] const UrlComponents& components() const { return components_; }

 private:
  UrlComponents components_;
};

// Matches a whole text against a pattern in which `*` matches any run and `\` escapes.
[[nodiscard]] bool wildcard_match(std::string_view pattern, std::string_view text);

}  // namespace reelmark::shell::context
