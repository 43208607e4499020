/*
 * Decides whether a page URL fits an origin pattern. Patterns and URLs both pass through split,
 * which cuts the text into optional pieces. For a URL, url_components fills the gaps with plain
 * defaults; for a pattern, compile fills most of them with wildcards. Both results use the same
 * eight slots, so matches compares slot by slot with wildcard_match and stops at the first
 * mismatch. Parse failures travel upwards as error text, except in matches, which answers false.
 */
#include "context/url_pattern.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace reelmark::shell::context {
namespace {

// These enumerators index UrlComponents, so their order must stay the one the header gives.
enum Component { protocol, username, password, hostname, port, pathname, search, hash };

std::string lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, so each byte is taken as
  // unsigned char.
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// An empty result means no default is known for the scheme. Callers comparing against it then
// clear only a port that is already empty.
std::string_view default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  if (scheme == "ftp") return "21";
  return {};
}

struct Split {
  std::string scheme;
  std::optional<std::string> user, pass, host, port, path, query, fragment;
};

std::expected<Split, std::string> split(std::string_view url) {
  Split out;
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) {
    return std::unexpected("\"" + std::string(url) + "\" has no scheme");
  }
  out.scheme = lower(url.substr(0, colon));
  if (!std::ranges::all_of(
          out.scheme, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; })) {
    return std::unexpected("\"" + std::string(url) + "\" has an invalid scheme");
  }
  std::string_view rest = url.substr(colon + 1);
  if (const auto at = rest.find('#'); at != std::string_view::npos) {
    out.fragment = std::string(rest.substr(at + 1));
    rest = rest.substr(0, at);
  }
  if (const auto at = rest.find('?'); at != std::string_view::npos) {
    out.query = std::string(rest.substr(at + 1));
    rest = rest.substr(0, at);
  }
  if (!rest.starts_with("//")) {
    return std::unexpected("\"" + std::string(url) + "\" has no host");
  }
  rest.remove_prefix(2);
  const auto slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  if (slash != std::string_view::npos) out.path = std::string(rest.substr(slash));
  // The last `@` ends the user information and the first colon inside it ends the user name, so
  // "a:b:c@h" gives user "a" and password "b:c".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    const std::string_view info = authority.substr(0, at);
    const auto sep = info.find(':');
    out.user = std::string(info.substr(0, sep));
    if (sep != std::string_view::npos) out.pass = std::string(info.substr(sep + 1));
    authority = authority.substr(at + 1);
  }
  // A port follows the last colon outside an IPv6 literal.
  const auto bracket = authority.rfind(']');
  const auto port_colon = authority.rfind(':');
  // In "[::1]" the last colon lies before the bracket, so there is no port; in "[::1]:8080" it
  // lies after it, and the port is "8080".
  if (port_colon != std::string_view::npos && (bracket == std::string_view::npos || port_colon > bracket)) {
    out.port = std::string(authority.substr(port_colon + 1));
    authority = authority.substr(0, port_colon);
  }
  if (authority.empty()) return std::unexpected("\"" + std::string(url) + "\" has an empty host");
  out.host = lower(authority);
  return out;
}

}  // namespace

std::expected<UrlComponents, std::string> url_components(std::string_view url) {
  auto parts = split(url);
  if (!parts) return std::unexpected(parts.error());
  std::string port_text = parts->port.value_or("");
  if (!std::ranges::all_of(port_text, [](unsigned char c) { return std::isdigit(c); })) {
    return std::unexpected("\"" + std::string(url) + "\" has an invalid port");
  }
  // Leading zeros do not make another port: "017421" is 17421.
  while (port_text.size() > 1 && port_text.front() == '0') port_text.erase(0, 1);
  if (port_text == default_port(parts->scheme)) port_text.clear();
  std::string path = parts->path.value_or("/");
  UrlComponents out;
  out[protocol] = parts->scheme;
  out[username] = parts->user.value_or("");
  out[password] = parts->pass.value_or("");
  out[hostname] = *parts->host;
  out[port] = port_text;
  out[pathname] = path.empty() ? "/" : path;
  out[search] = parts->query.value_or("");
  out[hash] = parts->fragment.value_or("");
  return out;
}

std::expected<UrlPattern, std::string> UrlPattern::compile(std::string_view text) {
  for (const char c : std::string_view("(){}:+?")) {
    // ':' is allowed only as the scheme and port separators, which `split` consumes.
    if (c == ':') continue;
    if (text.find(c) != std::string_view::npos) {
      return std::unexpected("URL pattern \"" + std::string(text) +
                             "\" uses groups or modifiers, which are not supported");
    }
  }
  auto parts = split(text);
  if (!parts) return std::unexpected("URL pattern " + parts.error());
  if (parts->host->find(':') != std::string::npos) {
    return std::unexpected("URL pattern \"" + std::string(text) +
                           "\" uses named groups, which are not supported");
  }
  UrlPattern pattern;
  auto& c = pattern.components_;
  const auto wildcard_if_empty = [](const std::optional<std::string>& part) {
    return part && !part->empty() ? *part : std::string("*");
  };
  c[protocol] = parts->scheme;
  c[username] = parts->user.value_or("*");
  c[password] = parts->pass.value_or("*");
  c[hostname] = *parts->host;
  std::string port_text = parts->port.value_or("");
  if (port_text == default_port(parts->scheme)) port_text.clear();
  c[port] = port_text;
  c[pathname] = parts->path && *parts->path != "/" && !parts->path->empty() ? *parts->path : "*";
  c[search] = wildcard_if_empty(parts->query);
  c[hash] = wildcard_if_empty(parts->fragment);
  return pattern;
}

bool UrlPattern::matches(std::string_view url) const {
  // A URL that cannot be split matches no pattern, not even one made of wildcards.
  const auto parts = url_components(url);
  if (!parts) return false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!wildcard_match(components_[i], (*parts)[i])) return false;
  }
  return true;
}

bool wildcard_match(std::string_view pattern, std::string_view text) {
  // Iterative matching with one backtrack point: the position after the latest `*`.
  std::size_t p = 0, t = 0;
  std::optional<std::size_t> star_p, star_t;
  while (t < text.size()) {
    // The star is tested before literals; otherwise a `*` in the text would use it up as an
    // ordinary character.
    if (p < pattern.size() && pattern[p] == '*') {
      star_p = ++p;
      star_t = t;
      continue;
    }
    if (p < pattern.size()) {
      std::size_t literal = p;
      if (pattern[p] == '\\' && p + 1 < pattern.size()) literal = p + 1;
      if (pattern[literal] == text[t]) {
        p = literal + 1;
        ++t;
        continue;
      }
    }
    // On a mismatch the latest star takes one more character and matching resumes behind it. For
    // "a*bc" against "abbc", the star first takes nothing and "c" fails on the second "b"; it then
    // takes one "b" and the rest fits. Earlier stars need no retry, because the latest one can
    // absorb whatever they could.
    if (!star_p) return false;
    p = *star_p;
    t = ++*star_t;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace reelmark::shell::context
