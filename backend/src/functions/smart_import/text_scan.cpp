/*
 * Finds details in a line of text by their shape, along with the small text helpers this needs.
 * Each take_ function scans from the left, returns the first match and puts a bar in its place in
 * the caller's line, so the next one no longer sees it; without a match the line is unchanged.
 * split_parts then breaks what is left at bars and other separators. Positions are in bytes, and
 * UTF-8 signs are matched as byte sequences.
 */
#include "functions/smart_import/text_scan.hpp"

#include <array>
#include <cctype>
#include <charconv>

namespace reelmark::backend::functions::smart_import {
namespace {

// The bar keeps the text on both sides apart: "Gaffer $500/day Truck" later splits into "Gaffer"
// and "Truck".
constexpr std::string_view kCut = " | ";

// These tests use plain ASCII ranges, so they do not depend on the locale, and bytes of multi-byte
// characters are neither letters nor digits.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_alnum(char c) { return is_digit(c) || is_alpha(c); }

bool is_local_char(char c) {
  return is_alnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-' || c == '\'';
}
bool is_domain_char(char c) { return is_alnum(c) || c == '.' || c == '-'; }

// Changes the length of the line, so positions and views past begin no longer hold; callers copy
// their match out first.
void cut(std::string& line, std::size_t begin, std::size_t end) { line.replace(begin, end - begin, kCut); }

// The currency a symbol ending just before `at` names, with where the symbol begins; `at` is the
// position of the amount's first digit (blanks between are allowed).
struct Marker {
  // The first byte of the symbol or code, so that the cut removes it along with the amount.
  std::size_t begin;
  // None for a bare dollar sign: the amount is marked as money, its currency unknown.
  std::optional<std::string> currency;
};

std::optional<Marker> currency_before(std::string_view line, std::size_t at) {
  std::size_t end = at;
  while (end > 0 && line[end - 1] == ' ') --end;
  const auto before = line.substr(0, end);
  struct Symbol {
    std::string_view text;
    std::optional<std::string> currency;
  };
  // Longest first, so "US$" wins over "$". A bare dollar names no one currency.
  static const std::array<Symbol, 9> symbols{{{"US$", "USD"},
                                              {"AU$", "AUD"},
                                              {"NZ$", "NZD"},
                                              {"CA$", "CAD"},
                                              {"A$", "AUD"},
                                              {"\xE2\x82\xAC", "EUR"},
                                              {"\xC2\xA3", "GBP"},
                                              {"\xC2\xA5", "JPY"},
                                              {"$", std::nullopt}}};
  for (const auto& symbol : symbols) {
    if (before.ends_with(symbol.text)) {
      const auto begin = before.size() - symbol.text.size();
      // A symbol with letters must not begin inside a word: "VISA$20" fails for "A$" and falls
      // through to the bare "$".
      if (symbol.text.size() > 1 && begin > 0 && is_alpha(before[begin - 1])) continue;
      return Marker{begin, symbol.currency};
    }
  }
  // A code before the amount must begin with a capital and not follow a letter: "EUR 500" counts,
  // "eur 500" does not.
  if (before.size() >= 3) {
    const auto begin = before.size() - 3;
    if ((begin == 0 || !is_alpha(before[begin - 1]))) {
      if (auto code = currency_code(before.substr(begin));
          code && std::isupper(static_cast<unsigned char>(before[begin])))
        return Marker{begin, std::move(code)};
    }
  }
  return std::nullopt;
}

// Skips spaces only, not tabs, and may return the line's length.
std::size_t skip_spaces(std::string_view line, std::size_t at) {
  while (at < line.size() && line[at] == ' ') ++at;
  return at;
}

// Returns its starting position when no letter is there, which callers read as an empty word.
std::size_t word_end(std::string_view line, std::size_t at) {
  while (at < line.size() && is_alpha(line[at])) ++at;
  return at;
}

// A unit written after an amount: "/day", "/ hr", "per hour", "a day", "daily", "flat".
std::optional<std::pair<std::string, std::size_t>> unit_after(std::string_view line, std::size_t at) {
  // Gives the unit and the position just after it. For " per hour" the word "per" is stepped over
  // and "hour" is looked up; "daily" is looked up directly.
  auto start = skip_spaces(line, at);
  const auto rest = line.substr(start);
  std::size_t word = start;
  if (rest.starts_with("/")) {
    word = skip_spaces(line, start + 1);
  } else {
    const auto first_end = word_end(line, start);
    const auto first = lowered(line.substr(start, first_end - start));
    if (first == "per" || first == "a" || first == "an" || first == "p") {
      // In "p/d" the slash after the "p" is stepped over too, so "d" is read as the unit.
      word =
          skip_spaces(line, first == "p" && first_end < line.size() && line[first_end] == '/' ? first_end + 1
                                                                                              : first_end);
    }
  }
  const auto end = word_end(line, word);
  if (end == word) return std::nullopt;
  // The whole word must be a unit, so "500 Dayton" has none.
  auto unit = rate_unit(line.substr(word, end - word));
  if (!unit) return std::nullopt;
  return std::pair{std::move(*unit), end};
}

// Checks the shape only: four digits, two and two, joined by hyphens. Its eight digits would
// otherwise pass as a phone number in take_phone.
bool looks_like_date(std::string_view run) {
  if (run.size() != 10) return false;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const bool separator = i == 4 || i == 7;
    if (separator ? run[i] != '-' : !is_digit(run[i])) return false;
  }
  return true;
}

}  // namespace

