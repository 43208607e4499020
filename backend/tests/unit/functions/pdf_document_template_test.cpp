// The rich document page: printed as the page laid it out, with the math stylesheet in its head
// and a running header of the project and title, and a clear refusal without a page.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/document_template.hpp"
#include "template_fonts.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;

TEST(DocumentTemplate, AddsTheMathStylesheetAndARunningHeader) {
  const nlohmann::json data = {
      {"documentTitle", "Notes <1>"},
      {"project", {{"name", "Harbour"}}},
      {"exportedBy", "Olive"},
      {"exportDate", "17/12/2026"},
      {"html", "<!doctype html><html><head><title>x</title></head><body><p>Hi</p></body></html>"}};
  const auto document = rich_document({data, Paper{8.5, 11}, false, "letter", no_fonts, ".katex{font:x}"});
  ASSERT_TRUE(document.has_value()) << document.error();
  EXPECT_EQ(
      document->html,
      "<!doctype "
      "html><html><head><title>x</title><style>.katex{font:x}</style></head><body><p>Hi</p></body></html>");
  EXPECT_NE(document->setup.header_html.find("Harbour · Notes &lt;1&gt;"), std::string::npos);
  EXPECT_NE(document->setup.header_html.find("Olive · 17/12/2026"), std::string::npos);
  EXPECT_EQ(document->title, "Notes <1>");
}

TEST(DocumentTemplate, RefusesDataWithoutAPage) {
  for (const auto& data :
       {nlohmann::json::object(), nlohmann::json{{"html", ""}}, nlohmann::json{{"html", 3}}}) {
    const auto document = rich_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
    ASSERT_FALSE(document.has_value());
    EXPECT_EQ(document.error(), "html must be the document's page");
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
