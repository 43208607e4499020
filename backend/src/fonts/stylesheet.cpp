/*
 * Turns the family parameter into a package name and a list of weights, checks names that go into
 * file paths, and rewrites the addresses inside a stylesheet. Parsing splits at the first colon:
 * the left part becomes the package, the right part must be a weight list. The package names it
 * produces satisfy is_package_name, which the file route uses for its own check. Nothing here
 * touches the file system or keeps state.
 */
#include "fonts/stylesheet.hpp"

#include <algorithm>
#include <charconv>

namespace reelmark::backend::fonts {
namespace {

// Plain ASCII ranges, so the result does not depend on the locale and bytes of non-ASCII letters
// are refused.
bool is_lower_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool is_alnum(char c) { return is_lower_alnum(c) || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "Open Sans" -> "open-sans"; empty when the name holds anything but words of letters and
// digits separated by single spaces.
std::string package_of(std::string_view name) {
  std::string package;
  bool after_space = false;
  for (const char c : name) {
    if (c == ' ') {
      // A leading or doubled space would give an empty word, and so a stray '-' in the package
      // name.
      if (package.empty() || after_space) return {};
      after_space = true;
    } else if (is_alnum(c)) {
      if (after_space) package.push_back('-');
      after_space = false;
      package.push_back(lower(c));
    } else {
      return {};
    }
  }
  // A space still pending here was a trailing one, which makes the name invalid too.
  return after_space ? std::string{} : package;
}

std::expected<std::vector<int>, std::string> parse_weights(std::string_view list) {
  std::vector<int> weights;
  while (!list.empty()) {
    const auto end = list.find(';');
    const auto item = list.substr(0, end);
    int weight = 0;
    const auto [rest, error] = std::from_chars(item.data(), item.data() + item.size(), weight);
    // from_chars stops at the first character that is not a digit, so rest must reach the item's
    // end: "400a" is refused, as are "450" and the empty item in "400;;700".
    if (error != std::errc{} || rest != item.data() + item.size() || weight < 100 || weight > 900 ||
        weight % 100 != 0) {
      return std::unexpected("weight \"" + std::string(item) + "\" is not one of 100 to 900");
    }
    weights.push_back(weight);
    // One semicolon at the end is accepted: after "400;" the remaining list is empty and the loop
    // ends.
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
  }
  if (weights.empty()) return std::unexpected("the weight list is empty");
  std::ranges::sort(weights);
  // unique drops only neighbours that are equal, hence the sort first: "700;400;700" becomes 400,
  // 700, and no stylesheet is sent twice.
  weights.erase(std::ranges::unique(weights).begin(), weights.end());
  return weights;
}

}  // namespace

std::expected<FamilyRequest, std::string> parse_family(std::string_view family) {
  const auto colon = family.find(':');
  const auto name = family.substr(0, colon);
  auto package = package_of(name);
  if (package.empty()) return std::unexpected("\"" + std::string(name) + "\" is not a font family name");
  // Without a colon, find gives npos and the name above is the whole parameter.
  if (colon == std::string_view::npos) return FamilyRequest{std::move(package), {400}};

  constexpr std::string_view axis = "wght@";
  const auto axes = family.substr(colon + 1);
  if (!axes.starts_with(axis)) {
    return std::unexpected("only the weight axis (wght@…) is served, not \"" + std::string(axes) + "\"");
  }
  auto weights = parse_weights(axes.substr(axis.size()));
  if (!weights) return std::unexpected(weights.error());
  return FamilyRequest{std::move(package), std::move(*weights)};
}

bool is_package_name(std::string_view name) {
  return !name.empty() && name.front() != '-' && name.back() != '-' &&
         std::ranges::all_of(name, [](char c) { return is_lower_alnum(c) || c == '-'; });
}

std::string_view font_file_type(std::string_view name) {
  // Splits at the last dot, and the part before it may hold no other: "inter.latin.woff2" is
  // refused because "inter.latin" is not a valid name.
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || !is_package_name(name.substr(0, dot))) return {};
  const auto extension = name.substr(dot);
  if (extension == ".woff2") return "font/woff2";
  if (extension == ".woff") return "font/woff";
  return {};
}

std::string point_at_endpoint(std::string_view css, std::string_view package) {
  constexpr std::string_view from = "url(./files/";
  const std::string to = "url(files/" + std::string(package) + "/";
  std::string out;
  out.reserve(css.size() + css.size() / 8);
  std::size_t start = 0;
  // Copies the text between matches and puts the new prefix in place of each one, so for "inter"
  // "url(./files/a.woff2)" becomes "url(files/inter/a.woff2)". The search goes on in css after the
  // match, so inserted text is never scanned again.
  for (auto at = css.find(from); at != std::string_view::npos; at = css.find(from, start)) {
    out.append(css.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  out.append(css.substr(start));
  return out;
}

}  // namespace reelmark::backend::fonts
