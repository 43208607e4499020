// The schedule document: one group per day with its call and wrap, strips and blocks in the order
// sent, a detailed export's shots under their strip, and a clear refusal of data without days.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/schedule_template.hpp"
#include "template_fonts.hpp"
#include "template_text.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;
using template_test::shows;

// Day one holds a block followed by a strip with one shot; day two has an empty entry list and the
// same call and wrap time, so a day with nothing planned must still get its title. The name's "&"
// and the heading's "<north>" are there to show where text is escaped.
nlohmann::json schedule() {
  return {
      {"project", {{"name", "Night & Ferry"}}},
      {"detailLevel", "detailed"},
      {"exportDate", "17/12/2026"},
      {"days",
       {{{"dayNumber", 1},
         {"date", "2031-03-04"},
         {"label", "Harbour"},
         {"callTime", "6:30 am"},
         {"wrapTime", "8:00 am"},
         {"entries",
          {{{"kind", "event"}, {"label", "Lunch"}, {"timeLabel", "6:30 AM - 7 AM"}, {"durationMinutes", 30}},
           {{"kind", "strip"},
            {"startTime", "7:00 am"},
            {"endTime", "8:30 am"},
            {"durationMinutes", 90},
            {"sceneNumberDisplay", "2"},
            {"heading", "Pier <north>"},
            {"setting", "EXT"},
            {"timeOfDay", "Night"},
            {"pageEighths", 11},
            {"shotCount", 1},
            {"shots",
             {{{"shotNumber", "2A"},
               {"type", "Wide"},
               {"description", "Ferry docks"},
               {"durationMinutes", 90}}}}}}}},
        {{"dayNumber", 2},
         {"date", "2031-03-05"},
         {"label", "Day 2"},
         {"callTime", "7:00 am"},
         {"wrapTime", "7:00 am"},
         {"entries", nlohmann::json::array()}}}}};
}

// The fixture's raw values must come out formatted: 11 page eighths are one whole page and three
// eighths, "1 3/8", and 90 minutes are "1h 30m". The date 2031-03-04 turns into day, month, year.
// Day two's label "Day 2" only repeats its number, so its title goes straight from the date to the
// call.
TEST(ScheduleTemplate, GroupsEachDaysTimelineUnderItsCallAndWrap) {
  const auto document = schedule_document({schedule(), Paper{11, 8.5}, true, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  // The title is plain text and keeps its bare "&", while the same kind of character inside the
  // html is expected as an entity.
  EXPECT_EQ(document->title, "Night & Ferry");
  const auto& html = document->html;
  for (const std::string part :
       {"Day 1 · 04/03/2031 · Harbour · Call 6:30 am · Wrap 8:00 am", "Shooting schedule · 2 days",
        "6:30 AM - 7 AM", "EXT. Pier &lt;north&gt;", "1 3/8", "1h 30m", "Wide · Ferry docks",
        "Day 2 · 05/03/2031 · Call 7:00 am · Wrap 7:00 am"}) {
    EXPECT_TRUE(shows(html, part)) << part;
  }
  // Positions in the html stand for print order. A missing "Lunch" would give npos, the largest
  // value, and fail here; the other two texts were already required by the loop above.
  EXPECT_LT(html.find("Lunch"), html.find("Pier"));
  EXPECT_LT(html.find("Pier"), html.find("Ferry docks"));
}

// A label that opens with the day's own number loses that part and the separator after it,
// whatever its case, because the title already starts with "Day 7". The number must match as a
// whole word: "Day 70 Pier" and "Daylight" stay complete. A label that is nothing but "Day 7"
// leaves no empty slot between two dots, and a date that cannot be read is printed as sent.
TEST(ScheduleTemplate, NamesEachDayOnceWithItsDateAsTheAppShowsIt) {
  struct Case {
    const char* date;
    const char* label;
    std::string_view title;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"2031-06-10", "Day 7 — Pier", "Day 7 · 10/06/2031 · Pier · Call 07:00"},
           {"2031-06-10", "day 7: Pier", "Day 7 · 10/06/2031 · Pier · Call 07:00"},
           {"2031-06-10", "Day 7 · Pier", "Day 7 · 10/06/2031 · Pier · Call 07:00"},
           {"2031-06-10", "Day 7", "Day 7 · 10/06/2031 · Call 07:00"},
           {"2031-06-10", "Day 70 Pier", "Day 7 · 10/06/2031 · Day 70 Pier · Call 07:00"},
           {"2031-06-10", "Daylight", "Day 7 · 10/06/2031 · Daylight · Call 07:00"},
           {"next week", "Pier", "Day 7 · next week · Pier · Call 07:00"}}) {
    // No wrapTime is sent, so the expected titles end at the call and the template must cope with
    // the missing key.
    const nlohmann::json data = {{"days",
                                  {{{"dayNumber", 7},
                                    {"date", c.date},
                                    {"label", c.label},
                                    {"callTime", "07:00"},
                                    {"entries", nlohmann::json::array()}}}}};
    const auto document = schedule_document({data, Paper{11, 8.5}, true, "letter", no_fonts});
    ASSERT_TRUE(document.has_value()) << document.error();
    EXPECT_TRUE(shows(document->html, c.title)) << c.label << " / " << c.date;
  }
}

// The setting may arrive with its full stop, without it, or with a blank after it, and each form
// must give a single stop and a single blank before the heading. An inner stop as in "INT./EXT"
// does not count as the closing one, so that value still gains a stop. An empty setting adds
// neither stop nor blank.
TEST(ScheduleTemplate, JoinsSettingAndHeadingWithOneFullStop) {
  struct Case {
    const char* setting;
    std::string_view heading;
  };
  for (const auto& c : std::initializer_list<Case>{{"EXT", "EXT. HOUSE"},
                                                   {"EXT.", "EXT. HOUSE"},
                                                   {"INT./EXT.", "INT./EXT. HOUSE"},
                                                   {"INT./EXT", "INT./EXT. HOUSE"},
                                                   {"EXT. ", "EXT. HOUSE"},
                                                   {"", "HOUSE"}}) {
    // The day has no date, label or times and the strip no duration, so this also needs the
    // template to accept their absence.
    const nlohmann::json data = {{"days",
                                  {{{"dayNumber", 1},
                                    {"entries",
                                     {{{"kind", "strip"},
                                       {"sceneNumberDisplay", "4"},
                                       {"heading", "HOUSE"},
                                       {"setting", c.setting}}}}}}}};
    const auto document = schedule_document({data, Paper{11, 8.5}, true, "letter", no_fonts});
    ASSERT_TRUE(document.has_value()) << document.error();
    const auto& html = document->html;
    // The surrounding ">" and "<" make the heading the whole text of its element. Without them
    // "HOUSE" would also be found in "EXT. HOUSE", and a stray leading stop would go unnoticed.
    EXPECT_TRUE(shows(html, std::string(">") + std::string(c.heading) + "<")) << c.setting;
    // The search covers the whole document, so two full stops in a row anywhere in the html,
    // styles included, would fail this test.
    EXPECT_EQ(html.find(".."), std::string::npos) << c.setting;
  }
}

// One input lacks the key and the other has a string where the list belongs; both must come back
// as an error value and not as an empty schedule.
TEST(ScheduleTemplate, RefusesDataWithoutDays) {
  for (const auto& data : {nlohmann::json::object(), nlohmann::json{{"days", "none"}}}) {
    EXPECT_FALSE(schedule_document({data, Paper{11, 8.5}, true, "letter", no_fonts}).has_value())
        << data.dump();
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
