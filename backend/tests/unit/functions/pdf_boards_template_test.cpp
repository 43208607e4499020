// The boards document: the project's title on top, beat cards in their print colours, pictures
// only from data: URLs, and a clear refusal of data without a board list.
#include <gtest/gtest.h>

#include <string>

#include "functions/pdf/templates/boards_template.hpp"
#include "template_fonts.hpp"
#include "template_text.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

using template_test::no_fonts;
using template_test::shows;

// Fixes the letter paper and leaves the fonts out, so the cases below differ only in their data.
std::expected<Document, std::string> render(const nlohmann::json& data) {
  return boards_document({data, Paper{8.5, 11}, false, "letter", no_fonts});
}

TEST(BoardsTemplate, PrintsTheProjectTitleAndEachBeatInItsColours) {
  // The first beat has everything it needs. The second has an empty title and two colours that are
  // not hex values, so it must print as "Untitled" in the default grey pair.
  const nlohmann::json data = {
      {"project", {{"name", "Harbour <Lights>"}}},
      {"exportDate", "2026-12-17"},
      {"exportedBy", "Olive Owner"},
      {"documents",
       {{{"title", "Story"},
         {"docType", "beatboard"},
         {"beats",
          {{{"title", "Setup"},
            {"description", "Dawn & fog"},
            {"pdfBgHex", "#e0f2fe"},
            {"pdfAccentHex", "#0284c7"}},
           {{"title", ""}, {"pdfBgHex", "red"}, {"pdfAccentHex", "javascript:1"}}}}}}}};
  const auto document = render(data);
  ASSERT_TRUE(document.has_value()) << document.error();
  // The title is kept as plain text here, while the same name is escaped inside the page's HTML.
  EXPECT_EQ(document->title, "Harbour <Lights>");
  for (const std::string part : {"<h1>Harbour &lt;Lights&gt;</h1>", "Olive Owner · 2026-12-17", "Beat Board",
                                 "background:#e0f2fe;border-color:#0284c7", "Dawn &amp; fog", "Untitled",
                                 "background:#f4f4f5;border-color:#71717a"}) {
    EXPECT_TRUE(shows(document->html, part)) << part;
  }
  // A refused colour must not turn up anywhere in the page, not even beside the default that
  // replaced it.
  EXPECT_FALSE(shows(document->html, "javascript"));
}

TEST(BoardsTemplate, ShowsPicturesOnlyFromDataAddresses) {
  struct Case {
    std::string picture;
    bool shown;
  };
  // A web address is treated like no picture at all, so printing a board never has to fetch
  // anything for it.
  for (const auto& c : std::initializer_list<Case>{
           {"data:image/png;base64,AA==", true}, {"https://elsewhere.example/x.png", false}, {"", false}}) {
    const nlohmann::json data = {
        {"project", {{"name", "P"}}},
        {"documents", {{{"title", "Plan"}, {"docType", "whiteboard"}, {"snapshotDataUrl", c.picture}}}}};
    const auto document = render(data);
    ASSERT_TRUE(document.has_value());
    // The image and the placeholder line exclude each other, so both are checked: a board shows
    // exactly one of them.
    EXPECT_EQ(shows(document->html, "<img class=\"picture\""), c.shown) << c.picture;
    EXPECT_EQ(shows(document->html, "No picture of this board."), !c.shown) << c.picture;
  }
}

TEST(BoardsTemplate, RefusesDataWithoutABoardList) {
  // A missing list and a text in its place are refused with the same message. A project without
  // boards would have to send an empty list instead.
  for (const auto& data : {nlohmann::json::object(), nlohmann::json{{"documents", "Story"}}}) {
    const auto document = render(data);
    ASSERT_FALSE(document.has_value()) << data.dump();
    EXPECT_EQ(document.error(), "documents must be a list");
  }
}

TEST(BoardsTemplate, LabelsBoardTypes) {
  // A type without a label of its own, such as "moodboard", is returned unchanged, so it still
  // prints something readable.
  for (const auto& [type, label] :
       std::initializer_list<std::pair<std::string, std::string>>{{"whiteboard", "Whiteboard"},
                                                                  {"diagram", "Diagram"},
                                                                  {"beatboard", "Beat Board"},
                                                                  {"moodboard", "moodboard"}}) {
    EXPECT_EQ(board_type_label(type), label);
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
