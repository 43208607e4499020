// The shot list documents: scenes in the order sent with their own shots, custom field columns,
// storyboard pictures only from data: URLs, and a clear refusal of data without the lists.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/shotlist_template.hpp"
#include "template_fonts.hpp"
#include "template_text.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;
using template_test::shows;

// The data is arranged so that mistakes show. Scene s2 comes before s1 while the shots come the
// other way round, one scene number is a number and the other a string, and one shot names a scene
// that is not in the list. The custom value is stored under "cf_f1", built from the field's id and
// not from its key "mood".
nlohmann::json shot_list() {
  return {{"project", {{"name", "Harbour & Lights"}, {"aspectRatio", "2.39:1"}}},
          {"exportDate", "17/12/2026"},
          {"exportedBy", "Olive Owner"},
          {"customFields", {{{"id", "f1"}, {"key", "mood"}, {"label", "Mood"}, {"field_type", "text"}}}},
          {"scenes",
           {{{"id", "s2"}, {"name", "Pier"}, {"setting", "EXT"}, {"timeOfDay", "Night"}, {"sceneNumber", 2}},
            {{"id", "s1"},
             {"name", "Kitchen"},
             {"setting", "INT"},
             {"timeOfDay", "Day"},
             {"sceneNumber", "1"},
             {"location", "Studio A"}}}},
          {"shots",
           {{{"sceneId", "s1"},
             {"shotNumber", "1A"},
             {"description", "Kettle <boils>"},
             {"status", "completed"},
             {"storyboardUrl", "data:image/png;base64,AA=="},
             {"customFields", {{"cf_f1", "Calm"}}}},
            {{"sceneId", "s2"},
             {"shotNumber", "2A"},
             {"description", "Wide of the pier"},
             {"storyboardUrl", "https://elsewhere.example/x.png"}},
            {{"sceneId", "gone"}, {"shotNumber", "9Z"}, {"description", "Orphan"}}}}};
}

// Three shots are sent but the summary must say two, because the shot of the unknown scene "gone"
// is neither printed nor counted. The location appears only in the title of the scene that has
// one.
TEST(ShotlistTemplate, GroupsShotsUnderTheirScenesInTheOrderSent) {
  const auto document = shotlist_document({shot_list(), Paper{8.5, 11}, true, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(document->title, "Harbour & Lights");
  const auto& html = document->html;
  for (const std::string part :
       {"Scene 2 · EXT. Pier · Night", "Scene 1 · INT. Kitchen · Day · Studio A", "Kettle &lt;boils&gt;",
        "<th>Mood</th>", "Calm", "Completed", "2 scenes · 2 shots · 2.39:1"}) {
    EXPECT_TRUE(shows(html, part)) << part;
  }
  // Shot 2A is second in the list of shots but belongs to the first scene sent, so the order of
  // the scenes decides.
  EXPECT_LT(html.find("Wide of the pier"), html.find("Kettle"));
  EXPECT_FALSE(shows(html, "Orphan"));
}

// Shot 1A has its picture inline as a data: URL, which is copied into the img tag unchanged. Shot
// 2A has a web address, which must not appear anywhere in the html, so the printing browser is
// given no such address to load; its card says "No storyboard" instead.
TEST(ShotlistTemplate, StoryboardCardsShowOnlyInlinedPictures) {
  const auto document = storyboard_document({shot_list(), Paper{8.5, 11}, true, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  const auto& html = document->html;
  EXPECT_TRUE(shows(html, "<img src=\"data:image/png;base64,AA==\">"));
  EXPECT_FALSE(shows(html, "elsewhere.example"));
  EXPECT_TRUE(shows(html, "No storyboard"));
  EXPECT_TRUE(shows(html, "Harbour &amp; Lights"));
}

// The first input lacks the scenes and the second has a string in place of the shots, so each list
// is checked by itself. Both documents are built from the same data and must refuse it alike.
TEST(ShotlistTemplate, RefusesDataWithoutSceneAndShotLists) {
  for (const auto& data : {nlohmann::json{{"shots", nlohmann::json::array()}},
                           nlohmann::json{{"scenes", nlohmann::json::array()}, {"shots", "none"}}}) {
    EXPECT_FALSE(shotlist_document({data, Paper{8.5, 11}, false, "letter", no_fonts}).has_value())
        << data.dump();
    EXPECT_FALSE(storyboard_document({data, Paper{8.5, 11}, false, "letter", no_fonts}).has_value())
        << data.dump();
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
