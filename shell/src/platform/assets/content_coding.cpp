/*
 * Reads an Accept-Encoding value in one pass, item by item, and decides whether Brotli may be
 * sent. Each item is cut at its first ';' into a coding and its parameters, and the parameters
 * matter only for a quality of zero. The helpers return views into the caller's text, so nothing
 * is copied.
 */
#include "platform/assets/content_coding.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace reelmark::shell::assets {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool same_word(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// A coding's quality is zero only when written as "q=0", "q=0.", "q=0.0" and so on; a value that
// does not read as a quality leaves the coding acceptable, as if no quality were given.
bool quality_is_zero(std::string_view parameters) {
  for (std::size_t at = 0; at <= parameters.size();) {
    // min turns npos into the text's size, so the last parameter ends there and the next start,
    // size + 1, stops the loop.
    const std::size_t end = std::min(parameters.find(';', at), parameters.size());
    const std::string_view parameter = trimmed(parameters.substr(at, end - at));
    at = end + 1;
    if (parameter.size() < 2 || !same_word(parameter.substr(0, 2), "q=")) continue;
    const std::string_view value = parameter.substr(2);
    if (value.empty() || value.front() != '0') return false;
    if (value.size() == 1) return true;
    if (value[1] != '.') return false;
    // "0." leaves nothing to search and counts as zero; "0.05" stops at the 5 and does not.
    return value.substr(2).find_first_not_of('0') == std::string_view::npos;
  }
  return false;
}

}  // namespace

bool accepts_brotli(std::string_view accept_encoding) {
  std::optional<bool> brotli;
  std::optional<bool> any;
  for (std::size_t at = 0; at <= accept_encoding.size();) {
    const std::size_t end = std::min(accept_encoding.find(',', at), accept_encoding.size());
    const std::string_view item = accept_encoding.substr(at, end - at);
    at = end + 1;
    const std::size_t semicolon = item.find(';');
    const std::string_view coding = trimmed(item.substr(0, semicolon));
    const bool acceptable =
        semicolon == std::string_view::npos || !quality_is_zero(item.substr(semicolon + 1));
    if (same_word(coding, "br")) brotli = acceptable;
    if (coding == "*") any = acceptable;
  }
  // "br" outranks "*" in either order: "br;q=0, *" gives false, "*;q=0, br" true. For a repeated
  // coding the last item wins.
  return brotli.value_or(any.value_or(false));
}

}  // namespace reelmark::shell::assets
