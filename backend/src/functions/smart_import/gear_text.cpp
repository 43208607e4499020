/*
 * Reads an equipment list line by line into gear items and checks single items that arrive as
 * JSON. Each line loses its bullet or list number, then is tried as a heading, and only then gives
 * up its count, so what remains is the name. A heading sets the department for the lines below it,
 * but serves only items whose own words point to none. Repeated names add to the first item's
 * quantity.
 */
#include "functions/smart_import/gear_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>

#include "functions/smart_import/text_scan.hpp"

namespace reelmark::backend::functions::smart_import {
namespace {

using nlohmann::json;

// Caps a single count as well as the sum of repeated lines.
constexpr int kMaxQuantity = 9999;
// Counted in bytes; cut_to keeps a multi-byte character whole at the edge.
constexpr std::size_t kMaxName = 200;

struct Department {
  std::string_view category;
  std::array<std::string_view, 16> words;  // matched at the start of a word; empty slots unused
};

// Checked in this order, so a "light stand" is grip gear and a "redhead" a lamp, not a camera.
constexpr std::array<Department, 6> kDepartments{{
    {"wardrobe", {"costume", "wardrobe", "steamer", "hanger", "garment"}},
    {"sound",
     {"mic", "microphone", "boom", "lav", "recorder", "mixer", "wireless", "headphone", "timecode",
      "sennheiser", "rode", "deity", "sound"}},
    {"grip",
     {"stand", "c-stand", "flag", "dolly", "track", "sandbag", "apple box", "clamp", "grip", "slider",
      "gimbal", "crane", "jib", "butterfly", "scrim", "rig"}},
    {"lighting",
     {"light", "lamp", "led", "hmi", "fresnel", "skypanel", "aputure", "nanlite", "kino", "tungsten",
      "dimmer", "gel", "softbox", "lantern", "astera", "redhead"}},
    {"camera",
     {"camera", "cam", "lens", "alexa", "red", "venice", "blackmagic", "matte box", "follow focus", "monitor",
      "viewfinder", "tripod", "teradek", "battery", "media", "filter"}},
    {"art", {"prop", "paint", "set dressing", "furniture", "art"}},
}};

// Looks only at the character before the match, so "red" is not found in "wired". The end is left
// open, which lets "tripod" match "Tripods".
bool starts_word(std::string_view text, std::size_t at) {
  return at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
}

// The whole text must be a number from 1 up. "0", "2a" and a value too big for int give none,
// while "12000" is lowered to 9999.
std::optional<int> number_at(std::string_view text) {
  int value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || value < 1) return std::nullopt;
  return std::min(value, kMaxQuantity);
}

// Returns the index after the run of digits, or the starting index itself when there is no digit
// there.
std::size_t digits_from(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// "2x Tripod", "2 x Tripod", "3 C-Stands": the count before the name.
std::optional<int> take_leading_count(std::string& line) {
  const auto end = digits_from(line, 0);
  // More than four digits in front are taken as part of the name.
  if (end == 0 || end > 4) return std::nullopt;
  auto rest = std::string_view(line).substr(end);
  const auto count = number_at(std::string_view(line).substr(0, end));
  std::size_t cut = end;
  if (rest.starts_with("x ") || rest.starts_with("X ")) {
    cut += 2;
  } else if (rest.starts_with(" x ") || rest.starts_with(" X ")) {
    cut += 3;
  } else if (rest.starts_with("\xC3\x97")) {
    cut += 2;
  } else if (rest.starts_with(" \xC3\x97")) {
    // The multiplication sign is two bytes in UTF-8, so with its blank it takes three.
    cut += 3;
  } else if (rest.starts_with(" ") && rest.size() > 1 && std::isalpha(static_cast<unsigned char>(rest[1]))) {
    // With no "x", a letter must follow the blank: "3 C-Stands" gives 3, but in "35mm lens" the
    // number touches the name and stays in it.
    cut += 1;
  } else {
    return std::nullopt;
  }
  line = trimmed(std::string_view(line).substr(cut));
  return count;
}

// "Tripod x2", "Tripod (2)", "Tripod - 2", "Tripod qty 2": the count after the name.
std::optional<int> take_trailing_count(std::string& line) {
  // Finds where the closing digits begin; with none, begin stays at the line's end. The line is
  // changed only when a marker or a bracketed number is found.
  std::size_t begin = line.size();
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(line[begin - 1]))) --begin;
  const bool bracketed = !line.empty() && line.back() == ')';
  if (bracketed) {
    const auto open = line.rfind('(');
    if (open == std::string::npos) return std::nullopt;
    // For "Tripod (2)" the bracket opens at 7 of 10 characters, so one character from position 8
    // is read. "Tripod (black)" gives no number and keeps its whole name.
    auto count = number_at(trimmed(std::string_view(line).substr(open + 1, line.size() - open - 2)));
    if (count) line = trimmed(std::string_view(line).substr(0, open));
    return count;
  }
  if (begin == line.size() || line.size() - begin > 4) return std::nullopt;
  const auto count = number_at(std::string_view(line).substr(begin));
  auto head = trimmed(std::string_view(line).substr(0, begin));
  const auto lower = lowered(head);
  // A bare number after a name is more often a model ("Aputure 300") than a count.
  for (const std::string_view marker : {"qty:", "qty", "\xC3\x97", "-", ":", "x"}) {
    // Longer markers come first: if ":" were tried before "qty:", "Tripod qty: 2" would leave the
    // name "Tripod qty". Lengths found in the lowered copy fit the original because lowered works
    // byte for byte.
    if (!lower.ends_with(marker)) continue;
    const auto before = head.size() - marker.size();
    // An "x" counts only as a word of its own, so "Softbox 2" keeps its number in the name.
    if (marker == "x" && before > 0 && head[before - 1] != ' ') continue;
    line = trimmed(std::string_view(head).substr(0, before));
    return count;
  }
  return std::nullopt;
}

