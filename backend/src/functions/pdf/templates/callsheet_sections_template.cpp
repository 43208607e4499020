/*
 * Lays out a call sheet, or its schedule alone, as one HTML page. callsheet_sections_document
 * checks the shapes of the main lists, writes the header lines, and then adds a section for each
 * list that has entries; row builders produce the table bodies, and table and section wrap them.
 * Reading goes through member and its kin, which answer missing or mistyped fields with null, an
 * empty list or zero, so the builders need few checks of their own. Rows and bodies are finished
 * markup, whereas the line builders return plain text that is escaped when inserted. A filled
 * schedulePdfDetailLevel both picks the schedule-only form and decides whether shots are listed.
 */
#include "functions/pdf/templates/callsheet_sections_template.hpp"

#include <array>
#include <set>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {
// Named apart: the templates are compiled together, and their helpers share names.
namespace callsheet_parts {

using nlohmann::json;

// Returns a shared null instead of failing, so lookups can be chained through levels that may be
// missing. A found value is a reference into object, which must therefore outlive its use.
const json& member(const json& object, const char* key) {
  static const json none;
  if (!object.is_object()) return none;
  const auto it = object.find(key);
  return it == object.end() ? none : *it;
}

// Falls back to a shared empty array, so a loop over the result simply does nothing when the field
// is missing or no list.
const json& list_field(const json& object, const char* key) {
  static const json empty = json::array();
  const auto& value = member(object, key);
  return value.is_array() ? value : empty;
}

// Fractions are cut, not rounded: 12.9 gives 12. A number written as a string counts as 0.
int minutes_field(const json& object, const char* key) {
  const auto& value = member(object, key);
  return value.is_number() ? static_cast<int>(value.get<double>()) : 0;
}

// 45 gives "45m", 120 gives "2h" and 135 gives "2h 15m"; zero and negative lengths, which include
// missing ones, show a dash.
std::string minutes_text(int minutes) {
  if (minutes <= 0) return "—";
  const auto hours = minutes / 60;
  const auto rest = minutes % 60;
  if (hours == 0) return fmt::format("{}m", rest);
  return rest == 0 ? fmt::format("{}h", hours) : fmt::format("{}h {}m", hours, rest);
}

// An item's length: its computed one, else its planned one.
int item_minutes(const json& item) {
  // The test is for a number, not for a positive one, so a computed length of 0 still wins over
  // the planned length and shows as a dash.
  return member(item, "_effectiveDuration").is_number() ? minutes_field(item, "_effectiveDuration")
                                                        : minutes_field(item, "durationMinutes");
}

// Escapes its text, so it cannot hold nested markup. The class name is written as given and must
// be a literal from this code.
std::string cell(const std::string& text, const char* css = nullptr) {
  return fmt::format("<td{}>{}</td>", css ? fmt::format(" class=\"{}\"", css) : "", escape_html(text));
}

// Headings and rows are inserted unescaped: rows must come from builders that have already escaped
// their text, with as many columns as there are headings.
std::string table(std::initializer_list<const char*> headings, const std::string& rows) {
  std::string html = "<table><thead><tr>";
  for (const auto* heading : headings) html += fmt::format("<th>{}</th>", heading);
  return html + "</tr></thead><tbody>" + rows + "</tbody></table>";
}

std::string section(const char* title, const std::string& body) {
  return fmt::format("<section><h2>{}</h2>{}</section>", title, body);
}

// The shots of a scene item in the sheet's order: the hand-set order of the item first, then
// the scene's other shots; an item that stands for one shot has that shot alone.
std::vector<const json*> item_shots(const json& item, const json& data) {
  // The returned pointers lead into data and hold as long as it lives unchanged. A scene without a
  // shot list gives an empty result.
  const auto scene_id = text_field(item, "sceneId");
  const auto& group = list_field(member(data, "shotsByScene"), scene_id.c_str());
  std::vector<const json*> shots;
  // A shot id that matches nothing in the scene gives no shots at all; it does not fall back to
  // the whole scene.
  if (const auto shot_id = text_field(item, "shotId"); !shot_id.empty()) {
    for (const auto& shot : group) {
      if (text_field(shot, "id") == shot_id) shots.push_back(&shot);
    }
    return shots;
  }
  // The order is kept per schedule item, not per scene, so a scene scheduled twice can list its
  // shots differently each time.
  const auto& order =
      list_field(member(member(data, "meta"), "sceneShotOrder"), text_field(item, "id").c_str());
  // Holds the ids already taken, which drops repeats and lets the last loop add just the rest.
  // With shots a, b, c and the order c, a, c, x the result is c, a, b: the second c is a repeat
  // and x matches no shot.
  std::set<std::string> placed;
  for (const auto& wanted : order) {
    for (const auto& shot : group) {
      const auto id = text_field(shot, "id");
      if (wanted.is_string() && wanted.get<std::string>() == id && placed.insert(id).second)
        shots.push_back(&shot);
    }
  }
  for (const auto& shot : group) {
    if (placed.insert(text_field(shot, "id")).second) shots.push_back(&shot);
  }
  return shots;
}

// The shot's chosen fields after its number, in their fixed order.
std::string shot_summary(const json& shot, const json& meta) {
  static constexpr std::array fields{"description", "type",   "lens",        "movement",
                                     "angle",       "camera", "cast_members"};
  // The description is the default when no display list is given. A list that is given replaces it
  // entirely, so an empty one selects nothing and each shot reads "Untitled shot".
  std::set<std::string> chosen{"description"};
  if (const auto& display = member(meta, "scheduleDisplayFields"); display.is_array()) {
    chosen.clear();
    for (const auto& field : display) {
      if (field.is_string()) chosen.insert(field.get<std::string>());
    }
  }
  std::string summary;
  // Walks the fixed array, not the chosen set, so the order of the request's list has no effect:
  // "lens" and "type" chosen in that order still print type before lens. Names outside the array
  // are ignored.
  for (const auto* field : fields) {
    const auto value = text_field(shot, field);
    if (chosen.contains(field) && !value.empty()) summary += (summary.empty() ? "" : " · ") + value;
  }
  return summary.empty() ? "Untitled shot" : summary;
}

bool lists_shots(const json& data) {
  const auto level = text_field(data, "schedulePdfDetailLevel");
  // A given level settles the matter and the sheet's own flags are not read; any value other than
  // "detailed" hides the shots.
  if (!level.empty()) return level == "detailed";
  const auto& meta = member(data, "meta");
  return flag_field(meta, "showShotsInSchedule", true) &&
         !flag_field(meta, "scheduleShareAsScenesOnly", false);
}

// Each row must fill the six columns of the heading that callsheet_sections_document passes to
// table.
std::string schedule_rows(const json& data) {
  const auto& scenes = member(data, "sceneMap");
  const bool with_shots = lists_shots(data);
  std::string rows;
  int total = 0;
  for (const auto& item : list_field(data, "schedule")) {
    if (!item.is_object()) continue;
    const auto minutes = item_minutes(item);
    // Negative lengths add nothing instead of shortening the day: 90, 30 and -5 total 120, shown
    // as "2h". Shot rows below are not added, so the total counts schedule items alone.
    total += std::max(minutes, 0);
    const auto start = text_field(item, "_startTime");
    // Items other than scenes become one italic row without scene data or shots, and show their
    // type when they have neither label nor description.
    if (text_field(item, "type") != "scene") {
      const auto label = joined({text_field(item, "label"), text_field(item, "scheduleDescription")}, " · ");
      rows += "<tr class=\"break\">" + cell(start) + cell("") +
              cell(label.empty() ? text_field(item, "type") : label) + cell("") + cell("") +
              cell(minutes_text(minutes), "r") + "</tr>";
      continue;
    }
    const auto& scene = member(scenes, text_field(item, "sceneId").c_str());
    // The item's own heading wins over the scene's name, and the item's label is the last resort,
    // for instance when its scene is not in sceneMap.
    auto heading = text_field(item, "scheduleHeading");
    if (heading.empty()) heading = text_field(scene, "name");
    if (heading.empty()) heading = text_field(item, "label");
    const auto description = text_field(item, "scheduleDescription");
    // The third cell is written by hand because it nests a div for the description, which cell
    // would escape; its texts are escaped one by one instead.
    rows += "<tr>" + cell(start) + cell(text_field(item, "sceneNumberDisplay")) + "<td>" +
            escape_html(joined({text_field(scene, "setting"), heading}, ". ")) +
            (description.empty() ? "" : "<div class=\"sub\">" + escape_html(description) + "</div>") +
            "</td>" + cell(text_field(scene, "timeOfDay")) + cell(text_field(scene, "location")) +
            cell(minutes_text(minutes), "r") + "</tr>";
    if (!with_shots) continue;
    for (const auto* shot : item_shots(item, data)) {
      const auto number = text_field(*shot, "shotNumber");
      rows += "<tr class=\"shot\">" + cell("") + cell(number.empty() ? "—" : number) +
              cell(shot_summary(*shot, member(data, "meta"))) + cell("") + cell("") +
              cell(minutes_text(minutes_field(*shot, "durationMinutes")), "r") + "</tr>";
    }
  }
  // Five spanned columns and the duration cell make up the six.
  rows += "<tr class=\"total\"><td colspan=\"5\">TOTAL</td>" + cell(minutes_text(total), "r") + "</tr>";
  return rows;
}

std::string talent_rows(const json& data) {
  std::string rows;
  int number = 0;
  for (const auto& person : list_field(data, "talent")) {
    // Numbers follow the place in the list, starting at 1; they are not read from the request.
    rows += "<tr>" + cell(std::to_string(++number)) + cell(text_field(person, "characterName")) +
            cell(text_field(person, "actorName")) + cell(text_field(person, "callTime")) +
            cell(text_field(person, "pickupTime")) + cell(text_field(person, "hmuTime")) +
            cell(text_field(person, "status")) + cell(text_field(person, "phone")) +
            cell(text_field(person, "email")) + "</tr>";
  }
  return rows;
}

std::string crew_rows(const json& data) {
  std::string rows;
  for (const auto& person : list_field(data, "crew")) {
    rows += "<tr>" + cell(text_field(person, "name")) + cell(text_field(person, "role")) +
            cell(text_field(person, "callTime")) + cell(text_field(person, "phone")) +
            cell(text_field(person, "email")) + "</tr>";
  }
  return rows;
}

// Returns plain text for the caller to escape. Channel "1" for "Camera" followed by channel "2"
// without a department reads "Ch 1: Camera · Ch 2: —"; without a number the department stands
// alone.
std::string walkie_line(const json& data) {
  std::string line;
  for (const auto& channel : list_field(member(data, "meta"), "walkieChannels")) {
    const auto number = text_field(channel, "channel");
    auto department = text_field(channel, "department");
    if (department.empty()) department = "—";
    line += (line.empty() ? "" : " · ") + (number.empty() ? department : "Ch " + number + ": " + department);
  }
  return line;
}

// "High 21° · Low 12° · Sunrise 06:10 · Sunset 19:40" from the day's forecast.
std::string weather_line(const json& weather) {
  // Rounds to whole degrees, so 21.4 labelled "High" gives "High 21°C"; a value that is no number
  // gives empty text.
  const auto degrees = [&](const char* key, const char* label) {
    const auto& value = member(weather, key);
    return value.is_number() ? fmt::format("{} {:.0f}°C", label, value.get<double>()) : std::string();
  };
  const auto clock = [&](const char* key, const char* label) {
    auto text = text_field(weather, key);
    // Keeps the five characters after the T of a timestamp, so one ending in "T06:10:00" gives
    // "06:10". Text without a T is taken to be a clock time already and kept whole.
    if (const auto t = text.find('T'); t != std::string::npos) text = text.substr(t + 1, 5);
    return text.empty() ? text : std::string(label) + " " + text;
  };
  return joined({degrees("temperature_max", "High"), degrees("temperature_min", "Low"),
                 clock("sunrise", "Sunrise"), clock("sunset", "Sunset")},
                " · ");
}

std::string day_line(const json& data) {
  const auto& meta = member(data, "meta");
  // Both counts are raised to at least 1, so a sheet without them reads "Day 1 of 1".
  const auto day = std::max(minutes_field(meta, "dayNumber"), 1);
  const auto total = std::max(minutes_field(meta, "totalDays"), 1);
  const auto& sheet = member(data, "callsheet");
  const auto call = text_field(sheet, "generalCallTime");
  return joined({fmt::format("Day {} of {}", day, total), text_field(sheet, "shootDayDate"),
                 call.empty() ? std::string() : "General Call " + call},
                " · ");
}

// Literal braces are doubled for fmt::format, and {0} is the accent. The thead rule makes a
// table's headings repeat on each page it runs onto, and rows are kept from splitting across
// pages.
std::string stylesheet(const std::string& accent) {
  return fmt::format(
      "html, body {{ margin: 0; padding: 0; font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; color: "
      "#111827; }}"
      "header {{ display: flex; align-items: center; gap: 12pt; margin-bottom: 10pt; }}"
      "header img {{ max-height: 36pt; max-width: 120pt; }}"
      "h1 {{ font-size: 16pt; margin: 0; color: {0}; }} h2 {{ font-size: 11pt; margin: 12pt 0 4pt; color: "
      "{0}; }}"
      ".sub {{ font-size: 8pt; color: #4b5563; }} .meta {{ font-size: 8pt; color: #6b7280; }}"
      ".announcements {{ white-space: pre-wrap; border-left: 2pt solid #dc2626; padding: 4pt 8pt; "
      "background: #fef2f2; }}"
      "table {{ width: 100%; border-collapse: collapse; }} thead {{ display: table-header-group; }}"
      "th {{ background: {0}; color: #fff; text-align: left; font-weight: 600; padding: 3pt 5pt; }}"
      "td {{ padding: 3pt 5pt; border-bottom: 0.5pt solid #d1d5db; vertical-align: top; overflow-wrap: "
      "break-word; }}"
      "tr {{ break-inside: avoid; }} tr.break td {{ background: #f9fafb; font-style: italic; }}"
      "tr.shot td {{ font-size: 8pt; color: #374151; }} tr.total td {{ font-weight: 700; border-top: 1pt "
      "solid {0}; }}"
      ".r {{ text-align: right; }}",
      accent);
}

}  // namespace callsheet_parts
}  // namespace