// Returns a new string, so callers may assign the result to the very string they passed a view of.
std::string trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// The limit is in bytes, and the trim after the cut can make the result shorter still.
std::string cut_to(std::string_view text, std::size_t limit) {
  if (text.size() > limit) {
    // If the first byte to be dropped continues a UTF-8 character, the cut moves back to where
    // that character starts. With a limit of 200 and a two-byte character at 199, the text ends at
    // 199.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  return trimmed(text);
}

// Works byte by byte, so the result has the same length and positions as the input.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> take_email(std::string& line) {
  // Grows outwards from each "@" in turn; one without a valid address around it is passed over for
  // the next.
  for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + 1)) {
    std::size_t begin = at;
    while (begin > 0 && is_local_char(line[begin - 1])) --begin;
    while (begin < at && (line[begin] == '.' || line[begin] == '\'')) ++begin;
    std::size_t end = at + 1;
    while (end < line.size() && is_domain_char(line[end])) ++end;
    while (end > at + 1 && (line[end - 1] == '.' || line[end - 1] == '-')) --end;
    const std::string_view domain(line.data() + at + 1, end - at - 1);
    const auto dot = domain.rfind('.');
    // Needs something before the "@", at most 254 bytes in all, and a domain whose last dot is not
    // its first character and has two or more characters after it.
    if (begin == at || end - begin > 254 || dot == std::string_view::npos || dot == 0 ||
        domain.size() - dot - 1 < 2)
      continue;
    bool tld_letters = true;
    for (const char c : domain.substr(dot + 1)) tld_letters = tld_letters && is_alpha(c);
    if (!tld_letters) continue;
    // Copied before the cut, which overwrites these bytes.
    auto email = lowered(std::string_view(line).substr(begin, end - begin));
    cut(line, begin, end);
    return email;
  }
  return std::nullopt;
}

std::optional<PayRate> take_pay_rate(std::string& line) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    // A number may not start inside a word or another number, so the 12 of "B12" is passed over.
    if (!is_digit(line[at]) ||
        (at > 0 && (is_alnum(line[at - 1]) || line[at - 1] == '.' || line[at - 1] == ',')))
      continue;
    std::size_t end = at;
    std::string digits;
    while (end < line.size() && (is_digit(line[end]) || line[end] == ',' || line[end] == '.')) {
      // Commas are dropped as thousands marks and dots kept: "1,250.50" becomes "1250.50".
      if (line[end] != ',') digits += line[end];
      ++end;
    }
    // Gives closing punctuation back to the sentence: "500." is read as 500.
    while (end > at && (line[end - 1] == ',' || line[end - 1] == '.')) {
      --end;
      if (!digits.empty() && digits.back() == '.') digits.pop_back();
    }
    // Letters that touch the number must form a unit: "500h" goes on, "2nd" is skipped.
    if (end < line.size() && is_alpha(line[end]) && !unit_after(line, end)) {
      at = end;
      continue;
    }
    double amount = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // With more than one dot, as in "1.2.3", parsing stops early and the number is refused.
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
      at = end;
      continue;
    }
    PayRate rate{.amount = amount};
    std::size_t begin = at;
    std::size_t finish = end;
    if (auto marker = currency_before(line, at)) {
      begin = marker->begin;
      rate.currency = marker->currency;
    }
    const bool marked_before = begin != at;
    const auto code_at = skip_spaces(line, end);
    const auto code_end = word_end(line, code_at);
    if (code_end - code_at == 3 && (code_end == line.size() || !is_alnum(line[code_end]))) {
      // A code after the amount overrides the symbol before it: "$500 CAD" is in CAD.
      if (auto code = currency_code(std::string_view(line).substr(code_at, 3))) {
        rate.currency = std::move(code);
        finish = code_end;
      }
    }
    // Starts after the code if there was one, so "$500 CAD/day" yields both currency and unit.
    if (auto unit = unit_after(line, finish)) {
      rate.unit = std::move(unit->first);
      finish = unit->second;
    }
    // A number with no currency mark, code or unit is not pay. In "Stage 12, $600/day" the 12 is
    // passed over and 600 is taken.
    if (!marked_before && finish == end) {
      at = end;
      continue;
    }
    cut(line, begin, finish);
    return rate;
  }
  return std::nullopt;
}

