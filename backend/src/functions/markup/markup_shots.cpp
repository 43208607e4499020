/*
 * Checks the request strictly and the model's answer leniently. One bad page or legend entry
 * refuses the whole request with a message, while a bad row or field in the answer is dropped and
 * the rest kept. The table kShotFields drives both the reading of an answer and the writing of the
 * reply, so the two use the same names.
 */
#include "functions/markup/markup_shots.hpp"

#include <array>
#include <string_view>

#include "auth/accounts.hpp"
#include "functions/smart_import/text_scan.hpp"

namespace reelmark::backend::functions::markup {
namespace {

using nlohmann::json;

// A PNG data URL starts with the Base64 of the PNG signature; the rest must be Base64 too.
constexpr std::string_view kPngDataUrl = "data:image/png;base64,iVBORw0KGgo";

// Tests the alphabet alone, not the length or the place of '='; an empty text passes.
bool is_base64(std::string_view text) {
  for (const char c : text) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter && c != '+' && c != '/' && c != '=') return false;
  }
  return true;
}

bool is_png_data_url(const json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return text.starts_with(kPngDataUrl) && is_base64(std::string_view(text).substr(kPngDataUrl.size()));
}

// Extra keys are ignored, empty texts are accepted, and the lengths are measured in bytes.
std::optional<LegendEntry> legend_entry(const json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto color = value.find("color");
  const auto label = value.find("label");
  if (color == value.end() || label == value.end() || !color->is_string() || !label->is_string())
    return std::nullopt;
  LegendEntry entry{color->get<std::string>(), label->get<std::string>()};
  if (entry.color.size() > kMaxLegendText || entry.label.size() > kMaxLegendText) return std::nullopt;
  return entry;
}

// Ties a JSON key to the member that holds its text and to the longest text kept there.
struct ShotField {
  std::string_view name;
  std::string ProposedShot::*member;
  std::size_t limit;
};

// A field added to ProposedShot needs a row here and a larger array size; without the row it is
// neither read from an answer nor written to the reply.
constexpr std::array<ShotField, 7> kShotFields{{
    {"scene_number", &ProposedShot::scene_number, 20},
    {"shot_type", &ProposedShot::shot_type, 80},
    {"description", &ProposedShot::description, 2000},
    {"camera", &ProposedShot::camera, 120},
    {"lens", &ProposedShot::lens, 80},
    {"movement", &ProposedShot::movement, 80},
    {"notes", &ProposedShot::notes, 2000},
}};

}  // namespace

// Stops at the first fault. A body that is not a JSON object is refused at projectId, because
// find() then returns end().
std::expected<MarkupRequest, std::string> read_request(const json& body) {
  MarkupRequest request;
  const auto project = body.find("projectId");
  if (project == body.end() || !project->is_string() || !auth::is_uuid(project->get<std::string>()))
    return std::unexpected("projectId must be the id of a project");
  request.project_id = project->get<std::string>();

  const auto pages = body.find("pages");
  if (pages == body.end() || !pages->is_array() || pages->empty() || pages->size() > kMaxPages)
    return std::unexpected("pages must be a list of 1 to 20 PNG data URLs");
  for (const auto& page : *pages) {
    if (!is_png_data_url(page)) return std::unexpected("pages must be a list of 1 to 20 PNG data URLs");
    request.pages.push_back(page.get<std::string>());
  }

  const auto legend = body.find("legend");
  // The legend may be left out, which leaves the list empty, but a legend of null is present and
  // not an array, so it is refused.
  if (legend != body.end()) {
    if (!legend->is_array() || legend->size() > kMaxLegendEntries)
      return std::unexpected("legend must be a list of at most 32 entries");
    for (const auto& value : *legend) {
      auto entry = legend_entry(value);
      if (!entry)
        return std::unexpected("each legend entry needs a color and a label of at most 200 characters");
      request.legend.push_back(std::move(*entry));
    }
  }
  return request;
}

std::expected<std::vector<ProposedShot>, std::string> shots_from_answer(const json& answer) {
  const auto list = answer.find("shots");
  if (list == answer.end() || !list->is_array()) return std::unexpected("the answer has no list of shots");
  std::vector<ProposedShot> shots;
  for (const auto& row : *list) {
    // The cap counts rows kept, not rows read: of 250 rows with 60 unusable ones all 190 others
    // are returned, while 250 usable rows stop at 200.
    if (shots.size() == kMaxShots) break;
    if (!row.is_object()) continue;
    ProposedShot shot;
    bool any = false;
    for (const auto& field : kShotFields) {
      const auto value = row.find(field.name);
      // Values are not converted: a scene_number of "12" is kept, while the number 12 leaves the
      // field empty.
      if (value == row.end() || !value->is_string()) continue;
      shot.*field.member = smart_import::cut_to(value->get<std::string>(), field.limit);
      // Judged after the cut, so a row whose texts all come out empty is dropped below.
      any = any || !(shot.*field.member).empty();
    }
    if (any) shots.push_back(std::move(shot));
  }
  return shots;
}

// Writes all the table's keys, with an empty string where the model gave nothing, so a reader need
// not test for missing ones.
json to_json(const ProposedShot& shot) {
  json row = json::object();
  for (const auto& field : kShotFields) row[std::string(field.name)] = shot.*field.member;
  return row;
}

}  // namespace reelmark::backend::functions::markup
