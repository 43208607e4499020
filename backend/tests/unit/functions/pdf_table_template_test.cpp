// The generic table document: its cells, its brand, and a long table printed by the real
// headless browser and read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "functions/pdf/page_count.hpp"
#include "functions/pdf/renderer.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Gives the PDF's text as pdftotext prints it. If the pipe cannot be opened the loop is skipped
// and the text stays empty, which makes the caller's searches fail.
std::string pdf_text(const std::string& pdf) {
  // The process id keeps test processes that run at the same time from writing over each other's
  // file.
  const auto file =
      std::filesystem::temp_directory_path() / ("reelmark-table-" + std::to_string(::getpid()) + ".pdf");
  // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
  // and the file closed before pdftotext opens it.
  std::ofstream(file, std::ios::binary) << pdf;
  std::string text;
  // The -layout option keeps the cells of a row on one line, which the header pattern in the long
  // table test depends on; the last "-" sends the text to standard output.
  const std::string command = "pdftotext -layout '" + file.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
  std::filesystem::remove(file);
  return text;
}

// Walks the matches from the first to the end iterator, so it counts matches that do not overlap.
int occurrences(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// A null inside a list is skipped together with its separator, so the list gives "Ann, Bo" and not
// "Ann, , Bo". An object has no readable form in a cell and comes out empty, as a lone null does.
TEST(TableTemplate, WritesCellsOfEveryKindOfValue) {
  struct Case {
    nlohmann::json value;
    std::string text;
  };
  for (const auto& c : std::initializer_list<Case>{{"50mm", "50mm"},
                                                   {3, "3"},
                                                   {2.5, "2.5"},
                                                   {true, "Yes"},
                                                   {nullptr, ""},
                                                   {nlohmann::json::array({"Ann", nullptr, "Bo"}), "Ann, Bo"},
                                                   {nlohmann::json::object({{"a", 1}}), ""}}) {
    EXPECT_EQ(cell_text(c.value), c.text) << c.value.dump();
  }
}

// The same brand is tried with the flag on, off and left out. A missing flag counts as off, and
// data with no brand at all gives an empty name and not an error.
TEST(TableTemplate, AppliesTheBrandOnlyWhenCustomBrandingIsOn) {
  const nlohmann::json brand = {
      {"name", "Harbour Films"}, {"primary_color", "#0a7b83"}, {"logo_url", "data:image/png;base64,AA=="}};
  auto on = brand;
  on["custom_branding"] = true;
  const auto applied = table_brand({{"companyBranding", on}});
  EXPECT_EQ(applied.name, "Harbour Films");
  EXPECT_EQ(applied.primary_color, "#0a7b83");
  auto off = brand;
  off["custom_branding"] = false;
  EXPECT_EQ(table_brand({{"companyBranding", off}}).name, "");
  EXPECT_EQ(table_brand({{"companyBranding", brand}}).name, "");
  EXPECT_EQ(table_brand(nlohmann::json::object()).name, "");
}

TEST(TableTemplate, ALongTableRepeatsItsHeaderOnEveryPageAndNumbersThePages) {
  TableDocument table{
      "Gear list", "Night Ferry", "Ann Lee", "2026-12-17", {}, {}, {"Harbour Films", "#0a7b83", ""}};
  table.columns = {{"name", "Item", 3}, {"quantity", "Qty", 1, true}, {"notes", "Notes", 4}};
  // Two groups of 60 rows make 120, enough to run over several pages. Each row's note contains
  // tags, to show that cell text is escaped.
  for (const char* department : {"Camera", "Lighting"}) {
    TableGroup group{department, {}};
    for (int i = 1; i <= 60; ++i) {
      group.rows.push_back({{"name", std::string(department) + " item " + std::to_string(i)},
                            {"quantity", i},
                            {"notes", "<b>keep dry</b>"}});
    }
    table.groups.push_back(std::move(group));
  }
  const std::string fonts;
  const auto document = table_document(table, {nlohmann::json::object(), {8.5, 11}, true, "letter", fonts});
  Renderer renderer(RendererSettings{});
  auto pdf = renderer.render(document.html, document.setup);
  ASSERT_TRUE(pdf) << pdf.error().message;
  const int pages = page_count(*pdf);
  // With at least three pages, the counts below cannot be met by a header or page number that is
  // printed just once.
  ASSERT_GT(pages, 2);
  const auto text = pdf_text(*pdf);
  // The counts must equal the number of pages exactly, so a header that is missing on one page or
  // printed twice on another fails.
  EXPECT_EQ(occurrences(text, std::regex(R"(Item\s+Qty\s+Notes)")), pages);
  EXPECT_EQ(occurrences(text, std::regex("Page \\d+ of " + std::to_string(pages))), pages);
  EXPECT_NE(text.find("Harbour Films · Ann Lee · 2026-12-17"), std::string::npos);
  // The last row of the last group shows that nothing was cut off at the end. The note read back
  // with its tags visible shows that they were printed as text and not taken as markup.
  EXPECT_NE(text.find("Lighting item 60"), std::string::npos);
  EXPECT_NE(text.find("<b>keep dry</b>"), std::string::npos);
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
