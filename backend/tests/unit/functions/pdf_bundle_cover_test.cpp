// The cover of a combined export: its contents rows, escaped text, refused data, and a long
// contents list that the real headless browser prints onto a second page.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/page_count.hpp"
#include "functions/pdf/renderer.hpp"
#include "functions/pdf/templates/bundle_cover.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// The numbers follow a cover of one page and parts of three pages each. Two entries therefore
// start on pages 2 and 5, and the total is 7. The angle brackets in the labels are there to be
// escaped.
nlohmann::json cover_data(int entries) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < entries; ++i) {
    list.push_back({{"label", "Part <" + std::to_string(i + 1) + ">"},
                    {"descriptor", "Storyboard cards, 3 shots"},
                    {"startPage", 2 + i * 3}});
  }
  return {{"project", {{"name", "Night & Ferry"}}},
          {"exportedBy", "Ann Lee"},
          {"exportDate", "17/12/2026"},
          {"bundle",
           {{"sizeLabel", "A4"},
            {"orientationLabel", "portrait"},
            {"docCount", entries},
            {"totalPages", 1 + entries * 3},
            {"entries", list}}}};
}

using template_test::no_fonts;

TEST(BundleCover, ListsEachPartWithItsStartPageAndEscapesText) {
  const auto data = cover_data(2);
  const auto document = bundle_cover_document({data, {8.27, 11.69}, false, "a4", no_fonts});
  ASSERT_TRUE(document);
  const auto& html = document->html;
  EXPECT_NE(html.find("<h1>Night &amp; Ferry</h1>"), std::string::npos);
  // The text searched for runs on to the "<" after the number, so a page such as 20 could not pass
  // for 2.
  EXPECT_NE(
      html.find(
          "Part &lt;1&gt;<span class=\"desc\">Storyboard cards, 3 shots</span></td><td class=\"page\">2<"),
      std::string::npos);
  EXPECT_NE(html.find("<td class=\"page\">5<"), std::string::npos);
  EXPECT_NE(html.find("Ann Lee · 17/12/2026<br>A4, portrait · 7 pages"), std::string::npos);
  EXPECT_EQ(document->title, "Night & Ferry");
}

TEST(BundleCover, RefusesEntriesThatAreNoList) {
  auto data = cover_data(1);
  data["bundle"]["entries"] = "three";
  EXPECT_FALSE(bundle_cover_document({data, {8.5, 11}, false, "letter", no_fonts}));
  // Now the bundle itself is a number. Looking up a key in it would make nlohmann throw, so the
  // template has to check its type first and return an error.
  data["bundle"] = 3;
  EXPECT_FALSE(bundle_cover_document({data, {8.5, 11}, false, "letter", no_fonts}));
}

TEST(BundleCover, ALongContentsListRunsOntoASecondPage) {
  // Thirty rows are more than one letter page can hold at the template's sizes.
  const auto data = cover_data(30);
  const auto document = bundle_cover_document({data, {8.5, 11}, false, "letter", no_fonts});
  ASSERT_TRUE(document);
  // This starts the browser, so unlike the tests above it depends on one being installed.
  Renderer renderer(RendererSettings{});
  const auto pdf = renderer.render(document->html, document->setup);
  ASSERT_TRUE(pdf) << pdf.error().message;
  // A lower bound, because the exact number of pages shifts with the fonts and line heights of the
  // machine.
  EXPECT_GE(page_count(*pdf), 2);
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
