// The brief import's own road: the text of each file kind, and what the rules recognise in it.
// The Office fixtures are zipped here with libzip; the PDF is a one-page file written by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>
#include <zip.h>

#include "functions/brief/brief_facts.hpp"
#include "functions/brief/brief_text.hpp"

namespace reelmark::backend::functions::brief {
namespace {

using Parts = std::vector<std::pair<std::string, std::string>>;

// Has to run inside a test body, because current_test_info() is null outside one. One test may
// call it several times under the same path: each call empties the file on opening and deletes it
// before returning the bytes.
std::string zipped(const Parts& parts) {
  // Named by process and test, so runs side by side never share a file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("brief-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".zip");
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, content] : parts) {
    // The last argument 0 means libzip neither copies nor frees the content. It reads the buffer
    // only when the archive is closed, so the strings in parts must live until zip_close returns.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  // Closing is the step that writes the archive to disk, so reading the file any earlier would
  // find nothing useful.
  EXPECT_EQ(zip_close(archive), 0);
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

// Word and slide XML nest paragraph, run and text in the same way, so the prefix is the only
// difference: "w" gives <w:p><w:r><w:t>, "a" gives the slide form. The texts go in unescaped, so a
// fixture line must not contain & or <.
std::string paragraphs(const char* ns, const std::vector<std::string>& texts) {
  std::string body;
  for (const auto& text : texts) {
    body += std::string("<") + ns + ":p><" + ns + ":r><" + ns + ":t>" + text + "</" + ns + ":t></" + ns +
            ":r></" + ns + ":p>";
  }
  return body;
}

std::string docx(const std::vector<std::string>& texts) {
  return zipped(
      {{"[Content_Types].xml", "<Types/>"},
       {"word/document.xml",
        R"(<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
            paragraphs("w", texts) + "</w:body></w:document>"}});
}

// Returns the XML of one slide, not an archive. The caller picks the entry name, and with it the
// slide's number.
std::string slide(const std::vector<std::string>& texts) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><p:sld xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><p:cSld><p:spTree><p:sp><p:txBody>)" +
         paragraphs("a", texts) + "</p:txBody></p:sp></p:spTree></p:cSld></p:sld>";
}

// A one-page PDF with one line of Helvetica per text, its cross-reference table counted out.
std::string pdf(const std::vector<std::string>& lines) {
  // The text starts 72 points from the left and, on a page 792 points high, 72 from the top. TL
  // sets the 14 point step that each T* moves down, which is what makes the lines separate.
  std::string stream = "BT /F1 12 Tf 72 720 Td 14 TL\n";
  // Parentheses delimit a PDF string and nothing is escaped here, so a line must not hold an
  // unbalanced one or a backslash.
  for (const auto& line : lines) stream += "(" + line + ") Tj T*\n";
  stream += "ET\n";
  // The position in this list is the object's number less one, and references such as 5 0 R are
  // written by hand. Moving or inserting an entry means renumbering them.
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> /Contents "
      "5 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream",
  };
  std::string out = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, so it points at the first byte of its "1 0 obj" line.
    // The first object gets 9, the length of the header line.
    offsets.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const auto xref = out.size();
  // Entry 0 is the head of the free list, so five objects give a table of six entries, here and in
  // the trailer's /Size.
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const auto offset : offsets) {
    // An entry must be exactly 20 bytes, since readers find one by multiplying: ten digits, a
    // space, five digits, a space, n, a space and a line feed. The 21st byte holds the terminator;
    // offset 9 prints as 0000000009.
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out += entry;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

// Each file kind in the next test carries these same four lines, so one expectation serves them
// all.
const std::vector<std::string> kBrief = {"Night Market", "Logline: A cook races the dawn.",
                                         "Director: Ada Lindqvist", "Shoot dates: 3 May 2027 to 9 May 2027"};

TEST(BriefText, ReadsEveryKindOfFileInReadingOrder) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string_view type;
  };
  // The slides are stored in the order 10, 1, 2, so reading them in archive order would fail. The
  // layout's "Click to add title" must not come through either, because the lines are compared as
  // a whole.
  const std::vector<Case> cases = {
      {"pdf", pdf(kBrief), kPdfType},
      {"docx", docx(kBrief), kDocxType},
      // Slide 10 sorts after slide 2, not between slide 1 and slide 2.
      {"pptx",
       zipped({{"ppt/slides/slide10.xml", slide({kBrief[3]})},
               {"ppt/slides/slide1.xml", slide({kBrief[0], kBrief[1]})},
               {"ppt/slides/slide2.xml", slide({kBrief[2]})},
               {"ppt/slideLayouts/slideLayout1.xml", slide({"Click to add title"})}}),
       kPptxType},
      {"text",
       "Night Market\nLogline: A cook races the dawn.\nDirector: Ada Lindqvist\nShoot dates: 3 May 2027 to 9 "
       "May 2027\n",
       kTextType},
  };
  for (const auto& c : cases) {
    const auto text = extract_brief_text(c.bytes, c.type);
    ASSERT_TRUE(text.has_value()) << c.name << ": " << text.error();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text->size()) {
      // With no line feed left, find gives npos and min turns it into the text's size. The last
      // line is therefore kept, and start then passes the end and stops the loop.
      const auto end = std::min(text->find('\n', start), text->size());
      if (end > start) lines.emplace_back(text->substr(start, end - start));
      start = end + 1;
    }
    // poppler may end a line with a space and a page with a form feed; the rules trim both.
    for (auto& line : lines) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\f'))
        line.pop_back();
    }
    // A line of nothing but a form feed passed the length check above and is empty only after
    // trimming.
    std::erase(lines, std::string());
    EXPECT_EQ(lines, kBrief) << c.name;
    // Gets the raw text, not the trimmed lines, so the rules must cope with each extractor's line
    // ends themselves.
    const auto facts = recognise_brief(*text);
    EXPECT_EQ(facts.title, "Night Market") << c.name;
    EXPECT_EQ(facts.start_date, "2027-05-03") << c.name;
    EXPECT_EQ(facts.end_date, "2027-05-09") << c.name;
  }
}

