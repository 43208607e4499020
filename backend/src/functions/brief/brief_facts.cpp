/*
 * Finds the title, logline, people and shooting dates of a brief by fixed patterns, and can lay a
 * model's answer over them. recognise_brief splits the text into trimmed lines and tries the
 * labels on each, then falls back to the first line for the title and to the dates anywhere in the
 * text for the span. Dates from either source pass through the same parser and end as yyyy-mm-dd,
 * so they can be sorted as text. The regular expressions are built once, on first use, and only
 * read afterwards.
 */
#include "functions/brief/brief_facts.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <regex>

namespace reelmark::backend::functions::brief {
namespace {

// The limits count bytes, so accented UTF-8 text reaches them with fewer characters.
constexpr std::size_t kMaxTitle = 120;
constexpr std::size_t kMaxLogline = 1000;
constexpr std::size_t kMaxName = 120;

std::string trim(std::string_view text) {
  // isspace is undefined for negative values, which the bytes of UTF-8 text can have as plain
  // char, hence unsigned char.
  const auto is_space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && is_space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && is_space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further newline find gives npos, which min turns into the end of the text; start
    // then passes the size and the loop ends, for empty text too.
    const auto end = std::min(text.find('\n', start), text.size());
    // Blank lines are dropped, so the entry after a label is the next line that holds text.
    if (auto line = trim(text.substr(start, end - start)); !line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::optional<int> month_number(std::string name) {
  static constexpr std::array<std::string_view, 12> months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                              "jul", "aug", "sep", "oct", "nov", "dec"};
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.size() < 3) return std::nullopt;
  for (std::size_t i = 0; i < months.size(); ++i) {
    // Only the first three letters decide, so "Sept" and "September" both give 9.
    if (name.starts_with(months[i])) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

std::optional<std::string> calendar_date(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() rejects days the month does not have, such as 2026-02-30.
  if (!date.ok() || year < 1900 || year > 2200) return std::nullopt;
  // Ten characters and the terminating zero.
  char text[11];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return std::string(text);
}

// Groups 1 to 3 are year, month and day of the first form, 4 to 6 day, month and year of the
// second, 7 to 9 month, day and year of the third. date_of depends on this numbering, so a group
// added in between must not capture.
const std::regex& date_pattern() {
  // yyyy-mm-dd | d Month yyyy | Month d, yyyy
  static const std::regex pattern(
      R"((\d{4})-(\d{1,2})-(\d{1,2})|(\d{1,2})(?:st|nd|rd|th)?\s+([A-Za-z]{3,9})\.?,?\s+(\d{4})|([A-Za-z]{3,9})\.?\s+(\d{1,2})(?:st|nd|rd|th)?,?\s+(\d{4}))");
  return pattern;
}

// The first group that matched tells the form: "June 3rd, 2026" sets groups 7 to 9 and gives
// 2026-06-03. The pattern allows at most four digits per number, so stoi cannot overflow.
std::optional<std::string> date_of(const std::smatch& m) {
  if (m[1].matched) return calendar_date(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]));
  if (m[4].matched) {
    const auto month = month_number(m[5]);
    return month ? calendar_date(std::stoi(m[6]), *month, std::stoi(m[4])) : std::nullopt;
  }
  const auto month = month_number(m[7]);
  return month ? calendar_date(std::stoi(m[9]), *month, std::stoi(m[8])) : std::nullopt;
}

// The iterator points into text, which must outlive the loop. A match that is no real date is
// skipped.
std::vector<std::string> dates_in(const std::string& text) {
  std::vector<std::string> dates;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), date_pattern()); it != std::sregex_iterator();
       ++it) {
    if (auto date = date_of(*it)) dates.push_back(std::move(*date));
  }
  return dates;
}

std::string clip(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  text.resize(limit);
  // Never cut a UTF-8 sequence in half.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The lead byte goes as well, since it would be invalid without its continuation bytes. The
  // result can therefore be a few bytes shorter than the limit.
  if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80) != 0) text.pop_back();
  return text;
}

// "Label: value" lines. The label is matched whole and without regard to case.
struct Labelled {
  std::regex label;
  // A pointer to member lets one loop in recognise_brief fill whichever field belongs to the
  // label.
  std::optional<std::string> BriefFacts::*field;
  std::size_t limit;
};

