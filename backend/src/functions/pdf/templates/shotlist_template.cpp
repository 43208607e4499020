/*
 * Builds two documents from the same request: a table of shots grouped by scene, and storyboard
 * cards three to a row. Both begin with read_shot_list, which files the shots under their scenes
 * or returns an error text. The shot list then fills a TableDocument, trims its columns and leaves
 * the HTML to table_document, while the storyboard writes its own. Scene headings, counts and
 * branding come from the same helpers in both.
 */
#include "functions/pdf/templates/shotlist_template.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// A scene with its shots in the order of the request. The pointers lead into the request's JSON
// and own nothing, so that JSON must stay alive and unchanged while the list is in use.
struct SceneShots {
  const nlohmann::json* scene;
  std::vector<const nlohmann::json*> shots;
};

// What both documents print from. The project name is not empty once read_shot_list is done, and
// custom_fields keeps the order of the request, which becomes the order of the table's last
// columns.
struct ShotList {
  std::string project;
  std::string aspect_ratio;
  std::vector<SceneShots> scenes;
  std::vector<std::pair<std::string, std::string>> custom_fields;  // column key "cf_<id>", label
};

// Fails only when scenes or shots is missing or not a list. Single entries that are not objects
// are skipped, so one bad entry does not cost the whole document.
std::expected<ShotList, std::string> read_shot_list(const nlohmann::json& data) {
  const auto scenes = data.find("scenes");
  const auto shots = data.find("shots");
  if (scenes == data.end() || !scenes->is_array()) return std::unexpected("scenes must be a list");
  if (shots == data.end() || !shots->is_array()) return std::unexpected("shots must be a list");
  ShotList list;
  if (const auto project = data.find("project"); project != data.end()) {
    list.project = text_field(*project, "name");
    list.aspect_ratio = text_field(*project, "aspectRatio");
  }
  if (list.project.empty()) list.project = "Untitled Project";
  // Holds positions, not pointers, because list.scenes may move its elements as it grows.
  std::map<std::string, std::size_t> scene_at;
  for (const auto& scene : *scenes) {
    if (!scene.is_object()) continue;
    // The size is taken before the push, so it is the position the scene is about to get. emplace
    // keeps the first entry for an id: when two scenes share one, the shots go to the first and
    // the second prints without any.
    scene_at.emplace(text_field(scene, "id"), list.scenes.size());
    list.scenes.push_back({&scene, {}});
  }
  for (const auto& shot : *shots) {
    if (!shot.is_object()) continue;
    const auto at = scene_at.find(text_field(shot, "sceneId"));
    if (at != scene_at.end()) list.scenes[at->second].shots.push_back(&shot);
  }
  if (const auto fields = data.find("customFields"); fields != data.end() && fields->is_array()) {
    for (const auto& field : *fields) {
      const auto id = text_field(field, "id");
      // The prefix keeps a custom id from meeting a built-in column: an id "type" becomes
      // "cf_type" and leaves the shot's own type alone.
      if (!id.empty()) list.custom_fields.emplace_back("cf_" + id, text_field(field, "label"));
    }
  }
  return list;
}

// Looks the value up under the same prefixed key that names the column. A missing value comes back
// empty, which drop_unfilled_columns counts as unfilled.
std::string custom_value(const nlohmann::json& shot, const std::string& key) {
  const auto values = shot.find("customFields");
  if (values == shot.end() || !values->is_object() || !values->contains(key)) return {};
  return cell_text((*values)[key]);
}

// Counts the shots filed under a scene, so the number agrees with what prints. One scene with
// three shots in 16:9 gives "1 scene · 3 shots · 16:9".
std::string subtitle_of(const ShotList& list) {
  std::size_t shots = 0;
  for (const auto& scene : list.scenes) shots += scene.shots.size();
  std::string subtitle =
      fmt::format("{} {} · {} {}", list.scenes.size(), list.scenes.size() == 1 ? "scene" : "scenes", shots,
                  shots == 1 ? "shot" : "shots");
  if (!list.aspect_ratio.empty()) subtitle += " · " + list.aspect_ratio;
  return subtitle;
}

// An unknown status gives an empty text, not the raw word. When no shot has a known status, the
// whole column therefore drops out of the table.
const char* status_label(const std::string& status) {
  if (status == "completed" || status == "done") return "Completed";
  if (status == "in-progress") return "In progress";
  return "";
}

