/*
 * Builds redirect addresses with encoded parameters and decides which redirect targets are
 * acceptable. with_query and with_fragment share encode_params and differ in where the parameters
 * go. The two checks work differently: redirect_allowed compares a target with the site and a list
 * of patterns, while client_redirect_refusal looks only at the form and scheme of the address
 * itself.
 */
#include "auth/url.hpp"

#include <algorithm>
#include <array>

namespace reelmark::backend::auth {
namespace {

// '*' matches within one path segment, "**" across segments.
bool glob_match(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  // Has to be tested before the single star, or "**" would be read as two stars that both stop at
  // a slash.
  if (pattern.starts_with("**")) {
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (glob_match(pattern.substr(2), text.substr(i))) return true;
    }
    return false;
  }
  if (pattern.front() == '*') {
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (glob_match(pattern.substr(1), text.substr(i))) return true;
      if (i < text.size() && text[i] == '/') return false;
    }
    return false;
  }
  return !text.empty() && pattern.front() == text.front() && glob_match(pattern.substr(1), text.substr(1));
}

std::string_view strip_query_and_fragment(std::string_view address) {
  return address.substr(0, address.find_first_of("?#"));
}

std::string_view strip_trailing_slash(std::string_view address) {
  while (address.ends_with('/')) address.remove_suffix(1);
  return address;
}

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ).
bool valid_scheme(std::string_view scheme) {
  const auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return !scheme.empty() && alpha(scheme.front()) && std::ranges::all_of(scheme, [&](char c) {
    return alpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
  });
}

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  });
  return out;
}

// Entries must be lowercase, since the scheme is lowered before the search.
constexpr std::array<std::string_view, 7> in_place_schemes = {"javascript", "data",  "vbscript",  "file",
                                                              "blob",       "about", "filesystem"};

}  // namespace

std::string url_encode(std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  // unsigned keeps bytes from 0x80 up positive for the table index: 0xC3 gives digits 12 and 3, so
  // "%C3". A space becomes "%20", not '+'.
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

std::string encode_params(const Params& params) {
  std::string out;
  for (const auto& [key, value] : params) {
    // After the first pair out holds at least '=', so this test works even for an empty key and
    // value.
    if (!out.empty()) out.push_back('&');
    out.append(url_encode(key)).push_back('=');
    out.append(url_encode(value));
  }
  return out;
}

std::string with_query(std::string_view address, const Params& params) {
  // Parameters placed after '#' would be part of the fragment, so the address is split there:
  // "/p?a=1#f" with k=v gives "/p?a=1&k=v#f".
  const auto hash = address.find('#');
  const std::string_view base = address.substr(0, hash);
  const std::string_view fragment =
      hash == std::string_view::npos ? std::string_view{} : address.substr(hash);
  std::string out(base);
  if (!params.empty()) {
    out.push_back(base.find('?') == std::string_view::npos ? '?' : '&');
    out.append(encode_params(params));
  }
  out.append(fragment);
  return out;
}

std::string with_fragment(std::string_view address, const Params& params) {
  std::string out(address.substr(0, address.find('#')));
  out.push_back('#');
  out.append(encode_params(params));
  return out;
}

bool redirect_allowed(std::string_view target, std::string_view site_url,
                      const std::vector<std::string>& allowed) {
  // Control characters and spaces never belong in an address, and a line break would end the
  // Location header it is sent in.
  for (const unsigned char c : target) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  const std::string_view bare = strip_trailing_slash(strip_query_and_fragment(target));
  if (bare.empty()) return false;
  const std::string_view site = strip_trailing_slash(strip_query_and_fragment(site_url));
  // The site itself and every path below it.
  if (!site.empty() && (bare == site || bare.starts_with(std::string(site) + "/"))) return true;
  for (const auto& pattern : allowed) {
    if (glob_match(strip_trailing_slash(pattern), bare)) return true;
  }
  return false;
}

std::optional<std::string> client_redirect_refusal(std::string_view uri) {
  const auto colon = uri.find(':');
  if (colon == std::string_view::npos || !valid_scheme(uri.substr(0, colon))) {
    return "redirect_uris must be absolute addresses";
  }
  if (uri.find('#') != std::string_view::npos ||
      std::ranges::any_of(uri, [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '*'; })) {
    return "redirect_uris must be absolute addresses without fragments or wildcards";
  }
  // Schemes are case-insensitive, so "JavaScript:" has to be caught like "javascript:".
  const std::string scheme = lowercase(uri.substr(0, colon));
  if (std::ranges::find(in_place_schemes, scheme) != in_place_schemes.end()) {
    return "redirect_uris may not use the " + scheme + ": scheme";
  }
  return std::nullopt;
}

}  // namespace reelmark::backend::auth
