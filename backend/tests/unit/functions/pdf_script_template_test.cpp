// The screenplay document: the options of the request reach the printed pages.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/script_template.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;

// Uses EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
// function that returns a string. A failed build is recorded here and gives an empty string, so
// searches for expected text then fail as well.
std::string script_html(const nlohmann::json& pdf_options) {
  const nlohmann::json data = {{"project", {{"name", "Night Shift"}}},
                               {"lines", {{{"type", "scene-heading"}, {"content", "INT. HALL - NIGHT"}}}},
                               {"pdfOptions", pdf_options}};
  const auto document = script_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
  EXPECT_TRUE(document.has_value());
  return document ? document->html : std::string{};
}

bool prints(const std::string& html, const std::string& part) { return html.find(part) != std::string::npos; }

// The two other Courier names map to a replacement family, with Courier Prime next in the list. An
// unknown name such as "Comic Sans" gets Courier Prime alone, not the requested name.
TEST(ScriptTemplate, PrintsInTheCourierAskedForAndFallsBackToCourierPrime) {
  struct Case {
    const char* font;
    const char* family;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"Courier", "font-family: 'Nimbus Mono PS', 'Courier Prime', monospace;"},
           {"Courier New", "font-family: 'Liberation Mono', 'Courier Prime', monospace;"},
           {"Courier Prime", "font-family: 'Courier Prime', monospace;"},
           {"Comic Sans", "font-family: 'Courier Prime', monospace;"}}) {
    EXPECT_TRUE(prints(script_html({{"font", c.font}}), c.family)) << c.font;
  }
}

TEST(ScriptTemplate, SceneNumbersAndWatermarkFollowTheOptions) {
  // No sceneNumbers option is sent, so finding the number 1 shows that numbering is on by default.
  // The watermark's angle brackets must arrive escaped.
  const std::string numbered = script_html({{"watermark", "DRAFT <2>"}});
  EXPECT_TRUE(prints(numbered, ">1</div>"));
  EXPECT_TRUE(prints(numbered, "<div class=\"wm\">DRAFT &lt;2&gt;</div>"));
  const std::string bare = script_html({{"sceneNumbers", false}});
  EXPECT_FALSE(prints(bare, ">1</div>"));
  // Searching for the attribute and not just "wm" means that a style rule for that class does not
  // count as a printed watermark.
  EXPECT_FALSE(prints(bare, "class=\"wm\""));
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
