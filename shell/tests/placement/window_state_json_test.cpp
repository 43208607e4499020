// The window-state file's one reader: every shape an earlier file may hold still loads, and what
// is wrong anywhere in a file refuses all of it.
#include <gtest/gtest.h>

#include "plugins/window_state/window_state_json.hpp"

namespace reelmark::shell::plugins::window_state {
namespace {

// What the window-state plugin writes for one window.
constexpr const char* plugin_record =
    R"({"width":1024,"height":700,"x":-10,"y":20,"prev_x":-10,"prev_y":20,"maximized":false,"visible":true,"decorated":false,"fullscreen":false})";

// Builds the record the reader should give when only these values are in the text: a missing
// prev_x or prev_y takes the position, and missing flags are false. The parameters follow the
// order of the array form.
WindowStateRecord record(std::uint32_t width, std::uint32_t height, std::int32_t x, std::int32_t y,
                         bool maximized = false, bool fullscreen = false) {
  return {.width = width,
          .height = height,
          .x = x,
          .y = y,
          .prev_x = x,
          .prev_y = y,
          .maximized = maximized,
          .visible = false,
          .decorated = false,
          .fullscreen = fullscreen};
}

TEST(WindowStateJson, EveryShapeEarlierFilesHoldStillLoads) {
  // Matches plugin_record, whose prev values equal its position; visible is the one member that
  // differs from the helper's defaults.
  WindowStateRecord written = record(1024, 700, -10, 20);
  written.visible = true;
  // A maximised window whose return place differs from its position, which shows that prev_x and
  // prev_y are read when present and not overwritten by x and y.
  WindowStateRecord returns_elsewhere = record(1100, 720, 1920, 0, true);
  returns_elsewhere.prev_x = 300;
  returns_elsewhere.prev_y = 200;
  returns_elsewhere.decorated = true;
  struct Case {
    std::string file;
    std::optional<WindowStateRecord> main;  // none: the file is valid but has no "main"
  };
  // Objects and arrays give the same record type. Array entries past the fourth are maximized and
  // fullscreen, so visible and decorated stay false there. Unknown members such as "note" and
  // "later" are skipped, even with a repeated name or null inside. For a label given twice the
  // later record replaces the earlier one completely. The long array holds the limits: the largest
  // 32-bit unsigned width and the lowest and highest 32-bit signed positions.
  for (const auto& c : std::initializer_list<Case>{
           {std::string(R"({"main":)") + plugin_record + "}", written},
           {R"({"main":{"width":1100,"height":720,"x":1920,"y":0,"prev_x":300,"prev_y":200,"maximized":true,)"
            R"("decorated":true}})",
            returns_elsewhere},
           {R"({"main":[1024,700,10,10]})", record(1024, 700, 10, 10)},
           {R"({"main":[1024,700,10,10,true]})", record(1024, 700, 10, 10, true)},
           {R"({"main":[4294967295,0,-2147483648,2147483647,false,true]})",
            record(4294967295u, 0, -2147483648, 2147483647, false, true)},
           {R"({"main":{"x":1,"y":2,"width":3,"height":4}})", record(3, 4, 1, 2)},
           {R"({"main":{"x":1,"y":2,"width":3,"height":4,"note":{"a":1,"a":2},"later":null}})",
            record(3, 4, 1, 2)},
           {R"({"main":[1,1,1,1],"main":{"x":1,"y":2,"width":3,"height":4,"maximized":true}})",
            record(3, 4, 1, 2, true)},
           {"{\"main\":[1,2,3,4]}\n \t\r", record(1, 2, 3, 4)},
           {R"({"tool":{"width":300,"height":200,"x":5,"y":6}})", std::nullopt},
           {"{}", std::nullopt},
       }) {
    const auto records = parse_window_states(c.file);
    // Ends the test on a refusal, showing the text and the reader's message, before the map is
    // used.
    ASSERT_TRUE(records) << c.file << ": " << records.error();
    const auto found = records->find("main");
    // Lookup failure becomes nullopt, so a valid file without "main" is checked by the same line
    // as the others.
    EXPECT_EQ(found == records->end() ? std::nullopt : std::optional(found->second), c.main) << c.file;
  }
}

// Each case is refused by at least one of the file's earlier readers; the one reader refuses all.
TEST(WindowStateJson, AnyInvalidPartRefusesTheWholeFile) {
  // All ten members of a record are checked when present, prev_x, visible and decorated included.
  // A null "visible" is therefore refused here, although read_saved_window_states skips it.
  // Numbers must be written as plain integers: 1024.0 and 1e3 are refused despite their whole
  // values. Good records do not rescue a file: "ok" and "main" are valid in one case, but "bad"
  // has a single entry. The outermost value must be an object with nothing but whitespace after
  // it.
  for (const char* file : {
           R"({"main":{"x":1,"x":1,"y":2,"width":3,"height":4}})",  // a member twice
           R"({"main":{"y":2,"width":3,"height":4}})",              // x missing
           R"({"main":{"width":"wide"}})",
           R"({"main":{"x":1,"y":2,"width":1024.0,"height":4}})",  // a fraction, though whole
           R"({"main":{"width":1.5,"height":2,"x":3,"y":4}})",
           R"({"main":{"x":1,"y":2,"width":1e3,"height":4}})",    // an exponent
           R"({"main":{"x":1,"y":2,"width":1E551,"height":4}})",  // beyond what a double holds
           R"({"main":{"x":1,"y":2,"width":-1,"height":4}})",     // a size below zero
           R"({"main":{"x":1,"y":2,"width":4294967296,"height":4}})",
           R"({"main":{"x":2147483648,"y":2,"width":3,"height":4}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"maximized":null}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"fullscreen":1}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"visible":null}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"decorated":"yes"}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"prev_x":2147483648}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"prev_y":"top"}})",
           R"({"main":[1,2,3]})",
           R"({"main":[1,2,3,4,false,false,false]})",
           R"({"main":[1,2,3,4,null]})",
           R"({"main":"1024x700"})",
           R"({"main":[1,2,3,4]}, "other")",
           R"({"main":[1,2,3,4]}x)",
           R"({"main":[1,2,3,4]})"
           "\f",
           R"({"ok":[1,2,3,4],"main":[1,2,3,4],"bad":[1]})",
           R"([[1,2,3,4]])",
           "[1,2,3,4]",
           R"({"main":[1,2,3,4])",
           "{\"main\": [1, 2",
           "not json",
           "",
           "\xff\xfe{}",
       }) {
    EXPECT_FALSE(parse_window_states(file)) << file;
  }
}

TEST(WindowStateJson, WhatIsWrittenReadsBackTheSame) {
  // Two labels with different flags and a negative x, so that a record stored under the wrong
  // label or a lost sign shows up.
  WindowStateRecords records{{"main", record(1024, 700, -10, 20)},
                             {"tool", record(300, 200, 5, 6, false, true)}};
  // Differs from x, which is -10. If the writer left prev_x out, the reader would fill in -10 and
  // the comparison would fail.
  records.at("main").prev_x = 40;
  // False is what the reader assumes for a missing flag, so only a true value proves that visible
  // is written.
  records.at("tool").visible = true;
  const auto read = parse_window_states(serialize_window_states(records));
  ASSERT_TRUE(read) << read.error();
  // Compares the whole maps, so a lost or additional label fails as well as a changed member.
  EXPECT_EQ(*read, records);
}

}  // namespace
}  // namespace reelmark::shell::plugins::window_state
