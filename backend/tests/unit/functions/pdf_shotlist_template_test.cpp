// The shot list document: shots grouped under their scenes in the scenes' order, custom-field
// columns, shots of unknown scenes left out, and data of the wrong shape refused.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/shotlist_template.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;

std::expected<Document, std::string> print(const nlohmann::json& data) {
  return shotlist_document({data, Paper{8.5, 11}, true, "letter", no_fonts});
}

TEST(ShotlistTemplate, GroupsShotsUnderTheirScenesInTheScenesOrder) {
  const nlohmann::json data = {
      {"project", {{"name", "Night Ferry"}}},
      {"scenes",
       {{{"id", "s2"}, {"name", "Arrival"}, {"setting", "EXT"}, {"location", "Pier"}, {"timeOfDay", "Night"}},
        {{"id", "s1"}, {"name", "Kitchen"}, {"setting", "INT."}, {"location", "Flat"}, {"timeOfDay", "Day"}},
        {{"id", "s3"}, {"name", "Unshot"}}}},
      {"shots",
       {{{"sceneId", "s1"},
         {"shotNumber", "1A"},
         {"type", "Insert"},
         {"description", "Kettle <boils>"},
         {"customFields", {{"cf_x", "Steam"}}}},
        {{"sceneId", "s2"}, {"shotNumber", "2A"}, {"description", "Ferry docks"}},
        {{"sceneId", "gone"}, {"shotNumber", "9Z"}, {"description", "Orphan"}}}},
      {"customFields",
       {{{"id", "x"}, {"key", "cf_x"}, {"label", "Effects"}},
        {{"id", "y"}, {"key", ""}, {"label", "No key"}}}},
      {"exportedBy", "Ann Lee"},
  };
  const auto document = print(data);
  ASSERT_TRUE(document.has_value()) << document.error();
  const auto& html = document->html;
  const auto arrival = html.find("Arrival · EXT. Pier - Night");
  const auto kitchen = html.find("Kitchen · INT. Flat - Day");
  ASSERT_NE(arrival, std::string::npos);
  ASSERT_NE(kitchen, std::string::npos);
  EXPECT_LT(arrival, kitchen);
  EXPECT_LT(html.find("Ferry docks"), kitchen);
  EXPECT_GT(html.find("Kettle &lt;boils&gt;"), kitchen);
  EXPECT_NE(html.find(">Effects<"), std::string::npos);
  EXPECT_NE(html.find(">Steam<"), std::string::npos);
  EXPECT_EQ(html.find("No key"), std::string::npos);
  EXPECT_EQ(html.find(">Lens<"), std::string::npos) << "no shot has a lens";
  EXPECT_NE(html.find(">Type<"), std::string::npos);
  EXPECT_EQ(html.find("Orphan"), std::string::npos);
  EXPECT_EQ(html.find("Unshot"), std::string::npos) << "a scene without shots has no group";
  EXPECT_EQ(document->title, "Night Ferry");
  EXPECT_TRUE(document->setup.landscape);
}

TEST(ShotlistTemplate, RefusesListsOfTheWrongShape) {
  for (const char* key : {"scenes", "shots"}) {
    const auto document = print({{key, "not a list"}});
    ASSERT_FALSE(document.has_value()) << key;
    EXPECT_EQ(document.error(), std::string(key) + " must be an array");
  }
  EXPECT_FALSE(print(nlohmann::json::array()).has_value());
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
