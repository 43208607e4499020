// The people document: cast and crew in groups of their own, the answers per shoot day as columns,
// only the kinds asked for, no pay or deal fields, and a clear refusal of an unknown kind.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/people_template.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;

bool shows(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An answer is tied to a person by entity_id and to a day by shoot_day_id. Mara answers only for
// d1 and Kim only for d2, so the other two pairs have no answer. The pay rate and deal memo are
// there to prove that they are not printed; they need values that occur nowhere else in the
// document.
nlohmann::json people(const std::string& include) {
  return {{"project", {{"name", "Rain & Day"}}},
          {"include", include},
          {"exportDate", "2026-12-18"},
          {"includeAvailability", true},
          {"cast",
           {{{"id", "c1"},
             {"character_name", "Mara"},
             {"actor_name", "Ines <Holt>"},
             {"email", "ines@example.test"},
             {"shoot_day_count", 2},
             {"pay_rate", 9900},
             {"deal_memo", "secret terms"}}}},
          {"crew",
           {{{"id", "w1"},
             {"name", "Kim Park"},
             {"role", "Gaffer"},
             {"status", "confirmed"},
             {"phone", "+61 400"}}}},
          {"shootDays", {{{"id", "d1"}, {"dayNumber", 1}}, {{"id", "d2"}, {"dayNumber", 2}}}},
          {"availability",
           {{{"entity_id", "c1"}, {"shoot_day_id", "d1"}, {"status", "available"}},
            {{"entity_id", "w1"}, {"shoot_day_id", "d2"}, {"status", "unavailable"}}}}};
}

TEST(PeopleTemplate, ListsCastAndCrewWithTheirDays) {
  const auto document = people_document({people("both"), Paper{8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(document->title, "Rain & Day");
  const auto& html = document->html;
  // One cast member and one crew member make the 2 people of the subtitle. The day columns are
  // headed from dayNumber, giving D1 and D2, and the answers available and unavailable print as
  // Yes and No.
  for (const std::string part :
       {"Cast &amp; crew · 2 people", "Ines &lt;Holt&gt;", "Mara", "ines@example.test", "Kim Park", "Gaffer",
        "confirmed", "D1", "D2", "Yes", "No"}) {
    EXPECT_TRUE(shows(html, part)) << part;
  }
  // The cast group comes before the crew group.
  EXPECT_LT(html.find("Ines"), html.find("Kim Park"));
  EXPECT_FALSE(shows(html, "9900"));
  EXPECT_FALSE(shows(html, "secret terms"));
}

TEST(PeopleTemplate, KeepsOnlyTheKindAskedForAndNoDaysWithoutAvailability) {
  // The cast stays in the data, so its absence from the page comes from the kind asked for.
  auto data = people("crew");
  // The shoot days and the answers are still sent; the flag alone must remove the day columns.
  data["includeAvailability"] = false;
  const auto document = people_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_FALSE(shows(document->html, "Ines"));
  EXPECT_TRUE(shows(document->html, "Kim Park"));
  EXPECT_FALSE(shows(document->html, "D1"));
}

TEST(PeopleTemplate, RefusesAnUnknownKind) {
  // The data is otherwise complete, so the unknown kind is the only reason to refuse it.
  EXPECT_FALSE(people_document({people("extras"), Paper{8.5, 11}, false, "letter", no_fonts}).has_value());
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
