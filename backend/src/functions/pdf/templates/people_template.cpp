/*
 * Builds the cast and crew list as one TableDocument and hands it to table_document. Request
 * problems are answered first, then the lists are read, then columns and rows are made from the
 * same days vector. A row is a JSON object whose keys have to equal the column keys, so the "day:"
 * prefix plus the day's id is spelled the same way in both places. Availability answers are
 * indexed once and looked up for each person and day.
 */
#include "functions/pdf/templates/people_template.hpp"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using Answers = std::map<std::pair<std::string, std::string>, std::string>;

// A day cell: the answer in one short word, so eight days still fit a landscape page.
std::string answer_mark(const std::string& status) {
  if (status == "available") return "Yes";
  if (status == "unavailable") return "No";
  if (status == "tentative") return "Maybe";
  return {};
}

// Indexes the answers by (entity_id, shoot_day_id). A second entry for the same pair replaces the
// first, so the last one in the list counts. A missing or non-array list gives an empty map, which
// leaves the day cells blank.
Answers answers_of(const nlohmann::json& data) {
  Answers answers;
  const auto list = data.find("availability");
  if (list == data.end() || !list->is_array()) return answers;
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    answers[{text_field(entry, "entity_id"), text_field(entry, "shoot_day_id")}] =
        text_field(entry, "status");
  }
  return answers;
}

// Copies the object entries under key and drops anything else, so callers can look up fields in
// each row without checking its type. A missing key reads the same as an empty list.
std::vector<nlohmann::json> list_of(const nlohmann::json& data, const char* key) {
  std::vector<nlohmann::json> rows;
  const auto list = data.find(key);
  if (list == data.end() || !list->is_array()) return rows;
  for (const auto& row : *list) {
    if (row.is_object()) rows.push_back(row);
  }
  return rows;
}

// Cast and crew keep their name and part under different fields; this maps both onto the same
// column keys. Cast rows have a blank status.
nlohmann::json person_row(const nlohmann::json& person, bool cast, const std::vector<nlohmann::json>& days,
                          const Answers& answers) {
  const auto id = text_field(person, "id");
  nlohmann::json row = {
      {"name", cast ? text_field(person, "actor_name") : text_field(person, "name")},
      {"part", cast ? text_field(person, "character_name") : text_field(person, "role")},
      {"status", cast ? std::string() : text_field(person, "status")},
      {"contact", joined({text_field(person, "email"), text_field(person, "phone")}, " · ")},
      {"days", person.contains("shoot_day_count") ? cell_text(person["shoot_day_count"]) : std::string()}};
  for (const auto& day : days) {
    const auto day_id = text_field(day, "id");
    const auto found = answers.find({id, day_id});
    // No answer and a status answer_mark doesn't know both end as a blank cell.
    row["day:" + day_id] = found == answers.end() ? std::string() : answer_mark(found->second);
  }
  return row;
}

}  // namespace

std::expected<Document, std::string> people_document(const TemplateInput& input) {
  const auto& data = input.data;
  if (!data.is_object()) return std::unexpected("data must be an object");
  const auto include = text_field(data, "include");
  // An absent include passes and acts as "both", because the group tests further down only compare
  // against "crew" and "cast".
  if (!include.empty() && include != "both" && include != "cast" && include != "crew")
    return std::unexpected("include must be both, cast or crew");
  const auto cast = list_of(data, "cast");
  const auto crew = list_of(data, "crew");
  // With the flag off the list stays empty, which removes the day columns and the day cells
  // together.
  const auto days = flag_field(data, "includeAvailability", false) ? list_of(data, "shootDays")
                                                                   : std::vector<nlohmann::json>{};
  const auto answers = answers_of(data);

  TableDocument table;
  if (const auto project = data.find("project"); project != data.end())
    table.title = text_field(*project, "name");
  if (table.title.empty()) table.title = "Untitled";
  const auto count = cast.size() + crew.size();
  table.subtitle = fmt::format("Cast & crew · {} {}", count, count == 1 ? "person" : "people");
  table.exported_by = text_field(data, "exportedBy");
  table.export_date = text_field(data, "exportDate");
  table.brand = table_brand(data);
  table.columns = {{"name", "Name", 1.6},
                   {"part", "Character / Role", 1.6},
                   {"status", "Status", 0.8},
                   {"contact", "Contact", 2.2},
                   {"days", "Days", 0.5, true}};
  for (const auto& day : days) {
    const auto number = day.contains("dayNumber") ? cell_text(day["dayNumber"]) : std::string();
    // The id makes the key and the number only the heading, so two days with the same dayNumber
    // still get separate columns. A day without a number is headed "D".
    table.columns.push_back({"day:" + text_field(day, "id"), "D" + number, 0.55});
  }
  // The Cast group comes first, and is added even when it has no rows.
  if (include != "crew") {
    TableGroup group{"Cast", {}};
    for (const auto& person : cast) group.rows.push_back(person_row(person, true, days, answers));
    table.groups.push_back(std::move(group));
  }
  if (include != "cast") {
    TableGroup group{"Crew", {}};
    for (const auto& person : crew) group.rows.push_back(person_row(person, false, days, answers));
    table.groups.push_back(std::move(group));
  }
  return table_document(table, input);
}

}  // namespace reelmark::backend::functions::pdf
