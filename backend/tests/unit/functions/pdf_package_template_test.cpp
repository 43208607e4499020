// The gear packages document: a group per package with its owner, each item's department,
// quantity and figures, counts in the subtitle, and a clear refusal of data without packages.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/package_template.hpp"
#include "template_fonts.hpp"
#include "template_text.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;
using template_test::shows;

// totalItems counts the lines and not the units: three items are listed, while their quantities
// add up to 1 + 2 + 4 = 7. The second package has no owner and its item no figures, and the drone
// rig's weight is null, so both ways of lacking a value are covered.
nlohmann::json packages() {
  return {{"exportDate", "2026-12-19"},
          {"exportedBy", "Ann Lee"},
          {"totalItems", 3},
          {"packages",
           {{{"name", "A-cam <kit>"},
             {"ownershipName", "North Rentals"},
             {"ownerAddress", "1 Dock Rd"},
             {"items",
              {{{"name", "Alexa Mini LF"},
                {"category", "camera"},
                {"quantity", 1},
                {"weightKg", 2.6},
                {"powerWatts", 85}},
               {{"name", "Drone rig"}, {"category", "drone-team"}, {"quantity", 2}, {"weightKg", nullptr}}}}},
            {{"name", "Lights"},
             {"items", {{{"name", "SkyPanel S60"}, {"category", "lighting"}, {"quantity", 4}}}}}}}};
}

TEST(PackageTemplate, GroupsItemsByPackageWithOwnerAndFigures) {
  const auto document = package_document({packages(), Paper{8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(document->title, "Equipment Packages");
  const auto& html = document->html;
  // The group heading joins the package name, owner and address into one line, with the name
  // escaped. Figures get their units, 2.6 as 2.6 kg and 85 as 85 W, and categories print as
  // department labels, so drone-team becomes Drone-team.
  for (const std::string part :
       {"2 packages · 3 items", "A-cam &lt;kit&gt; — North Rentals · 1 Dock Rd", "Alexa Mini LF", "Camera",
        "2.6 kg", "85 W", "Drone-team", "Lights", "Lighting", "SkyPanel S60", "Ann Lee"}) {
    EXPECT_TRUE(shows(html, part)) << part;
  }
  // Items stay with their package, and the packages keep the order they were sent in.
  EXPECT_LT(html.find("Alexa Mini LF"), html.find("SkyPanel S60"));
  EXPECT_FALSE(shows(html, "0.0 kg")) << "a missing weight stays empty";
}

TEST(PackageTemplate, RefusesDataWithoutAPackageList) {
  // The three cases are data that is not an object at all, a packages field that is text instead
  // of a list, and an object without the field.
  for (const auto& data :
       {nlohmann::json::array(), nlohmann::json{{"packages", "A-cam"}}, nlohmann::json::object()}) {
    EXPECT_FALSE(package_document({data, Paper{8.5, 11}, false, "letter", no_fonts}).has_value())
        << data.dump();
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
