/*
 * Lists equipment packages as one table, with a group for each package and a row for each item.
 * The groups are built first, because the subtitle's totals are counted from them. Entries that
 * are not objects are skipped in both lists and left out of the totals. Only data that is not an
 * object or a missing packages list is an error.
 */
#include "functions/pdf/templates/package_template.hpp"

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/templates/gear_departments.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// A figure of the item, or empty when it is missing or not a number.
std::string figure(const nlohmann::json& item, const char* key, const char* format) {
  // The format must suit a double, since whole numbers are converted too: 12.34 with "{:.1f} kg"
  // gives "12.3 kg", and 150 with "{:.0f} W" gives "150 W". It is wrapped in fmt::runtime because
  // it is a parameter, so a wrong format shows up as an exception at run time.
  const auto value = item.find(key);
  if (value == item.end() || !value->is_number()) return {};
  return fmt::format(fmt::runtime(format), value->get<double>());
}

nlohmann::json item_row(const nlohmann::json& item) {
  const auto quantity = item.find("quantity");
  return {{"name", text_field(item, "name")},
          {"department", gear_department_label(text_field(item, "category"))},
          {"quantity", quantity != item.end() ? cell_text(*quantity) : std::string()},
          {"weight", figure(item, "weightKg", "{:.1f} kg")},
          {"power", figure(item, "powerWatts", "{:.0f} W")}};
}

}  // namespace

std::expected<Document, std::string> package_document(const TemplateInput& input) {
  const auto& data = input.data;
  if (!data.is_object()) return std::unexpected("data must be an object");
  const auto packages = data.find("packages");
  // An empty list is accepted and prints as "0 packages · 0 items".
  if (packages == data.end() || !packages->is_array()) return std::unexpected("packages must be a list");

  TableDocument table;
  table.title = "Equipment Packages";
  std::size_t item_count = 0;
  for (const auto& package : *packages) {
    if (!package.is_object()) continue;
    std::string heading = text_field(package, "name");
    if (heading.empty()) heading = "Untitled package";
    const auto owner =
        joined({text_field(package, "ownershipName"), text_field(package, "ownerAddress")}, " · ");
    // The dash is added only when there is an owner or address to follow it.
    if (!owner.empty()) heading += " — " + owner;
    TableGroup group{std::move(heading), {}};
    if (const auto items = package.find("items"); items != package.end() && items->is_array()) {
      for (const auto& item : *items) {
        if (item.is_object()) group.rows.push_back(item_row(item));
      }
    }
    // This has to run before the group is moved into the table. It counts rows, not quantities, so
    // an item with quantity 4 adds one.
    item_count += group.rows.size();
    table.groups.push_back(std::move(group));
  }
  // The number of groups equals the number of packages only because nothing else is added to the
  // table before this. A package without items still counts and keeps its heading.
  const auto package_count = table.groups.size();
  table.subtitle = fmt::format("{} {} · {} {}", package_count, package_count == 1 ? "package" : "packages",
                               item_count, item_count == 1 ? "item" : "items");
  table.exported_by = text_field(data, "exportedBy");
  table.export_date = text_field(data, "exportDate");
  table.brand = table_brand(data);
  table.columns = {{"name", "Item", 2.4},
                   {"department", "Department", 1.1},
                   {"quantity", "Qty", 0.5, true},
                   {"weight", "Weight", 0.8, true},
                   {"power", "Power draw", 0.8, true}};
  return table_document(table, input);
}

}  // namespace reelmark::backend::functions::pdf