std::optional<std::string> take_phone(std::string& line) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char first = line[at];
    if (!(is_digit(first) || first == '+' || first == '(')) continue;
    if (at > 0 && (is_alnum(line[at - 1]) || line[at - 1] == '.')) continue;
    std::size_t end = at + 1;
    // Takes in digits and the usual punctuation greedily; the end is then moved back to the last
    // digit or closing bracket.
    while (end < line.size() && (is_digit(line[end]) || line[end] == ' ' || line[end] == '-' ||
                                 line[end] == '.' || line[end] == '(' || line[end] == ')')) {
      ++end;
    }
    // A number that runs into a word ("... 678 2nd AC") ends at the blank before that word.
    if (end < line.size() && is_alpha(line[end])) {
      while (end > at && line[end - 1] != ' ') --end;
    }
    while (end > at && !is_digit(line[end - 1]) && line[end - 1] != ')') --end;
    const std::string_view run(line.data() + at, end - at);
    std::size_t digits = 0;
    for (const char c : run) digits += is_digit(c) ? 1 : 0;
    // The digits are counted without punctuation, so the way a number is grouped does not matter.
    if (digits >= 7 && digits <= 15 && !looks_like_date(run)) {
      auto phone = trimmed(run);
      cut(line, at, end);
      return phone;
    }
    // Goes on after the refused run instead of inside it. Otherwise twenty digits in groups of
    // four would be tried again from the third group, whose twelve digits would pass.
    at = end > at ? end - 1 : at;
  }
  return std::nullopt;
}

// Works in two passes: every separator is first turned into a bar, then the text is split at the
// bars.
std::vector<std::string> split_parts(std::string_view line) {
  std::string normal;
  normal.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto rest = line.substr(i);
    // Dashes between blanks separate; inside a word ("Make-up", "Jean-Luc") they stay.
    const bool spaced = i > 0 && line[i - 1] == ' ';
    if (spaced &&
        (rest.starts_with("- ") || rest.starts_with("\xE2\x80\x93 ") || rest.starts_with("\xE2\x80\x94 "))) {
      normal += '|';
      // The loop adds one itself, so a hyphen needs no extra step and a three-byte dash needs two.
      i += rest[0] == '-' ? 0 : 2;
      continue;
    }
    // Unlike hyphens, bullets and long dashes separate even without blanks around them.
    if (rest.starts_with("\xE2\x80\xA2") || rest.starts_with("\xE2\x80\x93") ||
        rest.starts_with("\xE2\x80\x94")) {
      normal += '|';
      i += 2;
      continue;
    }
    if (rest.starts_with("\xC2\xB7")) {
      normal += '|';
      i += 1;
      continue;
    }
    const char c = line[i];
    const bool separator = c == ',' || c == ';' || c == '|' || c == '\t' || c == ':' || c == '(' ||
                           c == ')' || c == '[' || c == ']' || c == '<' || c == '>' || c == '"' || c == '*';
    normal += separator ? '|' : c;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The equal sign allows for a start just past a closing bar; that last part is empty and is
  // dropped.
  while (start <= normal.size()) {
    const auto bar = normal.find('|', start);
    const auto end = bar == std::string::npos ? normal.size() : bar;
    auto part = trimmed(std::string_view(normal).substr(start, end - start));
    while (!part.empty() && (part.back() == '.' || part.back() == '-' || part.back() == '/')) part.pop_back();
    while (!part.empty() && (part.front() == '-' || part.front() == '/')) part.erase(part.begin());
    // Taking off an edge sign can bare a blank: "Gaffer /" first becomes "Gaffer ", so it is
    // trimmed again.
    part = trimmed(part);
    if (!part.empty()) parts.push_back(std::move(part));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}

std::optional<std::string> currency_code(std::string_view text) {
  static constexpr std::array<std::string_view, 24> codes{
      "AUD", "BRL", "CAD", "CHF", "CNY", "CZK", "DKK", "EUR", "GBP", "HKD", "INR", "ISK",
      "JPY", "KRW", "MXN", "NOK", "NZD", "PLN", "SEK", "SGD", "THB", "USD", "ZAR", "AED"};
  // Accepts any case and answers in capitals, so "usd" gives "USD".
  if (text.size() != 3) return std::nullopt;
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto code : codes) {
    if (code == upper) return upper;
  }
  return std::nullopt;
}

std::optional<std::string> rate_unit(std::string_view text) {
  // Many spellings come down to three units: "hourly" gives "hour" and "project" gives "flat". An
  // unknown one such as "week" gives none, and take_pay_rate then keeps "$500/week" as an amount
  // without a unit.
  const auto word = lowered(trimmed(text));
  static constexpr std::array<std::string_view, 6> hours{"hour", "hours", "hr", "hrs", "h", "hourly"};
  static constexpr std::array<std::string_view, 4> days{"day", "days", "d", "daily"};
  static constexpr std::array<std::string_view, 5> flats{"flat", "fixed", "job", "project", "total"};
  for (const auto unit : hours) {
    if (word == unit) return "hour";
  }
  for (const auto unit : days) {
    if (word == unit) return "day";
  }
  for (const auto unit : flats) {
    if (word == unit) return "flat";
  }
  return std::nullopt;
}

}  // namespace reelmark::backend::functions::smart_import
