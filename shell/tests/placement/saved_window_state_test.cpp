/*
 * Feeds texts to read_saved_window_states, which returns either a map from window label to state
 * or an error. One table holds texts it must accept, with the state expected for "main"; the other
 * holds texts it must refuse. A record may be an object with named members or an array read by
 * position, and a single bad record costs the whole file.
 */
#include <gtest/gtest.h>

#include "lib/placement/saved_window_state.hpp"

namespace reelmark::shell::placement {
namespace {

// What the window-state plugin writes for one window.
constexpr const char* plugin_record =
    R"({"width":1024,"height":700,"x":-10,"y":20,"prev_x":-10,"prev_y":20,"maximized":false,"visible":true,"decorated":false,"fullscreen":false})";

TEST(SavedWindowStates, AcceptedForms) {
  struct Case {
    std::string file;
    std::optional<SavedWindowState> main;  // none: the file is valid but has no "main"
  };
  // An array holds width, height, x, y, then optionally maximized and fullscreen; SavedWindowState
  // is filled in the same order. Missing flags are false. Members the reader does not use are
  // skipped whatever they hold, here a null "visible" and a "note" with a repeated name. When a
  // label occurs twice the later record wins, even in the other form.
  for (const auto& c : std::initializer_list<Case>{
           {std::string(R"({"main":)") + plugin_record + "}", SavedWindowState{1024, 700, -10, 20, false, false}},
           {R"({"main":[1024,700,10,10]})", SavedWindowState{1024, 700, 10, 10, false, false}},
           {R"({"main":[1024,700,10,10,true]})", SavedWindowState{1024, 700, 10, 10, true, false}},
           {R"({"main":[4294967295,0,-2147483648,2147483647,false,true]})",
            SavedWindowState{4294967295u, 0, -2147483648, 2147483647, false, true}},
           {R"({"main":{"x":1,"y":2,"width":3,"height":4}})", SavedWindowState{3, 4, 1, 2, false, false}},
           {R"({"main":{"x":1,"y":2,"width":3,"height":4,"note":{"a":1,"a":2},"visible":null}})",
            SavedWindowState{3, 4, 1, 2, false, false}},
           {R"({"main":[1,1,1,1],"main":{"x":1,"y":2,"width":3,"height":4,"maximized":true}})",
            SavedWindowState{3, 4, 1, 2, true, false}},
           {"{\"main\":[1,2,3,4]}\n \t\r", SavedWindowState{1, 2, 3, 4, false, false}},
           {R"({"other":[1,2,3,4]})", std::nullopt},
           {"{}", std::nullopt},
       }) {
    const auto states = read_saved_window_states(c.file);
    // Ends the test at a refused text, because the lookup below needs a map.
    ASSERT_TRUE(states) << c.file << ": " << states.error();
    const auto found = states->find("main");
    // A missing label is turned into nullopt, so texts with and without "main" share one
    // comparison.
    EXPECT_EQ(found == states->end() ? std::nullopt : std::optional(found->second), c.main) << c.file;
  }
}

TEST(SavedWindowStates, AnyInvalidPartRefusesTheWholeFile) {
  // Sizes must fit 32 unsigned bits and positions 32 signed bits: 4294967296 and 2147483648 are
  // each one too many. Arrays need four to six entries. Form feed is not JSON whitespace, so it
  // counts as trailing text, unlike the newline, space, tab and carriage return accepted above.
  for (const char* file : {
           R"({"main":{"x":1,"x":1,"y":2,"width":3,"height":4}})",  // a member twice
           R"({"main":{"y":2,"width":3,"height":4}})",              // x missing
           R"({"main":{"x":1,"y":2,"width":1024.0,"height":4}})",   // a fraction, though whole
           R"({"main":{"x":1,"y":2,"width":1e3,"height":4}})",      // an exponent
           R"({"main":{"x":1,"y":2,"width":-1,"height":4}})",       // a size below zero
           R"({"main":{"x":1,"y":2,"width":4294967296,"height":4}})",
           R"({"main":{"x":2147483648,"y":2,"width":3,"height":4}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"maximized":null}})",
           R"({"main":{"x":1,"y":2,"width":3,"height":4,"fullscreen":1}})",
           R"({"main":[1,2,3]})",
           R"({"main":[1,2,3,4,false,false,false]})",
           R"({"main":[1,2,3,4,null]})",
           R"({"main":"1024x700"})",
           R"({"main":[1,2,3,4]}, "other")",
           R"({"main":[1,2,3,4]}x)",
           R"({"main":[1,2,3,4]})" "\f",
           R"({"ok":[1,2,3,4],"main":[1,2,3,4],"bad":[1]})",
           R"([[1,2,3,4]])",
           R"({"main":[1,2,3,4])",
           "",
           "\xff\xfe{}",
       }) {
    EXPECT_FALSE(read_saved_window_states(file)) << file;
  }
}

}  // namespace
}  // namespace reelmark::shell::placement
