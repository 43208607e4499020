// The call sheet laid out from its data: the header with the day, call, place and weather; the
// schedule timed as sent, its shots under each scene in the sheet's order or left out for a
// simple schedule; the talent and crew; a schedule-only export printing the schedule alone; and
// clear refusals of data of the wrong shape.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/callsheet_sections_template.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;

// The search runs over the raw markup, so an expected part has to be written as it is escaped
// there, such as "Day &lt;one&gt;".
bool sheet_shows(const std::string& html, const std::string& part) {
  return html.find(part) != std::string::npos;
}

// Each call builds a fresh value, so a test can change or empty one field without touching the
// others. Details here carry the expectations: sceneShotOrder is keyed by the schedule entry's id
// i1, not by the scene id s1, and names only shot b, leaving a to be placed by the template. Entry
// i1 has a durationMinutes of 30 but an _effectiveDuration of 75, the sum of its shots' 45 and 30
// minutes, so the printed time shows which of the two is used.
nlohmann::json day_sheet() {
  return {
      {"project", {{"name", "Low Tide"}}},
      {"callsheet",
       {{"title", "Day <one>"},
        {"generalCallTime", "06:30"},
        {"locationName", "Harbour"},
        {"address", "1 Pier Rd"},
        {"shootDayDate", "2031-06-10"}}},
      {"meta",
       {{"dayNumber", 1},
        {"totalDays", 3},
        {"announcements", "Tide tables at the gate"},
        {"walkieChannels", {{{"id", "w1"}, {"channel", "4"}, {"department", "Grip"}}}},
        {"sceneShotOrder", {{"i1", {"b"}}}},
        {"scheduleDisplayFields", {"shot_number", "description"}},
        {"showShotsInSchedule", true}}},
      {"schedule",
       {{{"id", "i1"},
         {"type", "scene"},
         {"sceneId", "s1"},
         {"label", "GALLEY"},
         {"durationMinutes", 30},
         {"sceneNumberDisplay", "4A"},
         {"_startTime", "6:30 am"},
         {"_effectiveDuration", 75}},
        {{"id", "i2"},
         {"type", "lunch"},
         {"label", "Lunch"},
         {"durationMinutes", 30},
         {"_startTime", "7:45 am"}}}},
      {"shotsByScene",
       {{"s1",
         {{{"id", "a"}, {"shotNumber", "1A"}, {"description", "Kettle boils"}, {"durationMinutes", 45}},
          {{"id", "b"}, {"shotNumber", "1B"}, {"description", "Door slams"}, {"durationMinutes", 30}}}}}},
      {"sceneMap",
       {{"s1", {{"name", "GALLEY"}, {"setting", "INT"}, {"timeOfDay", "Day"}, {"location", "Boat"}}}}},
      {"weather", {{"temperature_max", 21.4}, {"temperature_min", 12}, {"sunrise", "2031-06-10T06:10"}}},
      {"talent",
       {{{"characterName", "Mara"}, {"actorName", "Ada Stone"}, {"callTime", "07:00"}, {"status", "W"}}}},
      {"crew", {{{"name", "Ben Grey"}, {"role", "Gaffer"}, {"callTime", ""}, {"phone", "555-0101"}}}},
      {"exportedBy", "Olive"},
      {"exportDate", "2031-06-01"},
  };
}

// Used by the tests that only look at the markup. A refusal is recorded with EXPECT, because
// ASSERT cannot be used in a function that returns a value. The empty string returned then lets
// the caller go on without reading a value that is not there.
std::string sheet_html(const nlohmann::json& data) {
  const auto document = callsheet_sections_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
  EXPECT_TRUE(document.has_value()) << (document ? "" : document.error());
  return document ? document->html : std::string();
}

