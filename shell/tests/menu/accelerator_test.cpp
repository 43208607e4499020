/*
 * Runs parse_accelerator over a table of texts: zero or more modifiers joined by "+" must be
 * followed by exactly one key, and every other text must give no value.
 */
#include <gtest/gtest.h>

#include "platform/accelerator.hpp"

namespace reelmark::shell::platform {
namespace {

TEST(Accelerator, ModifiersThenOneKey) {
  struct Case {
    const char* text;
    std::optional<Accelerator> expected;
  };
  // Case does not matter, and keys are stored in one form: "N" becomes "n", "f12" becomes "F12",
  // "Enter" becomes "Return". Both CmdOrControl and ctrl set control. An empty part, a missing or
  // second key, or an unknown name refuses the whole text.
  for (const auto& c : std::initializer_list<Case>{
           {"Alt+N", Accelerator{.alt = true, .key = "n"}},
           {"Alt+Shift+A", Accelerator{.alt = true, .shift = true, .key = "a"}},
           {"CmdOrControl+W", Accelerator{.control = true, .key = "w"}},
           {"CmdOrControl+Shift+W", Accelerator{.control = true, .shift = true, .key = "w"}},
           {"Alt+Comma", Accelerator{.alt = true, .key = "comma"}},
           {"Alt+Backslash", Accelerator{.alt = true, .key = "backslash"}},
           {"Shift+Slash", Accelerator{.shift = true, .key = "slash"}},
           {"ctrl+alt+super+f12", Accelerator{.control = true, .alt = true, .super = true, .key = "F12"}},
           {"Enter", Accelerator{.key = "Return"}},
           {"Alt+F25", std::nullopt},
           {"Alt+", std::nullopt},
           {"+N", std::nullopt},
           {"Alt+Shift", std::nullopt},
           {"Alt+N+M", std::nullopt},
           {"Hyper+N", std::nullopt},
           {"", std::nullopt},
       }) {
    EXPECT_EQ(parse_accelerator(c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace reelmark::shell::platform
