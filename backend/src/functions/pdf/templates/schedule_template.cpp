/*
 * Turns the request's days into a table with one group per day and hands it to table_document.
 * Each entry becomes a row through event_row or strip_row, and a strip's shots follow it through
 * shot_row. These builders return JSON objects whose keys must match the column keys set in
 * schedule_document. The other helpers turn stored values into cell or heading text, mostly giving
 * an empty string where there is nothing to print.
 */
#include "functions/pdf/templates/schedule_template.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Minutes as hours and minutes without zero parts: 45 gives "45m", 120 gives "2h", 135 gives "2h
// 15m". Missing, zero or negative durations give an empty cell.
std::string minutes_text(const nlohmann::json& entry) {
  const auto minutes = entry.value("durationMinutes", 0);
  if (minutes <= 0) return {};
  const auto hours = minutes / 60;
  const auto rest = minutes % 60;
  if (hours == 0) return fmt::format("{}m", rest);
  return rest == 0 ? fmt::format("{}h", hours) : fmt::format("{}h {}m", hours, rest);
}

// Script length counted in eighths of a page: 5 gives "5/8", 11 gives "1 3/8", 16 gives "2". The
// remainder is not reduced, so 4 stays "4/8". Anything but a positive whole number gives an empty
// cell.
std::string pages_text(const nlohmann::json& entry) {
  const auto found = entry.find("pageEighths");
  if (found == entry.end() || !found->is_number_integer()) return {};
  const auto eighths = found->get<int>();
  if (eighths <= 0) return {};
  const auto whole = eighths / 8;
  const auto rest = eighths % 8;
  if (rest == 0) return std::to_string(whole);
  return whole == 0 ? fmt::format("{}/8", rest) : fmt::format("{} {}/8", whole, rest);
}

