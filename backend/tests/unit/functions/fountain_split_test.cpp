// Screenplay text into the rows of its parse: element types, speakers, scenes and their numbers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "functions/script/fountain_split.hpp"

namespace reelmark::backend::functions::script {
namespace {

// Flattens each block to "type:content" so a case can be read as a plain list. The speaker and
// scene index are lost here and are checked in the next test.
std::vector<std::string> types(const std::string& text) {
  std::vector<std::string> out;
  for (const auto& block : split_fountain(text).blocks) out.push_back(block.type + ":" + block.content);
  return out;
}

TEST(FountainSplit, ElementsAreTypedByThePlainTextRules) {
  struct Case {
    std::string text;
    std::vector<std::string> expected;
  };
  // Near misses matter most here. INT. needs a space after it, the full stop in MR. SMITH stops it
  // being a cue, and a leading dot forces a heading while "..." does not. A number on both sides
  // of a heading is removed, but the 66 of ROUTE 66 stays. A trailing + joins the next line, and
  // the lines "2." and CONTINUED leave no block.
  for (const auto& c : std::initializer_list<Case>{
           {"", {}},
           {"  \n\n ", {}},
           {"MARA\nHello.", {"action:MARA\nHello."}},  // no cue before the first heading
           {"INT. HOUSE - DAY\n\nMARA (V.O.)\n(softly)\nHello.\n\nShe leaves.",
            {"scene-heading:INT. HOUSE - DAY", "character:MARA (V.O.)", "parenthetical:(softly)",
             "dialogue:Hello.", "action:She leaves."}},
           {"INT.HOUSE - DAY", {"action:INT.HOUSE - DAY"}},
           {"12A. EXT. ROAD - NIGHT   12A", {"scene-heading:EXT. ROAD - NIGHT"}},
           {"EXT. ROUTE 66", {"scene-heading:EXT. ROUTE 66"}},
           {"INT. HOUSE\n\nCUT TO:\n\n> THE END",
            {"scene-heading:INT. HOUSE", "transition:CUT TO:", "transition:> THE END"}},
           {"INT. HOUSE\n\nA long +\nline.\n\n2.\n\nCONTINUED",
            {"scene-heading:INT. HOUSE", "action:A long line."}},
           {"INT. HOUSE\n\nBOB\nHi.\nMARA\nYes?",
            {"scene-heading:INT. HOUSE", "character:BOB", "dialogue:Hi.", "character:MARA", "dialogue:Yes?"}},
           {"INT. HOUSE\r\n\r\nMR. SMITH\r\nHi.", {"scene-heading:INT. HOUSE", "action:MR. SMITH\nHi."}},
           {".SNIPER SCOPE POV\n\nThe hall.\nEmpty.\n\nBOB\nHi.\nStill me.\n(beat)\nGo.\n\n...and on.",
            {"scene-heading:SNIPER SCOPE POV", "action:The hall.\nEmpty.", "character:BOB",
             "dialogue:Hi.\nStill me.", "parenthetical:(beat)", "dialogue:Go.", "action:...and on."}},
       }) {
    EXPECT_EQ(types(c.text), c.expected) << c.text;
  }
}

TEST(FountainSplit, ScenesAreNumberedAsWrittenElseByPosition) {
  const auto split = split_fountain(
      "Cold open.\n\nINT. HOUSE - DAY\n\nBOB\nHi.\n\n12A. EXT. ROAD - NIGHT\n\nRain.\n\nINT. CAR - DAY #14#");
  // "Cold open." comes before any heading, so it makes a block but no scene. The first scene takes
  // its position, 1; the others keep their written 12A and 14.
  ASSERT_EQ(split.scenes.size(), 3U);
  EXPECT_EQ(split.scenes[0], (SplitScene{"INT. HOUSE - DAY", "1", "INT. HOUSE - DAY\nBOB\nHi."}));
  EXPECT_EQ(split.scenes[1], (SplitScene{"EXT. ROAD - NIGHT", "12A", "EXT. ROAD - NIGHT\nRain."}));
  EXPECT_EQ(split.scenes[2], (SplitScene{"INT. CAR - DAY", "14", "INT. CAR - DAY"}));

  ASSERT_EQ(split.blocks.size(), 7U);
  // The last two fields are the speaker and the scene's index. The index counts from 0, so it
  // differs from the scene number: "Rain." has index 1 in the scene numbered 12A.
  EXPECT_EQ(split.blocks[0], (SplitBlock{"action", "Cold open.", std::nullopt, std::nullopt}));
  EXPECT_EQ(split.blocks[2], (SplitBlock{"character", "BOB", "BOB", 0}));
  EXPECT_EQ(split.blocks[3], (SplitBlock{"dialogue", "Hi.", "BOB", 0}));
  EXPECT_EQ(split.blocks[5], (SplitBlock{"action", "Rain.", std::nullopt, 1}));
}

TEST(FountainSplit, AFountainSceneNumberLeavesTheHeadingForTheScenesNumber) {
  struct Case {
    std::string line;
    std::string heading;
    std::string number;
  };
  // Only a closed #...# with no spaces inside counts as a number. "# 12 #", "#4" and "##" stay in
  // the heading, and the scene falls back to its position, 1.
  for (const auto& c : std::initializer_list<Case>{
           {"INT. A #1#", "INT. A", "1"},
           {"INT. A #1A#", "INT. A", "1A"},
           {"INT. A # 12 #", "INT. A # 12 #", "1"},
           {"EXT. ROAD - NIGHT #I-1-A.#  ", "EXT. ROAD - NIGHT", "I-1-A."},
           {"12. INT. A #12#", "INT. A", "12"},
           {".SNIPER SCOPE POV #7#", "SNIPER SCOPE POV", "7"},
           {"INT. ROOM #4", "INT. ROOM #4", "1"},
           {"INT. ROOM 4 ##", "INT. ROOM 4 ##", "1"},
       }) {
    const auto split = split_fountain(c.line + "\n\nRain.");
    ASSERT_EQ(split.scenes.size(), 1U) << c.line;
    // The scene's content opens with the heading, so this also shows that the number is gone from
    // there.
    EXPECT_EQ(split.scenes[0], (SplitScene{c.heading, c.number, c.heading + "\nRain."})) << c.line;
    ASSERT_FALSE(split.blocks.empty()) << c.line;
    EXPECT_EQ(split.blocks[0], (SplitBlock{"scene-heading", c.heading, std::nullopt, 0})) << c.line;
  }
}

TEST(FountainSplit, ForcedHeadingsAreScenesInTheirPlace) {
  const auto split = split_fountain("INT. HOUSE\n\n.SNIPER SCOPE POV\n\nA glint.\nGone.\n\nEXT. ROOF");
  ASSERT_EQ(split.scenes.size(), 3U);
  // A forced heading takes its turn in the count, which pushes EXT. ROOF to 3. The two lines below
  // it stay one action block, giving four blocks with the three headings.
  EXPECT_EQ(split.scenes[1], (SplitScene{"SNIPER SCOPE POV", "2", "SNIPER SCOPE POV\nA glint.\nGone."}));
  EXPECT_EQ(split.scenes[2].scene_number, "3");
  EXPECT_EQ(split.blocks.size(), 4U);
}

}  // namespace
}  // namespace reelmark::backend::functions::script
