// The gear catalogue's pure parts: the matching key, the checks of imported records and the
// lexical embedding behind gear-embed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "functions/gear/gear_embed.hpp"
#include "functions/gear/gear_names.hpp"
#include "functions/gear/lexical_embedding.hpp"
#include "functions/gear/seed_records.hpp"

namespace reelmark::backend::functions::gear {
namespace {

using nlohmann::json;

// Dashes, slashes and backslashes turn into a space and runs of spaces shrink to one, so
// "Alexa-Mini/LF" matches "alexa mini lf". Other punctuation, tabs and non-ASCII letters vanish
// without leaving a gap: "a.b\tc" gives "abc" and "Café" gives "caf". A name of separators alone
// has an empty key.
TEST(GearNames, KeysDropDashesSlashesAndPunctuation) {
  struct Case {
    std::string name;
    std::string key;
  };
  for (const auto& c : std::vector<Case>{{"ARRI Alexa-Mini/LF (2x)", "arri alexa mini lf 2x"},
                                         {"  Aputure\\LS  600d\xE2\x80\x94Pro ", "aputure ls 600d pro"},
                                         {"Matthews C-Stand 40\"", "matthews c stand 40"},
                                         {"Caf\xC3\xA9 light", "caf light"},
                                         {"a.b\tc", "abc"},
                                         {"--/--", ""}}) {
    EXPECT_EQ(normalize_gear_name(c.name), c.key) << c.name;
  }
}

// A built-in department also keeps "other" in its scope, so gear filed there is still found. No
// value means no narrowing, which is the answer for "other" itself, a custom department and an
// empty text.
TEST(GearNames, BuiltInDepartmentsNarrowToTheirCategory) {
  EXPECT_EQ(category_scope(" Lighting "), (std::vector<std::string>{"lighting", "other"}));
  EXPECT_EQ(category_scope("other"), std::nullopt);
  EXPECT_EQ(category_scope("drone-team"), std::nullopt);
  EXPECT_EQ(category_scope(""), std::nullopt);
}

TEST(GearSeedRecords, AcceptedRecordsAreCleanedForTheCatalogue) {
  const auto check = check_seed_records(json::parse(R"([
    {"name": " ARRI Alexa Mini LF ", "category": "camera", "subcategory": "cinema_camera", "weight_kg": 2.6,
     "power_watts": "55", "battery_compatibility": "V-Mount, Gold Mount / B-Mount", "unknown": 1},
    {"canonical_name": "Zeiss Supreme Prime 50mm", "category": "lens", "weight_lbs": 3.3, "aliases": ["Supreme 50"]},
    {"name": "Astera Titan Tube", "category": "light", "power_watts": null, "amps_dc": ""}
  ])"));
  EXPECT_TRUE(check.errors.empty());
  ASSERT_EQ(check.records.size(), 3u);
  // The missing weight is worked out from the given one: 2.6 kg times 2.2046 is 5.732, kept as
  // 5.73. The wattage text becomes a number, the battery text is split at commas and slashes, and
  // the unknown field is dropped.
  EXPECT_EQ(check.records[0], json::parse(R"({"name": "ARRI Alexa Mini LF", "category": "camera",
    "subcategory": "cinema_camera", "weight_kg": 2.6, "weight_lbs": 5.73, "power_watts": 55.0,
    "battery_types": ["V-Mount", "Gold Mount", "B-Mount"]})"));
  // Here canonical_name serves as the name, and 3.3 lb times 0.4536 gives 1.497 kg. "lens" is no
  // department, so it becomes camera and the original word moves to the empty subcategory.
  EXPECT_EQ(check.records[1], json::parse(R"({"name": "Zeiss Supreme Prime 50mm", "category": "camera",
    "subcategory": "lens", "weight_lbs": 3.3, "weight_kg": 1.497, "aliases": ["Supreme 50"]})"));
  // A null or an empty text counts as not given, so neither field appears and neither is an error.
  EXPECT_EQ(check.records[2],
            json::parse(R"({"name": "Astera Titan Tube", "category": "lighting", "subcategory": "light"})"));
}

TEST(GearSeedRecords, RefusedRecordsSayWhichAndWhy) {
  struct Case {
    std::string record;
    std::string error;
  };
  // Messages count records from 1 and add the name once there is one. " ?! " is refused as missing
  // because no letter or digit is left of it. The long texts are one character over their limits,
  // and the 301 character name is cut to 80 and an ellipsis in its own message.
  for (const auto& c : std::vector<Case>{
           {R"("just a name")", "Record 1: a record must be an object"},
           {R"({"category": "camera"})", "Record 1: a name is required"},
           {R"({"name": " ?! "})", "Record 1: a name is required"},
           {R"({"name": "Light", "power_watts": -5})",
            "Record 1 (Light): power_watts must be a number from 0 to 1000000"},
           {R"({"name": "Light", "power_watts": "12 W"})", "Record 1 (Light): power_watts must be a number"},
           {R"({"name": "Light", "weight_kg": true})", "Record 1 (Light): weight_kg must be a number"},
           {R"({"name": "Light", "notes": 7})", "Record 1 (Light): notes must be a text"},
           {R"({"name": "Light", "brand": ")" + std::string(121, 'b') + R"("})",
            "Record 1 (Light): brand is longer than 120 characters"},
           {R"({"name": "Light", "aliases": [1]})", "Record 1 (Light): aliases must hold texts"},
           {R"({"name": ")" + std::string(301, 'n') + R"("})",
            "Record 1 (" + std::string(80, 'n') + "\xE2\x80\xA6): the name is longer than 300 characters"},
       }) {
    const auto check = check_seed_records(json::array({json::parse(c.record)}));
    EXPECT_TRUE(check.records.empty()) << c.record;
    EXPECT_EQ(check.errors, std::vector<std::string>{c.error}) << c.record;
  }
}

TEST(GearSeedRecords, ManyRefusalsAreCountedAfterTheFirstFifty) {
  // All 60 empty objects lack a name. The first 50 are reported one by one and the last line
  // counts the other 10, so the list ends up one longer than the limit.
  const auto check = check_seed_records(json(std::vector<json>(60, json::object())));
  ASSERT_EQ(check.errors.size(), kMaxSeedErrors + 1);
  EXPECT_EQ(check.errors.back(), "… and 10 more refused records");
}

TEST(GearSeedRecords, SeedCategoriesBecomeDepartments) {
  // Case is ignored, and a category nobody knows, such as "spaceship", falls to "other" instead of
  // being refused.
  for (const auto& [seed, department] :
       std::vector<std::pair<std::string, std::string>>{{"lens", "camera"},
                                                        {"Action Camera", "camera"},
                                                        {"light", "lighting"},
                                                        {"power", "lighting"},
                                                        {"support", "camera"},
                                                        {"grip", "grip"},
                                                        {"audio", "sound"},
                                                        {"accessory", "other"},
                                                        {"spaceship", "other"}}) {
    EXPECT_EQ(catalog_category(seed), department) << seed;
  }
}

TEST(GearEmbedding, SimilarNamesScoreHighAndUnrelatedOnesLow) {
  const auto score = [](std::string_view a, std::string_view b) {
    return cosine_similarity(lexical_embedding(a), lexical_embedding(b));
  };
  // Both spellings reduce to the same words, so the vectors agree and only rounding keeps the
  // score from being exactly 1.
  EXPECT_NEAR(score("ARRI Alexa Mini LF", "arri alexa-mini/lf"), 1.0, 1e-6);
  EXPECT_GE(score("Alexa Mini LF camera", "ARRI Alexa Mini LF"), 0.6);
  EXPECT_GE(score("Skypanel S60C", "ARRI SkyPanel S60-C"), 0.6);
  EXPECT_LT(score("Sennheiser MKH 416", "ARRI SkyPanel S60-C"), 0.3);
  EXPECT_LT(score("Matthews C-Stand", "Sony FX6"), 0.3);
  // A text without letters or digits has no vector. Its similarity to anything must be 0, not the
  // result of a division by a zero length.
  EXPECT_TRUE(lexical_embedding("?!").empty());
  EXPECT_EQ(score("?!", "Sony FX6"), 0.0);
}

TEST(GearEmbedding, NearestEntriesTakeEachEntrysBestNameBestFirst) {
  // The entry s60 is listed under two names, as an alias would be, and the query is close to both.
  const std::vector<NamedEntry> names{{"lf", "ARRI Alexa Mini LF"},
                                      {"s60", "ARRI SkyPanel S60-C"},
                                      {"s60", "Skypanel S60"},
                                      {"416", "Sennheiser MKH 416"}};
  const auto matches = nearest_entries("skypanel s60 c", names);
  ASSERT_FALSE(matches.empty());
  EXPECT_EQ(matches[0].catalog_id, "s60");
  EXPECT_GE(matches[0].score, 0.8);
  // An unrelated entry must be missing altogether, not merely ranked last, so weak scores have to
  // be cut off.
  for (const auto& match : matches) EXPECT_NE(match.catalog_id, "416");
  EXPECT_TRUE(nearest_entries("", names).empty());
}

}  // namespace
}  // namespace reelmark::backend::functions::gear
