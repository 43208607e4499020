// What extract-markup-shots accepts from a caller and keeps of a model's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions/markup/markup_shots.hpp"

namespace reelmark::backend::functions::markup {
namespace {

using nlohmann::json;

const std::string kPage = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUg==";
const std::string kProject = "3f0c2a52-8f7e-4a51-9f9e-3c1d2b4a5e6f";

TEST(MarkupShotsRequest, RefusesWhatIsNotProjectPagesAndLegend) {
  struct Case {
    json body;
    std::string error;  // empty: accepted
  };
  // One page over the limit of 20. The round brackets matter: they ask for 21 copies of the page.
  const std::vector<json> twenty_one(21, kPage);
  // The legend may be left out, but when present it must be a list whose entries have both color
  // and label. A missing projectId gets the same message as a malformed one. The page ending in
  // "<script>" starts correctly, which shows that the whole URL is checked and not just its
  // prefix.
  const std::vector<Case> cases{
      {{{"projectId", kProject},
        {"pages", {kPage}},
        {"legend", {{{"color", "#ec4899"}, {"label", "Camera"}}}}},
       ""},
      {{{"projectId", kProject}, {"pages", {kPage, kPage}}}, ""},
      {{{"projectId", "p1"}, {"pages", {kPage}}}, "projectId must be the id of a project"},
      {{{"pages", {kPage}}}, "projectId must be the id of a project"},
      {{{"projectId", kProject}, {"pages", json::array()}}, "pages must be a list of 1 to 20 PNG data URLs"},
      {{{"projectId", kProject}, {"pages", twenty_one}}, "pages must be a list of 1 to 20 PNG data URLs"},
      {{{"projectId", kProject}, {"pages", {"data:image/jpeg;base64,/9j/4AAQ"}}},
       "pages must be a list of 1 to 20 PNG data URLs"},
      {{{"projectId", kProject}, {"pages", {kPage + "<script>"}}},
       "pages must be a list of 1 to 20 PNG data URLs"},
      {{{"projectId", kProject}, {"pages", {kPage}}, {"legend", {{{"color", "#fff"}}}}},
       "each legend entry needs a color and a label of at most 200 characters"},
      {{{"projectId", kProject}, {"pages", {kPage}}, {"legend", "Camera"}},
       "legend must be a list of at most 32 entries"},
  };
  for (const auto& c : cases) {
    const auto read = read_request(c.body);
    // An accepted request is turned into an empty text, so one comparison covers both outcomes.
    EXPECT_EQ(read ? "" : read.error(), c.error) << c.body.dump().substr(0, 120);
  }
}

TEST(MarkupShotsAnswer, KeepsOnlyKnownTextFieldsOfObjectRows) {
  const json answer = {{"shots",
                        {{{"scene_number", " 12a "}, {"shot_type", "Close Up"}, {"lens", 50}, {"extra", "x"}},
                         "not a shot",
                         {{"description", "   "}, {"notes", nullptr}},
                         {{"description", std::string(3000, 'd')}, {"movement", "Dolly"}}}}};
  const auto shots = shots_from_answer(answer);
  ASSERT_TRUE(shots);
  // Four rows go in and two come out. The bare string is not an object, and the third row has only
  // blanks and a null, so no text is left to keep.
  ASSERT_EQ(shots->size(), 2U);
  // The number 50 given for the lens is not turned into "50"; a value that is not text leaves its
  // field empty. The scene number is trimmed but keeps its lower case.
  EXPECT_EQ((*shots)[0], (ProposedShot{.scene_number = "12a",
                                       .shot_type = "Close Up",
                                       .description = "",
                                       .camera = "",
                                       .lens = "",
                                       .movement = "",
                                       .notes = ""}));
  // Text that is too long is cut, from 3000 characters to 2000, and the row is kept.
  EXPECT_EQ((*shots)[1].description.size(), 2000U);
  EXPECT_EQ((*shots)[1].movement, "Dolly");
  // Empty fields are written out too, so a reader of the JSON finds the same seven keys in each
  // shot.
  EXPECT_EQ(to_json((*shots)[0]), (json{{"scene_number", "12a"},
                                        {"shot_type", "Close Up"},
                                        {"description", ""},
                                        {"camera", ""},
                                        {"lens", ""},
                                        {"movement", ""},
                                        {"notes", ""}}));
}

TEST(MarkupShotsAnswer, AnAnswerWithoutAListOfShotsIsRefused) {
  // In the last value the inner braces hold a pair that starts with a string, which nlohmann reads
  // as the object {"a": 1}. It stands for shots given as an object instead of a list.
  for (const auto& answer : {json::object(), json{{"shots", "none"}}, json{{"shots", {{"a", 1}}}}}) {
    EXPECT_FALSE(shots_from_answer(answer)) << answer.dump();
  }
  const auto many = shots_from_answer({{"shots", std::vector<json>(250, {{"notes", "n"}})}});
  ASSERT_TRUE(many);
  // Too many shots are no reason to refuse the answer; the list is cut at the limit.
  EXPECT_EQ(many->size(), kMaxShots);
}

}  // namespace
}  // namespace reelmark::backend::functions::markup