std::expected<Document, std::string> callsheet_sections_document(const TemplateInput& input) {
  using namespace callsheet_parts;
  const auto& data = input.data;
  if (!data.is_object() || !member(data, "callsheet").is_object())
    return std::unexpected("callsheet must be the call sheet's fields");
  // A missing or null list is accepted and its section left out later. Another type is refused
  // here, since list_field would otherwise treat it as empty and the section would vanish without
  // a word.
  for (const auto* key : {"schedule", "crew", "talent"}) {
    if (const auto& value = member(data, key); !value.is_null() && !value.is_array())
      return std::unexpected(fmt::format("{} must be a list", key));
  }
  const auto& sheet = member(data, "callsheet");
  auto title = text_field(sheet, "title");
  if (title.empty()) title = "Untitled callsheet";
  auto project = text_field(member(data, "project"), "name");
  if (project.empty()) project = "Untitled Project";
  const auto brand = table_brand(data);

  std::string html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + escape_html(title) +
                     "</title><style>" + stylesheet(brand_accent(brand)) + "</style></head><body><header>";
  if (brand.logo.starts_with("data:image/")) html += "<img src=\"" + escape_html(brand.logo) + "\">";
  html += "<div><div class=\"meta\">" + escape_html(joined({brand.name, project}, " · ")) + "</div><h1>" +
          escape_html(title) + "</h1><div class=\"sub\">" + escape_html(day_line(data)) + "</div>";
  const auto place = joined({text_field(sheet, "locationName"), text_field(sheet, "address")}, " · ");
  if (!place.empty()) html += "<div class=\"sub\">" + escape_html(place) + "</div>";
  if (const auto weather = weather_line(member(data, "weather")); !weather.empty())
    html += "<div class=\"sub\">" + escape_html(weather) + "</div>";
  html += "</div></header>";

  // Any filled level means the schedule alone, which leaves out announcements, talent, crew and
  // walkie channels; the header lines stay.
  const bool schedule_alone = !text_field(data, "schedulePdfDetailLevel").empty();
  const auto announcements = text_field(member(data, "meta"), "announcements");
  if (!schedule_alone && !announcements.empty())
    html += section("Announcements", "<div class=\"announcements\">" + escape_html(announcements) + "</div>");
  // The list is tested before the table is built, because schedule_rows adds a TOTAL row even when
  // there are no items.
  if (!list_field(data, "schedule").empty())
    html += section("Schedule", table({"Start", "Sc", "Scene / Block", "D/N", "Location", "Duration"},
                                      schedule_rows(data)));
  if (!schedule_alone) {
    if (!list_field(data, "talent").empty())
      html += section("Talent",
                      table({"#", "Character", "Actor", "Call", "Pickup", "H/MU", "Status", "Phone", "Email"},
                            talent_rows(data)));
    if (!list_field(data, "crew").empty())
      html += section("Crew", table({"Name", "Role", "Call", "Phone", "Email"}, crew_rows(data)));
    if (const auto walkies = walkie_line(data); !walkies.empty())
      html += section("Walkie Channels", "<p>" + escape_html(walkies) + "</p>");
  }
  html += "</body></html>";

  // Plain text until it is escaped in the footer's markup below, which is a separate piece of HTML
  // from the page and styles itself inline.
  const auto footer_left = joined({text_field(data, "exportedBy"), text_field(data, "exportDate")}, " · ");
  Document document;
  document.html = std::move(html);
  document.setup =
      PrintSetup{input.paper.width,
                 input.paper.height,
                 input.landscape,
                 {0.5, 0.5, 0.6, 0.5},
                 {},
                 "<div style=\"width:100%;font-size:7pt;color:#6b7280;padding:0 0.5in;display:flex;"
                 "justify-content:space-between;font-family:sans-serif\"><span>" +
                     escape_html(footer_left) +
                     "</span><span>Page <span class=\"pageNumber\"></span> of <span "
                     "class=\"totalPages\"></span></span></div>"};
  document.title = title;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
