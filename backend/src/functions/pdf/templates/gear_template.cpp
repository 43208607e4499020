/*
 * Builds the gear table: it reads the grouping choice, collects the items, counts them for the
 * subtitle, sorts their rows into groups and passes the result to table_document. The order of the
 * groups comes from the keys of a std::map, so changing a key changes the printed order. Within a
 * group the rows keep the order of the input. Department and owner keys are trimmed and
 * lower-cased first, so spellings that differ only in case or outer blanks share a group.
 */
#include "functions/pdf/templates/gear_template.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/templates/gear_departments.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Blank text returns early because there is no first character to cut from. For "  Grip " the
// first letter is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters are kept and the result is
// "grip".
std::string lower_trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// A missing or blank category counts as "other", so such items share a group with those stored
// that way.
std::string department_of(const nlohmann::json& item) {
  const auto value = lower_trimmed(text_field(item, "category"));
  return value.empty() ? "other" : value;
}

// Built-ins first, in their order, then other departments by name, then "other".
std::pair<int, std::string> department_rank(const std::string& value) {
  // Built-ins rank 0 to 5 by their place in the array, other departments 1000 and "other" 2000.
  // Departments at 1000 tie, and the name in the pair's second half then orders them: "drones"
  // comes before "vehicles". The array must stay shorter than 1000 for this to hold.
  for (std::size_t i = 0; i < kGearDepartments.size(); ++i) {
    if (kGearDepartments[i].value == value) return {static_cast<int>(i), value};
  }
  return {value == "other" ? 2000 : 1000, value};
}

// Case and outer blanks are ignored, so " HIGH" gives "High-Priority". An unknown value is printed
// lower-cased with a capital first letter, "Rush Job" becoming "Rush job", and an empty one stays
// empty.
std::string priority_label(const std::string& stored) {
  const auto value = lower_trimmed(stored);
  if (value == "critical") return "Critical";
  if (value == "essential") return "Essential";
  if (value == "high") return "High-Priority";
  if (value == "medium" || value == "low") return "Standard";
  return capitalised(value);
}

// The keys here must match those of table.columns in gear_document. The department goes through
// department_of, so the cell agrees with the heading the item is grouped under.
nlohmann::json gear_row(const nlohmann::json& item) {
  return {{"name", text_field(item, "name")},
          {"quantity", item.contains("quantity") ? cell_text(item["quantity"]) : std::string()},
          {"department", gear_department_label(department_of(item))},
          {"priority", priority_label(text_field(item, "urgency"))},
          {"owner", joined({text_field(item, "ownership"), text_field(item, "ownerAddress")}, " · ")},
          {"pickup", text_field(item, "pickupDate")},
          {"dropoff", text_field(item, "dropoffDate")},
          {"notes", text_field(item, "notes")}};
}

}  // namespace

std::expected<Document, std::string> gear_document(const TemplateInput& input) {
  const auto& data = input.data;
  if (!data.is_object()) return std::unexpected("data must be an object");
  auto group_by = text_field(data, "gearGroupBy");
  if (group_by.empty()) group_by = "department";
  // Only a missing or empty choice falls back to department. The comparison is exact, so
  // "Department" with a capital is refused.
  if (group_by != "department" && group_by != "ownership" && group_by != "flat")
    return std::unexpected("gearGroupBy must be department, ownership or flat");

  std::vector<nlohmann::json> items;
  if (const auto list = data.find("gear"); list != data.end() && list->is_array()) {
    // Entries that are not objects are dropped here, so the loops and the item count below can
    // take each item to be an object.
    for (const auto& item : *list) {
      if (item.is_object()) items.push_back(item);
    }
  }

  TableDocument table;
  if (const auto project = data.find("project"); project != data.end() && project->is_object())
    table.title = text_field(*project, "name");
  if (table.title.empty()) table.title = "Untitled Project";
  long long units = 0;
  for (const auto& item : items) {
    // Only whole-number quantities add to the units. Items with quantities 2, "3" and 1.5 count as
    // 3 items but 2 units.
    if (const auto quantity = item.find("quantity"); quantity != item.end() && quantity->is_number_integer())
      units += quantity->get<long long>();
  }
  table.subtitle = fmt::format("Gear list · {} {} · {} {}", items.size(),
                               items.size() == 1 ? "item" : "items", units, units == 1 ? "unit" : "units");
  table.exported_by = text_field(data, "exportedBy");
  table.export_date = text_field(data, "exportDate");
  table.brand = table_brand(data);
  table.columns = {
      {"name", "Item", 2.0},         {"quantity", "Qty", 0.45, true}, {"department", "Department", 0.9},
      {"priority", "Priority", 0.9}, {"owner", "Owner", 1.6},         {"pickup", "Pickup", 0.8},
      {"dropoff", "Dropoff", 0.8},   {"notes", "Notes", 1.6}};

  // Flat output is one group without a title, and it is added even when there are no items.
  if (group_by == "flat") {
    TableGroup group{"", {}};
    for (const auto& item : items) group.rows.push_back(gear_row(item));
    table.groups.push_back(std::move(group));
  } else if (group_by == "department") {
    std::map<std::pair<int, std::string>, TableGroup> groups;
    for (const auto& item : items) {
      const auto value = department_of(item);
      // The map creates the group on its first item; later items of that department find it again
      // and set the same title.
      auto& group = groups[department_rank(value)];
      group.title = gear_department_label(value);
      group.rows.push_back(gear_row(item));
    }
    for (auto& [rank, group] : groups) table.groups.push_back(std::move(group));
  } else {
    // Named owners by name, ignoring case; items without an owner last, as "Unassigned".
    std::map<std::pair<bool, std::string>, TableGroup> groups;
    for (const auto& item : items) {
      const auto owner = text_field(item, "ownership");
      const auto key = lower_trimmed(owner);
      // The flag comes first in the key, and false sorts before true, so items without an owner
      // end up last whatever the names are.
      auto& group = groups[{key.empty(), key}];
      // The title is set once, from the first item of the group: "Anna" followed by "ANNA" gives
      // one group headed "Anna".
      if (group.title.empty()) group.title = key.empty() ? "Unassigned" : owner;
      group.rows.push_back(gear_row(item));
    }
    for (auto& [key, group] : groups) table.groups.push_back(std::move(group));
  }
  return table_document(table, input);
}

}  // namespace reelmark::backend::functions::pdf