// A "yyyy-MM-dd" date as dd/MM/yyyy, the way the app names a shoot day's date; other text as sent.
std::string shoot_date(const std::string& date) {
  const auto digits = [&](std::size_t from, std::size_t count) {
    return std::all_of(date.begin() + static_cast<std::ptrdiff_t>(from),
                       date.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  // The length test has to come first: it stops the chain before date[4], date[7] or digits can
  // reach past the end of a shorter text. "2024-03-09" becomes "09/03/2024".
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !digits(0, 4) || !digits(5, 2) ||
      !digits(8, 2)) {
    return date;
  }
  return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

// The length of the separator that starts text at `at` (blank, dash, colon, middle dot, bar), or 0.
std::size_t separator_at(std::string_view text, std::size_t at) {
  // Lengths are in bytes, since the long dashes and the middle dot take more than one byte in
  // UTF-8. At the end of the text nothing matches and the result is 0, which ends the caller's
  // loop.
  for (const std::string_view mark : {" ", "\t", "-", ":", "|", "\u2014", "\u2013", "\u00b7"}) {
    if (text.substr(at, mark.size()) == mark) return mark.size();
  }
  return 0;
}

// The label without a leading "Day <n>" (any case, the day's own number as a whole word) and
// the separators after it: the title names the day already.
std::string label_after_day(const std::string& label, int number) {
  // Reading past the end gives '\0', which is no letter, digit or blank, so the tests below need
  // no bounds checks of their own.
  const auto at_char = [&](std::size_t at) -> unsigned char { return at < label.size() ? label[at] : '\0'; };
  if (std::tolower(at_char(0)) != 'd' || std::tolower(at_char(1)) != 'a' || std::tolower(at_char(2)) != 'y')
    return label;
  std::size_t at = 3;
  while (std::isspace(at_char(at)) != 0) ++at;
  const auto digits = std::to_string(number);
  // Another day's number leaves the label whole. With number 3, "DAY 3 - Harbour" becomes
  // "Harbour" and a bare "Day 3" becomes empty.
  if (label.compare(at, digits.size(), digits) != 0) return label;
  at += digits.size();
  // Guards against matching part of a longer number or word: for day 1, "Day 12: Beach" matches
  // the "1" but is followed by "2", so it stays as it is.
  if (std::isalnum(at_char(at)) != 0 || at_char(at) == '_') return label;
  while (const auto length = separator_at(label, at)) at += length;
  return label.substr(at);
}

// The number printed first is also the one stripped from the label, so the heading doesn't say
// "Day 3" twice. A day without dayNumber counts as 0.
std::string day_title(const nlohmann::json& day) {
  const auto number = day.value("dayNumber", 0);
  return joined({fmt::format("Day {}", number), shoot_date(text_field(day, "date")),
                 label_after_day(text_field(day, "label"), number), "Call " + text_field(day, "callTime"),
                 "Wrap " + text_field(day, "wrapTime")},
                " · ");
}

// The scene's setting without the full stop and blanks it may be stored with ("EXT."), so the
// heading joins it with exactly one.
std::string setting_text(const nlohmann::json& entry) {
  auto setting = text_field(entry, "setting");
  while (!setting.empty() &&
         (setting.back() == '.' || std::isspace(static_cast<unsigned char>(setting.back())) != 0))
    setting.pop_back();
  return setting;
}

// One scene strip, and the only row kind that fills all eight columns. A setting of "EXT." and a
// heading of "HARBOUR" join as "EXT. HARBOUR".
nlohmann::json strip_row(const nlohmann::json& entry) {
  return {{"time", joined({text_field(entry, "startTime"), text_field(entry, "endTime")}, " - ")},
          {"scene", text_field(entry, "sceneNumberDisplay")},
          {"heading", joined({setting_text(entry), text_field(entry, "heading")}, ". ")},
          {"dn", text_field(entry, "timeOfDay")},
          {"location", text_field(entry, "location")},
          {"pages", pages_text(entry)},
          {"shots", entry.contains("shotCount") ? cell_text(entry["shotCount"]) : std::string()},
          {"duration", minutes_text(entry)}};
}

// A block has no scene, page or shot values, so those keys are left out. Its time arrives as one
// finished label instead of a start and an end.
nlohmann::json event_row(const nlohmann::json& entry) {
  return {{"time", text_field(entry, "timeLabel")},
          {"heading", text_field(entry, "label")},
          {"duration", minutes_text(entry)}};
}

// A shot reuses the strip's columns: its number goes under "scene", with a dash when it has none,
// and its type and description under "heading". It sets no time.
nlohmann::json shot_row(const nlohmann::json& shot) {
  const auto number = text_field(shot, "shotNumber");
  return {{"scene", number.empty() ? std::string("—") : number},
          {"heading", joined({text_field(shot, "type"), text_field(shot, "description")}, " · ")},
          {"duration", minutes_text(shot)}};
}

}  // namespace

std::expected<Document, std::string> schedule_document(const TemplateInput& input) {
  const auto days = input.data.find("days");
  // find also gives end() when data is not an object, so this one test covers that case too.
  if (days == input.data.end() || !days->is_array()) return std::unexpected("days must be a list");
  TableDocument table;
  if (const auto project = input.data.find("project"); project != input.data.end())
    table.title = text_field(*project, "name");
  if (table.title.empty()) table.title = "Untitled Project";
  const auto count = days->size();
  table.subtitle = fmt::format("Shooting schedule · {} {}", count, count == 1 ? "day" : "days");
  table.exported_by = text_field(input.data, "exportedBy");
  table.export_date = text_field(input.data, "exportDate");
  table.brand = table_brand(input.data);
  table.columns = {{"time", "Time", 1.3},
                   {"scene", "Sc", 0.5},
                   {"heading", "Scene / Block", 2.6},
                   {"dn", "D/N", 0.6},
                   {"location", "Location", 1.5},
                   {"pages", "Pages", 0.6, true},
                   {"shots", "Shots", 0.5, true},
                   {"duration", "Duration", 0.8, true}};
  for (const auto& day : *days) {
    if (!day.is_object()) continue;
    TableGroup group{day_title(day), {}};
    const auto entries = day.find("entries");
    // A day without an entries list still gets its group, so its heading stays in the schedule
    // with no rows under it.
    if (entries == day.end() || !entries->is_array()) {
      table.groups.push_back(std::move(group));
      continue;
    }
    for (const auto& entry : *entries) {
      if (!entry.is_object()) continue;
      // Only "event" is singled out; an entry with a missing or different kind is treated as a
      // strip.
      if (text_field(entry, "kind") == "event") {
        group.rows.push_back(event_row(entry));
        continue;
      }
      group.rows.push_back(strip_row(entry));
      // Whether shots are listed depends on the strip carrying them; detailLevel is not read here.
      // They are pushed right after their strip because row order is what ties them to it.
      if (const auto shots = entry.find("shots"); shots != entry.end() && shots->is_array()) {
        for (const auto& shot : *shots) {
          if (shot.is_object()) group.rows.push_back(shot_row(shot));
        }
      }
    }
    table.groups.push_back(std::move(group));
  }
  return table_document(table, input);
}

}  // namespace reelmark::backend::functions::pdf
