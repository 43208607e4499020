/*
 * Builds a table with a group for each shot entry and a row for each take, and hands it to
 * table_document. The groups go in reading order: crew, report notes, then the shots as the list
 * has them. Small helpers turn a missing value into empty text, so an incomplete report still
 * prints; only a missing shots list or report object stops it. The keys that take_row writes have
 * to stay the same as the column keys set in camera_report_document.
 */
#include "functions/pdf/templates/camera_report_template.hpp"

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Issue flags as the page labels them; a value this build does not know is printed as it is.
std::string flag_label(const std::string& value) {
  if (value == "boom_in_shot") return "Boom in Shot";
  if (value == "lens_flare") return "Lens Flare";
  if (value == "sound_issue") return "Sound Issue";
  if (value == "focus_issue") return "Focus Issue";
  if (value == "camera_bump") return "Camera Bump";
  if (value == "continuity_issue") return "Continuity Issue";
  return value;
}

// Entries that are not strings are skipped, and a missing list gives empty text. For example,
// ["lens_flare", 4, "rain"] becomes "Lens Flare, rain".
std::string flags_text(const nlohmann::json& take) {
  const auto flags = take.find("issue_flags");
  if (flags == take.end() || !flags->is_array()) return {};
  std::string text;
  for (const auto& flag : *flags) {
    if (!flag.is_string()) continue;
    text += (text.empty() ? "" : ", ") + flag_label(flag.get<std::string>());
  }
  return text;
}

// An empty value takes its label away too, so a heading never shows a bare "Roll" or "LUT".
std::string labelled(const std::string& label, const std::string& value) {
  return value.empty() ? std::string() : label + " " + value;
}

// The report's own title wins. Without one, a whole report number 7 gives "Camera Report #7",
// while a number stored as text or as a fraction falls through to the plain name.
std::string report_title(const nlohmann::json& report) {
  const auto title = text_field(report, "title");
  if (!title.empty()) return title;
  const auto number = report.find("report_number");
  if (number != report.end() && number->is_number_integer())
    return fmt::format("Camera Report #{}", number->get<long long>());
  return "Camera Report";
}

std::string crew_line(const nlohmann::json& report) {
  return joined({labelled("Director", text_field(report, "director")),
                 labelled("Camera / DOP", text_field(report, "camera_operator")),
                 labelled("1st AC", text_field(report, "first_ac")),
                 labelled("2nd AC", text_field(report, "second_ac")),
                 labelled("Camera", text_field(report, "camera_model"))},
                " · ");
}

// The place is the entry's one-based position, used only when it has no shot number: the third
// entry is then headed "Shot 3". Lens, stop, frame rate, shutter and ISO are left out here because
// they can differ by take and are printed in the rows.
std::string entry_title(const nlohmann::json& entry, std::size_t place) {
  const auto shot = text_field(entry, "shot_number");
  return joined(
      {labelled("Scene", text_field(entry, "scene_number")),
       shot.empty() ? fmt::format("Shot {}", place) : "Shot " + shot, text_field(entry, "description"),
       labelled("Roll", text_field(entry, "roll")), labelled("Focal", text_field(entry, "focal_length")),
       labelled("Filters", text_field(entry, "filters")),
       labelled("Color Temp", text_field(entry, "color_temp")),
       labelled("Format", text_field(entry, "format")), labelled("Res", text_field(entry, "resolution")),
       labelled("AR", text_field(entry, "aspect_ratio")), labelled("LUT", text_field(entry, "lut"))},
      " · ");
}

// The take's own value, else the entry's.
std::string setting(const nlohmann::json& take, const nlohmann::json& entry, const char* key) {
  const auto own = text_field(take, key);
  return own.empty() ? text_field(entry, key) : own;
}

// Needs the entry as well as the take, since five of the cells fall back to the entry's value
// through setting. A whole take number 3 prints as "T3" and anything else leaves that cell empty,
// while good and best always show Y or N.
nlohmann::json take_row(const nlohmann::json& take, const nlohmann::json& entry) {
  const auto number = take.find("take_number");
  return {{"take", number != take.end() && number->is_number_integer()
                       ? fmt::format("T{}", number->get<long long>())
                       : std::string()},
          {"clip", text_field(take, "clip_number")},
          {"good", flag_field(take, "is_good", false) ? "Y" : "N"},
          {"best", flag_field(take, "is_preferred", false) ? "Y" : "N"},
          {"lens", setting(take, entry, "lens")},
          {"aperture", setting(take, entry, "aperture")},
          {"fps", setting(take, entry, "frame_rate")},
          {"shutter", setting(take, entry, "shutter_angle")},
          {"iso", setting(take, entry, "iso")},
          {"flags", flags_text(take)},
          {"notes", text_field(take, "notes")}};
}

}  // namespace

std::expected<Document, std::string> camera_report_document(const TemplateInput& input) {
  const auto shots = input.data.find("shots");
  // An empty list passes this check; it ends in the "No shots in report" group below.
  if (shots == input.data.end() || !shots->is_array()) return std::unexpected("shots must be a list");
  const auto report_found = input.data.find("report");
  if (report_found == input.data.end() || !report_found->is_object())
    return std::unexpected("report must be an object");
  const auto& report = *report_found;

  TableDocument table;
  table.title = report_title(report);
  std::string project;
  if (const auto found = input.data.find("project"); found != input.data.end())
    project = text_field(*found, "name");
  table.subtitle =
      joined({project, text_field(input.data, "shootDayLabel"), text_field(report, "date")}, " · ");
  table.exported_by = text_field(input.data, "exportedBy");
  table.export_date = text_field(input.data, "exportDate");
  table.brand = table_brand(input.data);
  table.columns = {{"take", "Take", 0.5},         {"clip", "Clip #", 1.1},     {"good", "Good", 0.5},
                   {"best", "Best", 0.5},         {"lens", "Lens", 0.9},       {"aperture", "Stop", 0.6},
                   {"fps", "FPS", 0.5},           {"shutter", "Shutter", 0.7}, {"iso", "ISO", 0.6},
                   {"flags", "Issue Flags", 1.3}, {"notes", "Notes", 2.2}};

  // The crew and the report's notes head the table as groups of their own, without rows.
  if (const auto crew = crew_line(report); !crew.empty()) table.groups.push_back({crew, {}});
  if (const auto notes = text_field(report, "notes"); !notes.empty())
    table.groups.push_back({"Notes: " + notes, {}});

  // Counts only the entries that are objects, so a skipped one leaves no gap in the "Shot N"
  // headings.
  std::size_t place = 0;
  for (const auto& entry : *shots) {
    if (!entry.is_object()) continue;
    ++place;
    TableGroup group{entry_title(entry, place), {}};
    if (const auto takes = entry.find("takes"); takes != entry.end() && takes->is_array()) {
      for (const auto& take : *takes) {
        if (take.is_object()) group.rows.push_back(take_row(take, entry));
      }
    }
    // A shot without usable takes still gets one row, with the message under Notes and no other
    // key set.
    if (group.rows.empty()) group.rows.push_back(nlohmann::json{{"notes", "No takes logged"}});
    table.groups.push_back(std::move(group));
  }
  // The test is on place and not on the groups, because the crew and notes groups may already be
  // in the table when there are no shots.
  if (place == 0) table.groups.push_back({"No shots in report", {}});
  return table_document(table, input);
}

}  // namespace reelmark::backend::functions::pdf