// The cases fail at different depths: bytes of no known form, a zip signature with no archive
// behind it, sound archives without the document or slide part, XML that never closes, and a type
// that is not supported. Each must come back as an error with a text, not as empty brief text.
TEST(BriefText, RefusesFilesItCannotRead) {
  const std::vector<std::pair<std::string, std::string_view>> cases = {
      {"not a pdf at all", kPdfType},
      {"PK\x03\x04 broken", kDocxType},
      {zipped({{"word/other.xml", "<x/>"}}), kDocxType},
      {zipped({{"ppt/presentation.xml", "<x/>"}}), kPptxType},
      {zipped({{"word/document.xml", "<w:document><unclosed>"}}), kDocxType},
      {"GIF89a", "image/gif"},
  };
  for (const auto& [bytes, type] : cases) {
    const auto text = extract_brief_text(bytes, type);
    EXPECT_FALSE(text.has_value()) << type << " " << bytes.substr(0, 16);
    if (!text) {
      EXPECT_FALSE(text.error().empty());
    }
  }
}

// Covers the looser label forms: "Working title", a value on the line after its label, a dash
// instead of a colon, and DOP for dp. The heading on the first line must lose to the labelled
// title.
TEST(BriefFacts, RecognisesLabelledFacts) {
  const auto facts = recognise_brief(
      "PRODUCTION BRIEF\n"
      "Working title: The Long Tide\n"
      "Logline:\n"
      "  Two sisters sail home through the storm season.  \n"
      "Directed by - Mara Okafor\n"
      "DOP: Lee Chen\n"
      "Budget reviewed on 2026-11-02.\n"
      "Shooting dates: March 14, 2027 - 2027-03-02\n");
  EXPECT_EQ(facts.title, "The Long Tide");
  EXPECT_EQ(facts.logline, "Two sisters sail home through the storm season.");
  EXPECT_EQ(facts.director, "Mara Okafor");
  EXPECT_EQ(facts.dp, "Lee Chen");
  // The labelled line decides the span; the budget date elsewhere does not stretch it.
  EXPECT_EQ(facts.start_date, "2027-03-02");
  EXPECT_EQ(facts.end_date, "2027-03-14");
  // Compared as a list, so the order of the names counts as well as which fields are filled.
  EXPECT_EQ(filled_fields(facts),
            (std::vector<std::string>{"title", "logline", "start_date", "end_date", "director", "dp"}));
}

TEST(BriefFacts, FallsBackAndSkipsWhatIsNotThere) {
  const auto facts =
      recognise_brief("\n  A Quiet Place to Park  \nWe meet on 30 February 2027 and 1st June 2027.\n");
  // Without a label, the first line that is not blank becomes the title, trimmed.
  EXPECT_EQ(facts.title, "A Quiet Place to Park");
  // 30 February is no date; the one real date is both ends of the span.
  EXPECT_EQ(facts.start_date, "2027-06-01");
  EXPECT_EQ(facts.end_date, "2027-06-01");
  EXPECT_FALSE(facts.logline);
  EXPECT_FALSE(facts.director);
  EXPECT_EQ(recognise_brief("").title, std::nullopt);
  // A single line of 200 characters is too long to pass for a title, so none is set.
  EXPECT_EQ(recognise_brief(std::string(200, 'x')).title, std::nullopt);
}

TEST(BriefFacts, ModelAnswersReplaceOnlyWithSoundValues) {
  BriefFacts facts = recognise_brief("Rules Title\nDirector: Kept Name\n");
  // Each answer is judged alone. Text is trimmed, while an empty text or a number leaves the field
  // as it was. 2027 is no leap year, so its 29 February is dropped, yet the end date in 2028 is
  // still taken although no start date stands beside it.
  merge_answer(facts, {{"title", "  Model Title "},
                       {"director", ""},
                       {"dp", 7},
                       {"start_date", "2027-02-29"},
                       {"end_date", "2028-02-29"},
                       {"logline", "From the model."}});
  EXPECT_EQ(facts.title, "Model Title");
  EXPECT_EQ(facts.director, "Kept Name");
  EXPECT_FALSE(facts.dp);
  EXPECT_FALSE(facts.start_date);
  EXPECT_EQ(facts.end_date, "2028-02-29");
  EXPECT_EQ(facts.logline, "From the model.");
}

}  // namespace
}  // namespace reelmark::backend::functions::brief