// Goes into the page unformatted, so its braces are single, unlike those of the table's
// stylesheet. Thumbnails fill a 16:9 box, which crops images of another shape, and a card is kept
// whole at a page break.
const char* card_stylesheet =
    "html, body { margin: 0; padding: 0; font-family: 'DejaVu Sans', sans-serif; font-size: 8pt; color: "
    "#111827; }"
    "header { display: flex; align-items: center; gap: 12pt; margin-bottom: 12pt; }"
    "header img { max-height: 36pt; max-width: 120pt; }"
    "h1 { font-size: 16pt; margin: 0; } .sub { font-size: 10pt; color: #374151; }"
    ".meta { font-size: 8pt; color: #6b7280; }"
    "h2 { font-size: 11pt; margin: 10pt 0 6pt; break-after: avoid; }"
    ".cards { display: grid; grid-template-columns: repeat(3, 1fr); gap: 8pt; }"
    ".card { break-inside: avoid; border: 0.5pt solid #d1d5db; border-radius: 4pt; overflow: hidden; }"
    ".thumb { aspect-ratio: 16 / 9; background: #f3f4f6; display: flex; align-items: center;"
    " justify-content: center; color: #9ca3af; }"
    ".thumb img { width: 100%; height: 100%; object-fit: cover; }"
    ".body { padding: 5pt 6pt; } .id { font-weight: 700; font-size: 10pt; }"
    ".facts { color: #4b5563; margin-top: 2pt; } .desc { white-space: pre-wrap; overflow-wrap: anywhere;"
    " margin-top: 3pt; } .empty { color: #6b7280; }";

// Writes the logo only when it is embedded image data. The brand, exporter and date are joined
// with dots between the filled ones, then escaped together.
std::string header_html(const ShotList& list, const TableBrand& brand, const nlohmann::json& data) {
  std::string html = "<header>";
  if (brand.logo.starts_with("data:image/")) html += "<img src=\"" + escape_html(brand.logo) + "\">";
  html += "<div><h1>" + escape_html(list.project) + "</h1><div class=\"sub\">Storyboards · " +
          escape_html(subtitle_of(list)) + "</div>";
  std::string meta = brand.name;
  for (const auto& part : {text_field(data, "exportedBy"), text_field(data, "exportDate")}) {
    if (!part.empty()) meta += (meta.empty() ? "" : " · ") + part;
  }
  if (!meta.empty()) html += "<div class=\"meta\">" + escape_html(meta) + "</div>";
  return html + "</div></header>";
}

// One card. A shot without an image or number still shows a placeholder for it, while empty facts,
// description and cast leave no element behind. A type "Wide" and a movement "Pan" with no angle
// give "Wide · Pan".
std::string shot_card(const nlohmann::json& shot) {
  const auto number = text_field(shot, "shotNumber");
  const auto image = text_field(shot, "storyboardUrl");
  std::string html = "<div class=\"card\"><div class=\"thumb\">";
  html += image.starts_with("data:image/") ? "<img src=\"" + escape_html(image) + "\">" : "No storyboard";
  html +=
      "</div><div class=\"body\"><div class=\"id\">" + escape_html(number.empty() ? "—" : number) + "</div>";
  std::string facts;
  for (const auto* key : {"type", "angle", "movement", "lens", "duration"}) {
    const auto part = text_field(shot, key);
    if (!part.empty()) facts += (facts.empty() ? "" : " · ") + part;
  }
  if (!facts.empty()) html += "<div class=\"facts\">" + escape_html(facts) + "</div>";
  const auto description = text_field(shot, "description");
  if (!description.empty()) html += "<div class=\"desc\">" + escape_html(description) + "</div>";
  const auto cast = text_field(shot, "cast");
  if (!cast.empty()) html += "<div class=\"facts\">Cast: " + escape_html(cast) + "</div>";
  return html + "</div></div>";
}

// The footer carries its own inline styles, and its two empty spans are left for the print step to
// fill with the page numbers.
PrintSetup card_setup(const TemplateInput& input) {
  return PrintSetup{input.paper.width,
                    input.paper.height,
                    input.landscape,
                    {0.5, 0.5, 0.6, 0.5},
                    {},
                    "<div style=\"width:100%;font-size:7pt;color:#6b7280;text-align:right;padding:0 0.5in;"
                    "font-family:sans-serif\">Page <span class=\"pageNumber\"></span> of <span "
                    "class=\"totalPages\"></span></div>"};
}

// A column no shot fills is left out, so the rest keep room; the shot's number and description
// always print.
void drop_unfilled_columns(TableDocument& table) {
  // A column is judged over all the groups: one filled cell in one scene keeps it for the whole
  // table. Without any shots only the shot and description columns remain. The contains test must
  // come first, because reading a missing key from a constant JSON object is undefined.
  std::erase_if(table.columns, [&](const TableColumn& column) {
    if (column.key == "shot" || column.key == "description") return false;
    return std::ranges::none_of(table.groups, [&](const TableGroup& group) {
      return std::ranges::any_of(group.rows, [&](const nlohmann::json& row) {
        return row.contains(column.key) && !cell_text(row[column.key]).empty();
      });
    });
  });
}

