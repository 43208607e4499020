/*
 * Checks percent decoding on its own and within query strings; in both, a broken escape makes the
 * whole result empty instead of being passed through.
 */
#include "http/url.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::http {
namespace {

TEST(PercentDecode, DecodesEscapesAndRefusesBrokenOnes) {
  struct Case {
    std::string_view text;
    bool plus_is_space;
    std::optional<std::string> decoded;
  };
  // A plus sign becomes a space only when the caller asks for it. Hex digits may be of either
  // case, and an escape needs two of them, so 100% and %4 are refused.
  for (const auto& c : std::initializer_list<Case>{{"plain", false, "plain"},
                                                   {"a%20b", false, "a b"},
                                                   {"a+b", false, "a+b"},
                                                   {"a+b", true, "a b"},
                                                   {"%C3%A9t%c3%a9", false, "\xC3\xA9t\xC3\xA9"},
                                                   {"100%", false, std::nullopt},
                                                   {"%4", false, std::nullopt},
                                                   {"%zz", false, std::nullopt},
                                                   {"", false, ""}}) {
    EXPECT_EQ(percent_decode(c.text, c.plus_is_space), c.decoded) << c.text;
  }
}

TEST(ParseQuery, KeepsOrderAndDecodesNamesAndValues) {
  const auto params = parse_query("select=id%2Ctitle&order=created_at.desc&&flag&a+b=c+d");
  ASSERT_TRUE(params);
  // The empty piece between the two ampersands yields no entry, a name without = gets an empty
  // value, and plus means a space in names and values.
  const QueryParams expected{
      {"select", "id,title"}, {"order", "created_at.desc"}, {"flag", ""}, {"a b", "c d"}};
  EXPECT_EQ(*params, expected);
  EXPECT_EQ(query_value(*params, "order"), "created_at.desc");
  EXPECT_EQ(query_value(*params, "missing"), std::nullopt);
  EXPECT_EQ(parse_query("a=%G1"), std::nullopt);
}

}  // namespace
}  // namespace reelmark::backend::http