const std::vector<Labelled>& labels() {
  static const auto make = [](const char* names) {
    // Group 1 is the value. A hyphen separates as well as a colon, so "Film - Night Train" gives
    // the title "Night Train".
    return std::regex(std::string("^(?:") + names + R"()\s*[:\-]\s*(.*)$)", std::regex::icase);
  };
  static const std::vector<Labelled> table = {
      {make("title|working title|project title|project|film"), &BriefFacts::title, kMaxTitle},
      {make("logline|log line|synopsis|premise"), &BriefFacts::logline, kMaxLogline},
      {make("director|directed by"), &BriefFacts::director, kMaxName},
      {make("dp|dop|director of photography|cinematographer"), &BriefFacts::dp, kMaxName},
  };
  return table;
}

const std::regex& dates_label() {
  static const std::regex pattern(
      R"(^(?:shoot dates?|shooting dates?|filming dates?|production dates?|shoot|dates?)\s*[:\-]\s*(.*)$)",
      std::regex::icase);
  return pattern;
}

}  // namespace

std::optional<std::string> normalise_date(std::string_view text) {
  const std::string value = trim(text);
  std::smatch m;
  // The whole text must be one date here, whereas dates_in searches within longer text. The match
  // refers into value, so value has to stay alive until date_of has read it.
  if (!std::regex_match(value, m, date_pattern())) return std::nullopt;
  return date_of(m);
}

BriefFacts recognise_brief(std::string_view text) {
  BriefFacts facts;
  const auto lines = lines_of(text);
  std::vector<std::string> labelled_dates;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    for (const auto& [label, field, limit] : labels()) {
      // The first line that gives a field a value keeps it; later lines with the same label are
      // passed over.
      if (facts.*field || !std::regex_match(lines[i], m, label)) continue;
      // A label alone on its line introduces the next line.
      std::string value = trim(m[1].str());
      if (value.empty() && i + 1 < lines.size()) value = lines[i + 1];
      if (!value.empty()) facts.*field = clip(value, limit);
    }
    // A label with no date on its own line or the next leaves the list empty, so a later label can
    // still supply the dates.
    if (labelled_dates.empty() && std::regex_match(lines[i], m, dates_label())) {
      labelled_dates = dates_in(m[1].str());
      if (labelled_dates.empty() && i + 1 < lines.size()) labelled_dates = dates_in(lines[i + 1]);
    }
  }
  // A first line of more than 120 bytes is not used as the title at all, rather than clipped.
  if (!facts.title && !lines.empty() && lines.front().size() <= kMaxTitle) facts.title = lines.front();
  // Without a labelled line, the dates written anywhere in the brief mark the span it plans.
  auto dates = labelled_dates.empty() ? dates_in(std::string(text)) : labelled_dates;
  if (!dates.empty()) {
    // Zero-padded yyyy-mm-dd sorts as text in calendar order. A single date becomes both start and
    // end.
    std::ranges::sort(dates);
    facts.start_date = dates.front();
    facts.end_date = dates.back();
  }
  return facts;
}

std::vector<std::string> filled_fields(const BriefFacts& facts) {
  std::vector<std::string> names;
  const auto add = [&](const std::optional<std::string>& value, const char* name) {
    if (value) names.emplace_back(name);
  };
  add(facts.title, "title");
  add(facts.logline, "logline");
  add(facts.start_date, "start_date");
  add(facts.end_date, "end_date");
  add(facts.director, "director");
  add(facts.dp, "dp");
  return names;
}

void merge_answer(BriefFacts& facts, const nlohmann::json& answer) {
  if (!answer.is_object()) return;
  const auto text = [&](const char* name, std::optional<std::string>& field, std::size_t limit) {
    const auto it = answer.find(name);
    if (it == answer.end() || !it->is_string()) return;
    // Blank text does not overwrite, so a model that answers "" for the title leaves the
    // recognised one in place.
    if (auto value = trim(it->get<std::string>()); !value.empty()) field = clip(std::move(value), limit);
  };
  const auto date = [&](const char* name, std::optional<std::string>& field) {
    const auto it = answer.find(name);
    if (it == answer.end() || !it->is_string()) return;
    const auto value = it->get<std::string>();
    // Only the plain form: a model that answers prose is not trusted with a date.
    if (value.size() == 10 && value[4] == '-' && value[7] == '-') {
      // The shape test lets 2026-13-01 through; normalise_date then rejects the month and the
      // field keeps its earlier value.
      if (auto parsed = normalise_date(value)) field = std::move(parsed);
    }
  };
  text("title", facts.title, kMaxTitle);
  text("logline", facts.logline, kMaxLogline);
  text("director", facts.director, kMaxName);
  text("dp", facts.dp, kMaxName);
  date("start_date", facts.start_date);
  date("end_date", facts.end_date);
}

}  // namespace reelmark::backend::functions::brief
