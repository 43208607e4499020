// The gear document: items grouped by department (built-ins in their order, other departments
// after, "Other" last), by owner (unassigned last) or flat, priorities by their labels, and a clear
// refusal of an unknown grouping.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/gear_template.hpp"
#include "template_fonts.hpp"
#include "template_text.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;
using template_test::shows;

// The items are listed in an order that neither grouping keeps: another department first, then one
// with no department, then two built-ins. The quantities 2 + 10 + 1 + 2 make the 15 units in the
// subtitle, and the first two items have no owner.
nlohmann::json gear(const std::string& group_by) {
  return {{"project", {{"name", "Rain & Day"}}},
          {"gearGroupBy", group_by},
          {"exportDate", "2026-12-18"},
          {"exportedBy", "Ann"},
          {"gear",
           {{{"category", "stunts"}, {"name", "Crash Mat"}, {"quantity", 2}, {"urgency", "low"}},
            {{"category", ""}, {"name", "Gaffer Tape"}, {"quantity", 10}, {"urgency", "medium"}},
            {{"category", "camera"},
             {"name", "ARRI Alexa Mini LF"},
             {"quantity", 1},
             {"urgency", "critical"},
             {"ownership", "North <Rentals>"},
             {"ownerAddress", "1 Dock St"},
             {"pickupDate", "2026-05-01"}},
            {{"category", "lighting"},
             {"name", "SkyPanel S60"},
             {"quantity", 2},
             {"urgency", "urgent"},
             {"ownership", "Sun Lights"}}}}};
}

// A refusal is recorded and an empty document returned, so callers can read the fields either way.
Document made(const nlohmann::json& data) {
  auto document = gear_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
  EXPECT_TRUE(document.has_value()) << (document.has_value() ? "" : document.error());
  return document.value_or(Document{});
}

TEST(GearTemplate, GroupsByDepartmentInTheListOrder) {
  const auto document = made(gear("department"));
  EXPECT_EQ(document.title, "Rain & Day");
  const auto& html = document.html;
  // The labels differ from the stored values: medium prints as Standard, and stunts, which is not
  // a built-in, gets a capital.
  for (const std::string part : {"Gear list · 4 items · 15 units", "North &lt;Rentals&gt; · 1 Dock St",
                                 "2026-05-01", "Critical", "Standard", "Urgent", "Stunts"}) {
    EXPECT_TRUE(shows(html, part)) << part;
  }
  // Camera and lighting come first although they were sent last; stunts follows, and the tape with
  // its blank category closes the list under Other.
  EXPECT_LT(html.find("ARRI Alexa Mini LF"), html.find("SkyPanel S60"));
  EXPECT_LT(html.find("SkyPanel S60"), html.find("Crash Mat"));
  EXPECT_LT(html.find("Crash Mat"), html.find("Gaffer Tape"));
}

TEST(GearTemplate, GroupsByOwnerWithUnassignedLast) {
  // Binding a reference to a member of the returned temporary keeps the whole document alive until
  // the end of the test.
  const auto& html = made(gear("ownership")).html;
  EXPECT_LT(html.find("North &lt;Rentals&gt;"), html.find("Sun Lights"));
  EXPECT_LT(html.find("Sun Lights"), html.find("Unassigned"));
  // The mat is the first item sent, yet it prints after both owners' groups because it has no
  // owner.
  EXPECT_LT(html.find("Unassigned"), html.find("Crash Mat"));
}

TEST(GearTemplate, FlatKeepsTheGivenOrderAndNamesAnUntitledProject) {
  auto data = gear("flat");
  data.erase("project");
  const auto document = made(data);
  EXPECT_EQ(document.title, "Untitled Project");
  // Grouped by department, the mat would come after the camera, so this order shows that nothing
  // was sorted. No owner group is headed either, hence no Unassigned.
  EXPECT_LT(document.html.find("Crash Mat"), document.html.find("ARRI Alexa Mini LF"));
  EXPECT_FALSE(shows(document.html, "Unassigned"));
}

TEST(GearTemplate, RefusesAnUnknownGrouping) {
  // An unknown value is refused and does not fall back to one of the known groupings.
  EXPECT_FALSE(gear_document({gear("colour"), Paper{8.5, 11}, false, "letter", no_fonts}).has_value());
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
