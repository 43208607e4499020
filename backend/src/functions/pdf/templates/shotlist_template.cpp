#include "functions/pdf/templates/shotlist_template.hpp"

#include <algorithm>
#include <map>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

const nlohmann::json& array_field(const nlohmann::json& data, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  const auto it = data.find(key);
  return it != data.end() && it->is_array() ? *it : empty;
}

// The shot's row with its custom fields lifted to the top level under their column keys.
nlohmann::json shot_row(const nlohmann::json& shot) {
  nlohmann::json row = shot;
  const auto custom = shot.find("customFields");
  if (custom != shot.end() && custom->is_object()) {
    for (const auto& [key, value] : custom->items()) row["cf:" + key] = value;
  }
  return row;
}

}  // namespace

std::string shotlist_scene_title(const nlohmann::json& scene) {
  std::string place = text_field(scene, "setting");
  if (!place.empty() && !place.ends_with(".")) place += ".";
  const auto location = text_field(scene, "location");
  if (!location.empty()) place += (place.empty() ? "" : " ") + location;
  const auto time = text_field(scene, "timeOfDay");
  if (!time.empty()) place += (place.empty() ? "" : " - ") + time;
  const auto name = text_field(scene, "name");
  if (name.empty()) return place.empty() ? "Scene" : place;
  return place.empty() ? name : name + " · " + place;
}

std::expected<Document, std::string> shotlist_document(const TemplateInput& input) {
  const auto& data = input.data;
  if (!data.is_object()) return std::unexpected("data must be an object");
  for (const char* key : {"scenes", "shots"}) {
    if (data.contains(key) && !data[key].is_array())
      return std::unexpected(std::string(key) + " must be an array");
  }
  const auto project = data.contains("project") ? data["project"] : nlohmann::json::object();
  const auto name = text_field(project, "name");

  TableDocument table;
  table.title = "Shot List";
  table.subtitle = name.empty() ? "Untitled Project" : name;
  table.exported_by = text_field(data, "exportedBy");
  table.export_date = text_field(data, "exportDate");
  table.brand = table_brand(data);
  // Widths in characters of the body text; a column is never narrower than its heading, so
  // headings do not run into each other on portrait paper.
  table.columns = {{"shotNumber", "Shot", 5},   {"description", "Description", 24},
                   {"type", "Type", 8},         {"angle", "Angle", 8},
                   {"movement", "Movement", 8}, {"lens", "Lens", 6},
                   {"duration", "Duration", 8}, {"cast", "Cast", 12},
                   {"status", "Status", 8},     {"notes", "Notes", 14}};
  for (const auto& field : array_field(data, "customFields")) {
    const auto key = text_field(field, "key");
    const auto label = text_field(field, "label");
    if (!key.empty() && !label.empty()) table.columns.push_back({"cf:" + key, label, 10});
  }
  for (auto& column : table.columns) {
    column.width = std::max(column.width, static_cast<double>(column.label.size()) * 1.3 + 2);
  }

  std::map<std::string, std::size_t> group_of_scene;
  for (const auto& scene : array_field(data, "scenes")) {
    const auto id = text_field(scene, "id");
    if (id.empty() || group_of_scene.contains(id)) continue;
    group_of_scene.emplace(id, table.groups.size());
    table.groups.push_back({shotlist_scene_title(scene), {}});
  }
  for (const auto& shot : array_field(data, "shots")) {
    const auto group = group_of_scene.find(text_field(shot, "sceneId"));
    if (group != group_of_scene.end()) table.groups[group->second].rows.push_back(shot_row(shot));
  }
  std::erase_if(table.groups, [](const TableGroup& group) { return group.rows.empty(); });
  // A column no shot fills is left out; the shot's number and description always print.
  std::erase_if(table.columns, [&](const TableColumn& column) {
    if (column.key == "shotNumber" || column.key == "description") return false;
    return std::ranges::none_of(table.groups, [&](const TableGroup& group) {
      return std::ranges::any_of(group.rows, [&](const nlohmann::json& row) {
        return row.contains(column.key) && !cell_text(row[column.key]).empty();
      });
    });
  });

  auto document = table_document(table, input);
  document.title = table.subtitle;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