// Removes one marker at most: a line that starts with a bullet returns before the list number is
// looked at.
std::string strip_bullet(std::string_view line) {
  auto text = trimmed(line);
  for (const std::string_view bullet : {"- ", "* ", "\xE2\x80\xA2 "}) {
    if (text.starts_with(bullet)) return trimmed(std::string_view(text).substr(bullet.size()));
  }
  // "1. Alexa Mini" and "1) Alexa Mini" number the list; they are not counts.
  const auto end = digits_from(text, 0);
  // The blank after the dot is required, so "2.8 lens" keeps its number.
  if (end > 0 && end < text.size() && (text[end] == '.' || text[end] == ')') && end + 1 < text.size() &&
      text[end + 1] == ' ') {
    return trimmed(std::string_view(text).substr(end + 2));
  }
  return text;
}

// Lines of only digits or rules such as "-----" fail this test and make no item. The cast is
// needed because isalpha is undefined for negative char values.
bool has_letter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// The words a packing-list heading is written in: a department's name, and the words around it
// ("CAMERA DEPARTMENT", "Grip & Electric", "SOUND KIT").
struct SectionWord {
  // Compared with a whole word, unlike the words of kDepartments, which match as prefixes.
  std::string_view word;
  std::string_view category;  // empty: a filler word
};
constexpr std::array<SectionWord, 28> kSectionWords{{
    {"camera", "camera"},
    {"cameras", "camera"},
    {"lighting", "lighting"},
    {"lights", "lighting"},
    {"electric", "lighting"},
    {"electrics", "lighting"},
    {"grip", "grip"},
    {"grips", "grip"},
    {"sound", "sound"},
    {"audio", "sound"},
    {"art", "art"},
    {"props", "art"},
    {"wardrobe", "wardrobe"},
    {"costume", "wardrobe"},
    {"costumes", "wardrobe"},
    {"g", ""},
    {"e", ""},
    {"and", ""},
    {"department", ""},
    {"dept", ""},
    {"gear", ""},
    {"equipment", ""},
    {"kit", ""},
    {"package", ""},
    {"list", ""},
    {"the", ""},
    {"misc", ""},
    {"other", ""},
}};

// A line that heads the lines below it without a colon, and the department it names (none for
// a heading such as "EXPENDABLES" or "MISC"): a line of heading words only, or one upper-case
// word that names no gear.
std::optional<std::optional<std::string>> bare_heading(std::string_view line) {
  // The outer optional tells whether the line is a heading, the inner one which department it
  // names. A digit rules a heading out, so "2 lights" goes on to be read as an item.
  if (line.size() > 60 ||
      std::ranges::any_of(line, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  std::string text = lowered(line);
  for (auto& c : text) {
    // Signs become blanks, so "Grip & Electric" is read as the words "grip" and "electric".
    if (!std::isalpha(static_cast<unsigned char>(c))) c = ' ';
  }
  std::optional<std::string> category;
  std::size_t words = 0;
  bool all_heading = true;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && text[at] == ' ') ++at;
    const auto end = std::min(text.find(' ', at), text.size());
    if (end == at) break;
    const auto word = std::string_view(text).substr(at, end - at);
    at = end;
    ++words;
    const auto known = std::ranges::find(kSectionWords, word, &SectionWord::word);
    if (known == kSectionWords.end()) {
      // The first department named wins: "Grip & Electric" is grip. An unknown word does not end
      // the loop, as the word count is still needed below.
      all_heading = false;
    } else if (!category && !known->category.empty()) {
      category = std::string(known->category);
    }
  }
  if (words == 0) return std::nullopt;
  // Wrapped in the outer optional, an empty category still counts as a heading, which is how
  // "MISC" ends the section before it.
  if (all_heading) return category;
  const bool shouted =
      std::ranges::none_of(line, [](char c) { return std::islower(static_cast<unsigned char>(c)); });
  // "EXPENDABLES" heads a section, while "TRIPOD" names gear and stays an item.
  if (words == 1 && shouted && gear_category(line) == "other") return std::optional<std::string>{};
  return std::nullopt;
}

}  // namespace

