/*
 * Reduces free text to forms that can be compared. One function builds the key used for matching
 * gear names, the other turns a department into the categories to search. Both change case for
 * ASCII letters only, so the result does not depend on the locale.
 */
#include "functions/gear/gear_names.hpp"

#include <array>

namespace reelmark::backend::functions::gear {
namespace {

bool is_ascii_alnum(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string lower_trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  std::string out(text);
  for (auto& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::string normalize_gear_name(std::string_view name) {
  static constexpr std::string_view kEnDash = "\xE2\x80\x93";
  static constexpr std::string_view kEmDash = "\xE2\x80\x94";
  std::string out;
  out.reserve(name.size());
  bool blank_pending = false;
  // A blank is only noted here and written when the next letter or digit arrives. That joins runs
  // into one, drops trailing blanks, and ignores leading ones because the output is still empty.
  const auto blank = [&] { blank_pending = !out.empty(); };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto rest = name.substr(i);
    if (rest.starts_with(kEnDash) || rest.starts_with(kEmDash)) {
      blank();
      // The dash is three bytes long: two are skipped here and the third by the loop.
      i += 2;
      continue;
    }
    const auto c = static_cast<unsigned char>(name[i]);
    // Characters not handled here or below vanish without leaving a blank, so "f/2.8" becomes "f
    // 28" and a tab joins its neighbours.
    if (c == ' ' || c == '-' || c == '/' || c == '\\') {
      blank();
    } else if (is_ascii_alnum(c)) {
      if (blank_pending) out.push_back(' ');
      blank_pending = false;
      out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
    }
  }
  return out;
}

std::optional<std::vector<std::string>> category_scope(std::string_view department) {
  static constexpr std::array<std::string_view, 6> kNarrowing{"camera", "lighting", "grip",
                                                              "sound",  "art",      "wardrobe"};
  const auto value = lower_trimmed(department);
  for (const auto known : kNarrowing) {
    // " Camera " gives camera and other; a value not in the list gives no scope, which callers
    // read as no narrowing.
    if (value == known) return std::vector<std::string>{value, "other"};
  }
  return std::nullopt;
}

}  // namespace reelmark::backend::functions::gear