TEST(CallsheetSectionsTemplate, PrintsTheWholeSheetFromItsData) {
  const auto document = callsheet_sections_document({day_sheet(), Paper{11, 8.5}, true, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  // The title stays plain text, while the same words are escaped inside the markup checked below.
  EXPECT_EQ(document->title, "Day <one>");
  EXPECT_TRUE(document->setup.landscape);
  EXPECT_TRUE(sheet_shows(document->setup.footer_html, "Olive · 2031-06-01"));
  const auto& html = document->html;
  // Several parts are worked out from the data: 21.4 prints as 21°C, the sunrise keeps only its
  // clock time, and the scene's 75 minutes print as 1h 15m. The total adds lunch, 75 + 30 = 105
  // minutes, hence 1h 45m; with the scene's durationMinutes of 30 it would be 1h.
  for (const std::string part :
       {"Day &lt;one&gt;", "Day 1 of 3 · 2031-06-10 · General Call 06:30", "Harbour · 1 Pier Rd",
        "High 21°C · Low 12°C · Sunrise 06:10", "Tide tables at the gate", "INT. GALLEY", "4A", "1h 15m",
        "Lunch", "Door slams", "Kettle boils", "TOTAL", "1h 45m", "Mara", "Ada Stone", "Ben Grey", "Gaffer",
        "555-0101", "Ch 4: Grip"}) {
    EXPECT_TRUE(sheet_shows(html, part)) << part;
  }
  // The hand-set order puts 1B first; the scene's other shots follow.
  EXPECT_LT(html.find("Door slams"), html.find("Kettle boils"));
  // Shots belong to their scene's entry, so both come before the next entry in the schedule. The
  // loop above has already found both texts, so neither position is npos and the comparison is a
  // real one.
  EXPECT_LT(html.find("Kettle boils"), html.find("Lunch"));
  EXPECT_LT(html.find("Schedule"), html.find("Talent"));
  EXPECT_LT(html.find("Talent"), html.find("Crew"));
}

TEST(CallsheetSectionsTemplate, AScheduleOnlyExportPrintsTheScheduleAtItsLevel) {
  struct Case {
    const char* level;
    bool lists_shots;
  };
  // The fixture keeps showShotsInSchedule true for both levels, so the simple level has to win
  // over that setting for the shots to disappear.
  for (const auto& c : {Case{"simple", false}, Case{"detailed", true}}) {
    auto data = day_sheet();
    data["schedulePdfDetailLevel"] = c.level;
    data["crew"] = nlohmann::json::array();
    data["talent"] = nlohmann::json::array();
    const auto html = sheet_html(data);
    EXPECT_TRUE(sheet_shows(html, "INT. GALLEY")) << c.level;
    EXPECT_TRUE(sheet_shows(html, "TOTAL")) << c.level;
    // Comparing two booleans checks both directions in one line: the shot must be absent at the
    // simple level and present at the detailed one.
    EXPECT_EQ(sheet_shows(html, "Kettle boils"), c.lists_shots) << c.level;
    // The announcements and the walkie channels are still in the data, unlike the crew and talent
    // emptied above, so the template itself has to leave them out.
    EXPECT_FALSE(sheet_shows(html, "Tide tables")) << c.level;
    EXPECT_FALSE(sheet_shows(html, "Walkie Channels")) << c.level;
  }
}

TEST(CallsheetSectionsTemplate, ListsOnlyTheSectionsSent) {
  auto data = day_sheet();
  data["schedule"] = nlohmann::json::array();
  data["talent"] = nlohmann::json::array();
  const auto html = sheet_html(data);
  // The crew is left in place and must still print, which shows that the missing headings below do
  // not come from an empty page.
  EXPECT_TRUE(sheet_shows(html, "Ben Grey"));
  // An empty list drops the heading as well as the rows. Searching for the whole h2 element ties
  // the check to the section heading rather than to the bare word.
  EXPECT_FALSE(sheet_shows(html, "<h2>Schedule</h2>"));
  EXPECT_FALSE(sheet_shows(html, "<h2>Talent</h2>"));
}

TEST(CallsheetSectionsTemplate, ScenesOnlyLeavesTheShotsOut) {
  auto data = day_sheet();
  // showShotsInSchedule stays true, so this flag has to override it; the scene's own line must
  // remain.
  data["meta"]["scheduleShareAsScenesOnly"] = true;
  const auto html = sheet_html(data);
  EXPECT_TRUE(sheet_shows(html, "INT. GALLEY"));
  EXPECT_FALSE(sheet_shows(html, "Kettle boils"));
}

TEST(CallsheetSectionsTemplate, RefusesDataOfTheWrongShape) {
  struct Case {
    nlohmann::json data;
    std::string error;
  };
  auto crew_text = day_sheet();
  crew_text["crew"] = "everyone";
  // A missing callsheet and one that is text instead of an object give the same message. The third
  // case keeps a valid callsheet, so that the crew list is the only thing wrong and the error has
  // to name it.
  for (const auto& c : {Case{nlohmann::json::object(), "callsheet must be the call sheet's fields"},
                        Case{{{"callsheet", "Day 1"}}, "callsheet must be the call sheet's fields"},
                        Case{crew_text, "crew must be a list"}}) {
    const auto document = callsheet_sections_document({c.data, Paper{8.5, 11}, false, "letter", no_fonts});
    // ASSERT stops the test here on an accepted document, because reading error() from a result
    // that holds a value is undefined.
    ASSERT_FALSE(document.has_value()) << c.data.dump();
    EXPECT_EQ(document.error(), c.error);
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
