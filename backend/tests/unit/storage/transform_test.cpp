/*
 * Reads image transforms from two sources, URL query parameters and JSON, and expects the same
 * Transform from both. Quality falls back to 80 and resize to cover, and either side may be left
 * out as long as the other is given. The last test sends a transform through its own to_json and
 * back, the form in which a token claim carries it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "storage/transform.hpp"

namespace reelmark::backend::storage {
namespace {

TEST(TransformQuery, ReadsSizesQualityAndResize) {
  struct Case {
    std::string query;
    std::optional<Transform> expected;  // nullopt: no transform asked
  };
  // Parameters that have nothing to do with images ask for no transform, which is a success
  // holding nullopt and not an error. A width of 2500 is the largest accepted, as 2501 is refused
  // below, and format=origin leaves no trace in the result.
  for (const auto& c : std::initializer_list<Case>{
           {"", std::nullopt},
           {"token=abc&cacheNonce=1", std::nullopt},
           {"width=640&height=400", Transform{640, 400, 80, Resize::cover}},
           {"width=640&height=400&resize=contain&quality=60", Transform{640, 400, 60, Resize::contain}},
           {"height=10&resize=fill", Transform{std::nullopt, 10, 80, Resize::fill}},
           {"width=2500&format=origin", Transform{2500, std::nullopt, 80, Resize::cover}},
       }) {
    auto parsed = transform_from_query(*http::parse_query(c.query));
    ASSERT_TRUE(parsed.has_value()) << c.query << ": " << parsed.error();
    EXPECT_EQ(*parsed, c.expected) << c.query;
  }
}

TEST(TransformQuery, RefusesValuesOutOfRange) {
  // Sizes must be whole numbers from 1 to 2500 with nothing after the digits. Quality or resize
  // alone is refused, because without a width or height there is nothing to scale to.
  for (const auto* query : {"width=0", "width=2501", "width=-5", "width=12px", "height=1.5",
                            "width=10&quality=19", "width=10&quality=101", "width=10&resize=crop",
                            "width=10&format=avif", "quality=80", "resize=cover"}) {
    EXPECT_FALSE(transform_from_query(*http::parse_query(query)).has_value()) << query;
  }
}

TEST(TransformJson, ReadsTheSigningRequestsObject) {
  using nlohmann::json;
  EXPECT_EQ(transform_from_json(json{{"width", 640}, {"height", 400}, {"resize", "contain"}, {"quality", 80}})
                .value(),
            (Transform{640, 400, 80, Resize::contain}));
  // A float without a fraction and a string of digits both count as whole numbers, and null counts
  // as a side left out.
  EXPECT_EQ(transform_from_json(json{{"width", 320.0}}).value(),
            (Transform{320, std::nullopt, 80, Resize::cover}));
  EXPECT_EQ(transform_from_json(json{{"width", "96"}, {"height", nullptr}}).value(),
            (Transform{96, std::nullopt, 80, Resize::cover}));
  // Unlike the query, which skips parameters it does not know, the JSON form refuses an unknown
  // key such as "crop".
  for (const auto& bad : {json{{"width", 10.5}}, json{{"width", true}}, json{{"height", 3000}},
                          json{{"width", 10}, {"resize", 1}}, json{{"width", 10}, {"crop", "x"}},
                          json::object(), json::array()}) {
    EXPECT_FALSE(transform_from_json(bad).has_value()) << bad.dump();
  }
}

TEST(TransformJson, SurvivesTheRoundTripThroughATokenClaim) {
  // Quality 70 and fill are both different from the defaults, so a field dropped by to_json would
  // not come back by chance.
  const Transform transform{640, 400, 70, Resize::fill};
  EXPECT_EQ(transform_from_json(transform.to_json()).value(), transform);
}

}  // namespace
}  // namespace reelmark::backend::storage