// A column is never narrower than its heading, in the widths' unit (the description's 2.6 holds
// about 24 characters), so headings are not cut off when many columns share portrait paper.
void widen_to_headings(std::vector<TableColumn>& columns) {
  // "Duration" has 8 letters and needs 0.14 * 8 + 0.22 = 1.34, which replaces its 0.7.
  // "Description" needs 1.76 and keeps its 2.6. The length is in bytes, so accented labels get a
  // little more.
  for (auto& column : columns)
    column.width = std::max(column.width, 0.14 * static_cast<double>(column.label.size()) + 0.22);
}

}  // namespace

// Joins the filled parts with dots: number 12, setting "INT", name "Kitchen" and time "Day" give
// "Scene 12 · INT. Kitchen · Day". With nothing filled in the heading is just "Scene", so a group
// is not left untitled.
std::string scene_heading(const nlohmann::json& scene) {
  std::string heading;
  const auto add = [&](const std::string& part) {
    if (!part.empty()) heading += (heading.empty() ? "" : " · ") + part;
  };
  // Goes through cell_text so that a number stored as 12 works as well as the text "12".
  const auto number = scene.contains("sceneNumber") ? cell_text(scene["sceneNumber"]) : std::string();
  add(number.empty() ? std::string() : "Scene " + number);
  const auto setting = text_field(scene, "setting");
  const auto name = text_field(scene, "name");
  // The ". " appears only between a setting and a name that are both there; either one alone
  // stands by itself.
  add(setting.empty() ? name : name.empty() ? setting : setting + ". " + name);
  add(text_field(scene, "timeOfDay"));
  add(text_field(scene, "location"));
  return heading.empty() ? "Scene" : heading;
}

// Builds the table in three steps: the columns, one group of rows per scene, then the trimming of
// the columns.
std::expected<Document, std::string> shotlist_document(const TemplateInput& input) {
  auto list = read_shot_list(input.data);
  if (!list) return std::unexpected(list.error());
  TableDocument table;
  table.title = list->project;
  table.subtitle = "Shot list · " + subtitle_of(*list);
  table.exported_by = text_field(input.data, "exportedBy");
  table.export_date = text_field(input.data, "exportDate");
  table.brand = table_brand(input.data);
  // The widths are relative to each other, not measures. Each key has to match the one written
  // into the rows below, or the column counts as unfilled and is dropped.
  table.columns = {{"shot", "Shot", 0.6},         {"description", "Description", 2.6},
                   {"type", "Type", 0.9},         {"angle", "Angle", 0.9},
                   {"movement", "Move", 0.9},     {"lens", "Lens", 0.7},
                   {"duration", "Duration", 0.7}, {"cast", "Cast", 1.1},
                   {"status", "Status", 0.8},     {"notes", "Notes", 1.4}};
  for (const auto& [key, label] : list->custom_fields) table.columns.push_back({key, label, 0.9});
  for (const auto& scene : list->scenes) {
    // Made for a scene without shots too, so its heading still prints.
    TableGroup group{scene_heading(*scene.scene), {}};
    for (const auto* shot : scene.shots) {
      nlohmann::json row = {{"shot", text_field(*shot, "shotNumber")},
                            {"status", status_label(text_field(*shot, "status"))}};
      for (const auto* key :
           {"description", "type", "angle", "movement", "lens", "duration", "cast", "notes"})
        row[key] = text_field(*shot, key);
      for (const auto& [field_key, label] : list->custom_fields)
        row[field_key] = custom_value(*shot, field_key);
      group.rows.push_back(std::move(row));
    }
    table.groups.push_back(std::move(group));
  }
  // Needs the rows of all scenes in place, and both steps must come before table_document, which
  // turns the widths into shares of their total.
  drop_unfilled_columns(table);
  widen_to_headings(table.columns);
  return table_document(table, input);
}

// Writes the header, then a heading and cards for each scene. An empty list or an empty scene says
// so in words instead of leaving a gap.
std::expected<Document, std::string> storyboard_document(const TemplateInput& input) {
  auto list = read_shot_list(input.data);
  if (!list) return std::unexpected(list.error());
  const auto brand = table_brand(input.data);
  std::string html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" +
                     escape_html(list->project) + "</title><style>" + card_stylesheet +
                     "</style></head><body>" + header_html(*list, brand, input.data);
  if (list->scenes.empty()) html += "<p class=\"empty\">No scenes.</p>";
  for (const auto& scene : list->scenes) {
    html += "<h2>" + escape_html(scene_heading(*scene.scene)) + "</h2>";
    if (scene.shots.empty()) {
      html += "<p class=\"empty\">No shots.</p>";
      continue;
    }
    // Each scene gets a grid of its own, so its first card starts a new row and does not fill up
    // the row of the scene before.
    html += "<div class=\"cards\">";
    for (const auto* shot : scene.shots) html += shot_card(*shot);
    html += "</div>";
  }
  html += "</body></html>";
  Document document;
  document.html = std::move(html);
  document.setup = card_setup(input);
  document.title = list->project;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
