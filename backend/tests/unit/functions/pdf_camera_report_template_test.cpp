// The camera report document: the report's title (or its number), the crew line, one group per
// shot entry with a row per take whose own settings win over the entry's, an entry without takes
// kept visible, and a clear refusal of data without a report or shots.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/camera_report_template.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;

bool report_shows(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

nlohmann::json report_data(nlohmann::json title) {
  return {
      {"project", {{"name", "Low Tide"}}},
      {"shootDayLabel", "Day 1"},
      {"exportDate", "18/12/2026"},
      {"exportedBy", "Ann Tester"},
      {"report",
       {{"report_number", 4},
        {"title", std::move(title)},
        {"date", "2031-06-10"},
        {"director", "Dee"},
        {"camera_model", "Alexa <35>"}}},
      {"shots",
       {{{"scene_number", "12"},
         {"shot_number", "2A"},
         {"lens", "35mm"},
         {"aperture", "T2.8"},
         {"takes",
          {{{"take_number", 1}, {"clip_number", "A001C001"}, {"is_good", true}, {"notes", "Soft, rack late"}},
           {{"take_number", 2},
            {"clip_number", "A001C002"},
            {"is_preferred", true},
            {"lens", "50mm"},
            {"issue_flags", {"boom_in_shot", "lens_flare"}}}}}},
        {{"description", "Insert of the rope"}, {"takes", nlohmann::json::array()}}}}};
}

TEST(CameraReportTemplate, ListsEachEntrysTakesWithTheirOwnSettingsFirst) {
  const auto document =
      camera_report_document({report_data(nullptr), Paper{8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(document->title, "Camera Report #4");
  const auto& html = document->html;
  for (const std::string part :
       {"Low Tide · Day 1 · 2031-06-10", "Director Dee · Camera Alexa &lt;35&gt;", "Scene 12 · Shot 2A",
        "A001C001", "Soft, rack late", "50mm", "Boom in Shot, Lens Flare", "Shot 2 · Insert of the rope",
        "No takes logged", "Ann Tester · 18/12/2026"}) {
    EXPECT_TRUE(report_shows(html, part)) << part;
  }
  // Take 1 has no lens of its own and prints the entry's; take 2 prints its own.
  const auto first = html.find("A001C001");
  const auto second = html.find("A001C002");
  EXPECT_LT(html.find("35mm", first), second);
  EXPECT_GT(html.find("50mm"), second);
}

TEST(CameraReportTemplate, ATitledReportIsHeadedByItsTitle) {
  const auto document =
      camera_report_document({report_data("Unit B"), Paper{8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(document->title, "Unit B");
}

TEST(CameraReportTemplate, RefusesDataWithoutAReportOrShots) {
  auto without_shots = report_data(nullptr);
  without_shots.erase("shots");
  auto without_report = report_data(nullptr);
  without_report["report"] = "none";
  for (const auto& data : {nlohmann::json::object(), without_shots, without_report}) {
    EXPECT_FALSE(camera_report_document({data, Paper{8.5, 11}, false, "letter", no_fonts}).has_value())
        << data.dump();
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