std::string gear_category(std::string_view name) {
  const auto lower = lowered(name);
  for (const auto& department : kDepartments) {
    for (const auto word : department.words) {
      // An empty slot would be found at position 0 of every name and match it.
      if (word.empty()) continue;
      // Searches on after a hit inside a word: in "wired red" the first "red" fails and the second
      // matches.
      for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        if (starts_word(lower, at)) return std::string(department.category);
      }
    }
  }
  return "other";
}

// Headings are tested before counts are taken off, since a count would change the line they are
// judged by. Positions in items, not references, are kept in by_name because the vector may move
// its elements as it grows.
std::vector<GearItem> read_gear(std::string_view text) {
  std::vector<GearItem> items;
  std::map<std::string, std::size_t, std::less<>> by_name;
  std::optional<std::string> section;
  std::size_t start = 0;
  while (start < text.size() && items.size() < kMaxGearItems) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Reads at most 1000 bytes of a line; the next one still begins after the line break.
    auto line = strip_bullet(text.substr(start, std::min<std::size_t>(end - start, 1000)));
    start = end + 1;
    // Also ensures that the line is not empty before back() is called below.
    if (!has_letter(line)) continue;
    // "Lighting:" and "LIGHTING" head the lines below them.
    if (line.back() == ':') {
      const auto heading = gear_category(line);
      // A heading with a colon that names no department, such as "Misc:", clears the section
      // rather than keeping the last one.
      section = heading == "other" ? std::nullopt : std::optional(heading);
      continue;
    }
    if (auto heading = bare_heading(line)) {
      section = std::move(*heading);
      continue;
    }
    const auto leading = take_leading_count(line);
    // Only one count is taken: "2x Mini (4)" gives quantity 2 and the name "Mini (4)".
    const auto trailing = leading ? std::nullopt : take_trailing_count(line);
    line = trimmed(line);
    // Taking the count may leave no name, as with "x2" or "qty 2".
    if (line.empty() || !has_letter(line)) continue;
    line = cut_to(line, kMaxName);
    const int quantity = leading.value_or(trailing.value_or(1));
    // Built after the cut and lowered, so names that differ only in case are one item, kept in its
    // first spelling.
    const auto key = lowered(line);
    if (const auto found = by_name.find(key); found != by_name.end()) {
      auto& item = items[found->second];
      // Both numbers are at most 9999, so the sum cannot overflow before it is capped.
      item.quantity = std::min(item.quantity + quantity, kMaxQuantity);
      continue;
    }
    auto category = gear_category(line);
    // The name's own words come first: a sandbag listed under "Camera:" is still grip.
    if (category == "other" && section) category = *section;
    by_name.emplace(key, items.size());
    items.push_back({.name = std::move(line), .category = std::move(category), .quantity = quantity});
  }
  return items;
}

json to_json(const GearItem& item) {
  return {{"name", item.name}, {"category", item.category}, {"quantity", item.quantity}};
}

std::optional<GearItem> gear_from_json(const json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto name = value.find("name");
  if (name == value.end() || !name->is_string()) return std::nullopt;
  // cut_to also trims, so a name of blanks alone ends up empty and is refused.
  auto text = cut_to(name->get<std::string>(), kMaxName);
  if (text.empty()) return std::nullopt;
  GearItem item{.name = std::move(text), .category = "other"};
  if (const auto category = value.find("category"); category != value.end() && category->is_string()) {
    const auto wanted = lowered(trimmed(category->get<std::string>()));
    for (const auto& department : kDepartments) {
      // Only a department name from the table is accepted; anything else leaves "other".
      if (department.category == wanted) item.category = wanted;
    }
  }
  if (const auto quantity = value.find("quantity");
      quantity != value.end() && quantity->is_number_integer()) {
    // Clamped while still a long long, before the narrowing cast: 0 becomes 1 and 50000 becomes
    // 9999. A fraction or a string never gets here and leaves the default of 1.
    item.quantity = static_cast<int>(std::clamp<long long>(quantity->get<long long>(), 1, kMaxQuantity));
  }
  return item;
}

}  // namespace reelmark::backend::functions::smart_import
