/*
 * Checks how the arguments of two commands are read from JSON: the snap layout target, which may
 * be an object or a list, and the x and y of the app menu. Both tests build their input with call.
 * Accepted targets are compared as whole values, and refusals as whole error texts, which error_of
 * takes from either result type.
 */
#include <gtest/gtest.h>

#include "lib/app_invoke_handler.hpp"
#include "lib/snap_layout_target.hpp"

namespace reelmark::shell {
namespace {

// A template because the two readers return different value types. An accepted result becomes the
// text "accepted", so a row that should have been refused shows up as a plain mismatch.
template <typename T>
std::string error_of(const std::expected<T, std::string>& result) {
  return result ? std::string("accepted") : result.error();
}

platform::CommandCall call(std::string name, nlohmann::json args) {
  return {.name = std::move(name), .args = std::move(args), .window_label = "main", .page_url = ""};
}

TEST(OwnCommands, AcceptedArgumentForms) {
  struct Case {
    const char* args;
    SnapLayoutTarget target;
  };
  // A missing seq becomes 0, key order does not matter and the unknown key `other` is ignored. In
  // a list the fifth item is seq and may be left out. The long number is the largest unsigned
  // 64-bit value, and the last row uses both ends of the signed 32-bit range.
  for (const auto& c : std::initializer_list<Case>{
           {R"({"target": {"x": 10, "y": 0, "width": 46, "height": 32}})", {10, 0, 46, 32, 0}},
           {R"({"target": {"seq": 7, "height": 32, "width": 46, "y": 0, "x": 10, "other": "x"}})",
            {10, 0, 46, 32, 7}},
           {R"({"target": [10, 0, 46, 32]})", {10, 0, 46, 32, 0}},
           {R"({"target": [10, 0, 46, 32, 18446744073709551615]})", {10, 0, 46, 32, 18446744073709551615ull}},
           {R"({"target": [-2147483648, 2147483647, 0, 0, 3]})", {-2147483648, 2147483647, 0, 0, 3}},
       }) {
    const auto target = snap_layout_target_arg(call("set_snap_layout_target", nlohmann::json::parse(c.args)));
    ASSERT_TRUE(target) << c.args << ": " << target.error();
    EXPECT_EQ(*target, c.target) << c.args;
  }
  // Both a fraction and a whole number are accepted here, unlike the coordinates of the snap
  // target.
  const auto menu = show_app_menu_args(call("show_app_menu", {{"x", 12.5}, {"y", 40}}));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->x, 12.5);
  EXPECT_EQ(menu->y, 40.0);
  // A target is empty when its width is 0 or its height is negative, whatever its seq; one pixel
  // by one pixel already counts as a target.
  EXPECT_TRUE((SnapLayoutTarget{0, 0, 0, 5, 1}.empty()));
  EXPECT_TRUE((SnapLayoutTarget{0, 0, 5, -1, 1}.empty()));
  EXPECT_FALSE((SnapLayoutTarget{0, 0, 1, 1, 1}.empty()));
}

TEST(OwnCommands, ArgumentFailuresAreAnsweredInTheirFrame) {
  const std::string snap = "invalid args `target` for command `set_snap_layout_target`: ";
  const std::string menu_x = "invalid args `x` for command `show_app_menu`: ";
  struct Case {
    const char* command;
    const char* args;
    // Owns its text, because most rows build it by joining strings and a view would refer to a
    // destroyed temporary.
    std::string error;
  };
  // The first problem found is the one reported: {"y": 0, "width": 46} lacks both x and height but
  // names x, and a null x hides the bad y. A float is refused for an integer even when it is
  // whole, so 1.0 fails and is printed as `1`. 2147483648 is one more than the signed 32-bit
  // maximum.
  for (const auto& c : std::initializer_list<Case>{
           {"set_snap_layout_target", "{}",
            snap + "command set_snap_layout_target missing required key target"},
           {"set_snap_layout_target", R"({"target": null})",
            snap + "invalid type: null, expected struct SnapLayoutTarget"},
           {"set_snap_layout_target", R"({"target": "10,0"})",
            snap + "invalid type: string \"10,0\", expected struct SnapLayoutTarget"},
           {"set_snap_layout_target", R"({"target": [10, 0]})",
            snap + "invalid length 2, expected struct SnapLayoutTarget with 5 elements"},
           {"set_snap_layout_target", R"({"target": [10, 0, 46, 32, 7, 1]})",
            snap + "invalid length 6, expected fewer elements in array"},
           {"set_snap_layout_target", R"({"target": {"y": 0, "width": 46}})", snap + "missing field `x`"},
           {"set_snap_layout_target", R"({"target": {"x": 0, "y": 0, "width": 46}})",
            snap + "missing field `height`"},
           {"set_snap_layout_target", R"({"target": {"x": 1.5, "y": 0, "width": 46, "height": 32}})",
            snap + "invalid type: floating point `1.5`, expected i32"},
           {"set_snap_layout_target", R"({"target": {"x": 1.0, "y": 0, "width": 46, "height": 32}})",
            snap + "invalid type: floating point `1`, expected i32"},
           {"set_snap_layout_target", R"({"target": {"x": 2147483648, "y": 0, "width": 46, "height": 32}})",
            snap + "invalid value: integer `2147483648`, expected i32"},
           {"set_snap_layout_target", R"({"target": {"x": 0, "y": 0, "width": 46, "height": 32, "seq": -1}})",
            snap + "invalid value: integer `-1`, expected u64"},
           {"set_snap_layout_target", R"({"target": [0, 0, 46, "32"]})",
            snap + "invalid type: string \"32\", expected i32"},
           {"show_app_menu", R"({"x": "12", "y": 40})", menu_x + "invalid type: string \"12\", expected f64"},
           {"show_app_menu", R"({"y": 40})", menu_x + "command show_app_menu missing required key x"},
           {"show_app_menu", R"({"x": 1})",
            "invalid args `y` for command `show_app_menu`: command show_app_menu missing required key y"},
           {"show_app_menu", R"({"x": null, "y": "no"})", menu_x + "invalid type: null, expected f64"},
       }) {
    const auto args = call(c.command, nlohmann::json::parse(c.args));
    // The string_view makes this a comparison of text; two const char pointers would be compared
    // by address.
    const auto error = std::string_view(c.command) == "show_app_menu"
                           ? error_of(show_app_menu_args(args))
                           : error_of(snap_layout_target_arg(args));
    EXPECT_EQ(error, c.error) << c.command << " " << c.args;
  }
}

}  // namespace
}  // namespace reelmark::shell
