/*
 * Tests read_call_arguments, which turns the JSON text of a call into a value or an error string.
 * One test sits on both sides of the depth and size limits and compares the whole message. The
 * other covers the null text and texts that the parser rejects.
 */
#include "platform/bridge/call_arguments.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace reelmark::shell::platform {
namespace {

// Gives valid JSON in which only the depth matters: nested(2) is [[]].
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(CallArguments, ReadsJsonWithinTheDepthAndSizeLimits) {
  struct Case {
    std::string text;
    std::string error;  // empty: read
  };
  // The object around data is a level of its own: with the limit at 128, nested(127) inside it
  // makes 128 levels and is read, while nested(128) makes 129 and is refused.
  for (const Case& c : std::initializer_list<Case>{
           {R"({"path":"a.txt","options":{"recursive":true}})", ""},
           {"null", ""},
           {R"({"data":)" + nested(max_argument_depth - 1) + "}", ""},
           {R"({"data":)" + nested(max_argument_depth) + "}",
            "the arguments are nested deeper than 128 levels"},
           {nested(100000), "the arguments are nested deeper than 128 levels"},
           {std::string(max_argument_bytes + 1, ' '), "the arguments are larger than 256 MiB"},
       }) {
    const auto read = read_call_arguments(c.text);
    if (c.error.empty()) {
      // The streamed read.error() is evaluated only when the expectation fails, which is when
      // there is an error to read.
      EXPECT_TRUE(read.has_value()) << c.text.substr(0, 80) << ": " << read.error();
    } else {
      // Must end the test on failure, because error() may not be called on a result that holds a
      // value. The text is cut to 80 characters since one case is larger than 256 MiB.
      ASSERT_FALSE(read.has_value()) << c.text.substr(0, 80);
      EXPECT_EQ(read.error(), c.error);
    }
  }
}

TEST(CallArguments, NullIsNoArgumentsAndBrokenTextIsNamed) {
  EXPECT_EQ(read_call_arguments("null").value(), nlohmann::json::object());
  // Cut short, and a number beyond what a double holds.
  for (const std::string text : {R"({"path":)", R"({"zoom":1e999})", R"([777777777777770E7777777777777])"}) {
    const auto broken = read_call_arguments(text);
    ASSERT_FALSE(broken.has_value()) << text;
    EXPECT_TRUE(broken.error().starts_with("the arguments are not JSON: ")) << broken.error();
  }
}

}  // namespace
}  // namespace reelmark::shell::platform
