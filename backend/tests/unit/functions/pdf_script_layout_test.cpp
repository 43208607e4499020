// The screenplay's printed pages: wrapping, page breaks and their keep and split rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions/pdf/templates/script_layout.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Joins the glyphs and drops their marks, so expectations can be written as plain strings whatever
// the emphasis.
std::string text(const TextLine& line) {
  std::string out;
  for (const auto& glyph : line) out += glyph.text;
  return out;
}

// Each page's first and last line of text and its number of lines.
struct PageSummary {
  std::string first;
  std::string last;
  std::size_t lines;
  // Memberwise equality is what lets whole vectors of summaries be compared in one EXPECT_EQ.
  bool operator==(const PageSummary&) const = default;
};

// A page without lines gets an empty summary, because front() and back() on an empty vector are
// undefined. The count is of printed lines, not of rows: blank rows between elements are left out,
// so a full page of 54 rows can have a count of 53.
std::vector<PageSummary> summary(const std::vector<ScriptPage>& pages) {
  std::vector<PageSummary> out;
  for (const auto& page : pages) {
    out.push_back(page.lines.empty() ? PageSummary{"", "", 0}
                                     : PageSummary{text(page.lines.front().text),
                                                   text(page.lines.back().text), page.lines.size()});
  }
  return out;
}

// The newline goes before each item but the first, so there is none at the end to become an extra
// blank line: ("a", 3) gives "a1", "a2" and "a3" on three lines. The numbers let a test tell from
// the text alone where a page was cut.
std::string numbered_lines(const std::string& prefix, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += (i > 1 ? "\n" : "") + prefix + std::to_string(i);
  return out;
}

// Rows run from 0 to 53 under the default settings. With 50 lines of action and a blank row, rows
// 51 to 53 take b1 to b3 and leave two lines for the next page. With 52 lines only row 53 is free,
// and a single line may not be left behind, so all three move.
TEST(ScriptLayout, BreaksPagesByTheKeepAndSplitRules) {
  struct Case {
    std::string name;
    std::vector<ScriptElement> elements;
    std::vector<PageSummary> pages;
  };
  // In the heading case the action ends on row 47, so heading, cue and parenthetical would still
  // fit at the foot, but no line of the speech would. They move as one block of five printed
  // lines. The last case shows that a script with nothing to print still yields one page, with no
  // lines.
  const std::vector<Case> cases = {
      {"a 60-line action at the top splits after its 54th line",
       {{"action", numbered_lines("a", 60)}},
       {{"a1", "a54", 54}, {"a55", "a60", 6}}},
      {"an action with two lines of room splits three and two where it keeps two on each side",
       {{"action", numbered_lines("a", 50)}, {"action", numbered_lines("b", 5)}},
       {{"a1", "b3", 53}, {"b4", "b5", 2}}},
      {"a three-line action with one line of room moves whole",
       {{"action", numbered_lines("a", 52)}, {"action", numbered_lines("b", 3)}},
       {{"a1", "a52", 52}, {"b1", "b3", 3}}},
      {"heading, cue and parenthetical move with a speech that cannot split",
       {{"action", numbered_lines("a", 48)},
        {"scene-heading", "INT. HALL - DAY"},
        {"character", "MARA"},
        {"parenthetical", "(low)"},
        {"dialogue", "Two lines\nof speech."}},
       {{"a1", "a48", 48}, {"INT. HALL - DAY", "of speech.", 5}}},
      {"a page break starts a new page and a trailing one adds none",
       {{"action", "before"}, {"page-break", ""}, {"action", "after"}, {"page-break", ""}},
       {{"before", "before", 1}, {"after", "after", 1}}},
      {"sections, synopses and notes are not printed",
       {{"section", "ACT ONE"}, {"synopsis", "x"}, {"note", "y"}},
       {{"", "", 0}}},
  };
  // The empty settings argument selects the defaults, and the case's name tells which row of the
  // table failed.
  for (const auto& c : cases) EXPECT_EQ(summary(lay_out_script(c.elements, {})), c.pages) << c.name;
}

// The repeated cue is rebuilt from the name alone: "mara (v.o.)" loses its extension, is put in
// capitals and gains "(CONT'D)".
TEST(ScriptLayout, ASpeechSplitAcrossPagesEndsInMoreAndGoesOnUnderItsCue) {
  const auto pages = lay_out_script({{"action", numbered_lines("a", 48)},
                                     {"character", "mara (v.o.)"},
                                     {"dialogue", numbered_lines("d", 8)}},
                                    {});
  // This stops the test before the code below indexes a second page that might not exist.
  ASSERT_EQ(pages.size(), 2U);
  // The cue on row 49 leaves rows 50 to 53: three lines of the speech and "(MORE)".
  EXPECT_EQ(text(pages[0].lines.back().text), "(MORE)");
  EXPECT_EQ(pages[0].lines.back().row, 54 - 1);
  // The line before the last is the final piece of speech above the marker: d1 to d3 take rows 50
  // to 52, and "(MORE)" takes row 53.
  EXPECT_EQ(text(pages[0].lines[pages[0].lines.size() - 2].text), "d3");
  EXPECT_EQ(text(pages[1].lines[0].text), "MARA (CONT'D)");
  // The repeated cue sits at the same indent as a first cue, and the speech goes on directly below
  // it on row 1 with no blank row between.
  EXPECT_EQ(pages[1].lines[0].indent, 20);
  EXPECT_EQ(text(pages[1].lines[1].text), "d4");
  EXPECT_EQ(pages[1].lines[1].row, 1);
}

// Wherever a speech meets the page's foot, its lines are either on one page or split with
// "(MORE)" under them and the speaker's name over the rest.
TEST(ScriptLayout, EverySpeechSplitAcrossPagesIsMarked) {
  // After n action lines come a blank row and the cue on row n + 1, so six lines of speech end on
  // row n + 7. That is at most row 53 up to n = 46, which is why 46 is the last count that gives
  // one page.
  for (int before = 40; before <= 53; ++before) {
    const auto pages = lay_out_script({{"action", numbered_lines("a", before)},
                                       {"character", "mara"},
                                       {"dialogue", numbered_lines("d", 6)}},
                                      {});
    ASSERT_EQ(pages.size(), before <= 46 ? 1U : 2U) << before;
    if (pages.size() == 1) continue;
    const auto& first = pages[0].lines;
    const auto& second = pages[1].lines;
    // The second page's first line tells the two outcomes apart. A speech that moved whole brings
    // its plain cue along; anything else counts as a split. A split without its marks would start
    // with a speech line and so fail the checks below.
    const bool split = text(second.front().text) != "MARA";
    if (split) {
      EXPECT_EQ(text(first.back().text), "(MORE)") << before;
      EXPECT_EQ(text(second.front().text), "MARA (CONT'D)") << before;
    } else {
      // When cue and speech moved together, the speech must start from its first line right under
      // the cue.
      EXPECT_EQ(text(second[1].text), "d1") << before;
    }
  }
  // Two rows left under the cue hold no speech line and "(MORE)": cue and speech move on.
  EXPECT_EQ(
      summary(lay_out_script(
          {{"action", numbered_lines("a", 50)}, {"character", "mara"}, {"dialogue", numbered_lines("d", 4)}},
          {})),
      (std::vector<PageSummary>{{"a1", "a50", 50}, {"MARA", "d4", 5}}));
}

// The third setting turns the marks off. The cue is again on row 49, so rows 50 to 53 all take
// speech, d1 to d4, and the first page has 48 + 1 + 4 = 53 printed lines.
TEST(ScriptLayout, ASpeechSplitsWithoutMarksWhenContdIsOff) {
  const auto pages = lay_out_script(
      {{"action", numbered_lines("a", 48)}, {"character", "mara"}, {"dialogue", numbered_lines("d", 8)}},
      {60, 54, false});
  // The last row holds speech instead of "(MORE)", and the next page repeats no cue.
  EXPECT_EQ(summary(pages), (std::vector<PageSummary>{{"a1", "d4", 53}, {"d5", "d8", 4}}));
}

// A heading with its own number still takes up a position: the one after "7A" is 3, not 2. The
// "#7A#" is taken out of the printed text, together with the blank before it.
TEST(ScriptLayout, NumbersHeadingsByTheirOwnNumberElseByPosition) {
  const auto pages = lay_out_script({{"scene-heading", "int. house - day"},
                                     {"scene-heading", "EXT. ROAD - NIGHT #7A#"},
                                     {"scene-heading", "INT. CAR - NIGHT"}},
                                    {});
  ASSERT_EQ(pages.size(), 1U);
  std::vector<std::pair<std::string, std::string>> headings;
  for (const auto& line : pages[0].lines) headings.emplace_back(text(line.text), line.scene_number);
  EXPECT_EQ(headings,
            (std::vector<std::pair<std::string, std::string>>{
                {"INT. HOUSE - DAY", "1"}, {"EXT. ROAD - NIGHT", "7A"}, {"INT. CAR - NIGHT", "3"}}));
  EXPECT_EQ(pages[0].lines[1].row, 3);  // two blank lines above every heading but the first
  // Equality, not a bit test: the heading's first glyph must be bold and carry no other mark.
  EXPECT_EQ(pages[0].lines[0].text.front().marks, Mark::bold);
}

// Each kind of element has its own indent, and the cue, parenthetical and speech follow each other
// on rows 0 to 3. The transition lands on row 5 because row 4 stays blank. The cue and transition
// are put in capitals, and the parenthetical gains its brackets.
TEST(ScriptLayout, IndentsAndWrapsEachElementToItsColumn) {
  const std::string speech = "I never said I would stay, I said I would think about it.";
  const auto letter = lay_out_script(
      {{"character", "Mara"}, {"parenthetical", "quietly"}, {"dialogue", speech}, {"transition", "cut to:"}},
      {});
  ASSERT_EQ(letter.size(), 1U);
  const auto& lines = letter[0].lines;
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(text(lines[0].text), "MARA");
  EXPECT_EQ(lines[0].indent, 20);
  EXPECT_EQ(text(lines[1].text), "(quietly)");
  EXPECT_EQ(lines[1].indent, 15);
  // The line is exactly as wide as the column, which proves that a full line is accepted; adding "
  // would" would make 41.
  EXPECT_EQ(text(lines[2].text), "I never said I would stay, I said I");  // 35 characters
  EXPECT_EQ(text(lines[3].text), "would think about it.");
  EXPECT_EQ(lines[2].indent, 10);
  EXPECT_EQ(text(lines[4].text), "CUT TO:");
  EXPECT_TRUE(lines[4].right_aligned);
  EXPECT_EQ(lines[4].row, 5);

  // A4's narrower text area takes its cut from the speech's right edge: 32 characters.
  const auto a4 = lay_out_script({{"dialogue", speech}}, {57, 58});
  // The width of 57 is three less than the default 60, and the speech column shrinks by the same
  // three, from 35 to 32. Adding " said" would need 33 characters, so the line ends at 28.
  EXPECT_EQ(text(a4[0].lines[0].text), "I never said I would stay, I");
}

// The third value of an element puts it in the left or right column, and both columns start on the
// same row. With 27 characters each, the columns and the gap of 6 between them fill the 60 of the
// line: 27 + 6 = 33, and 33 + 27 = 60. Adding " will" to the first speech line would make 28, so
// it wraps there.
TEST(ScriptLayout, PrintsADualDialogueSideBySide) {
  const auto pages = lay_out_script({{"action", "They both talk."},
                                     {"character", "Ann", "left"},
                                     {"dialogue", "I was here first, and I will stay here.", "left"},
                                     {"character", "Ben", "right"},
                                     {"parenthetical", "loud", "right"},
                                     {"dialogue", "No.", "right"},
                                     {"action", "Silence."}},
                                    {});
  ASSERT_EQ(pages.size(), 1U);
  struct Printed {
    int row;
    int indent;
    std::string text;
    bool operator==(const Printed&) const = default;
  };
  std::vector<Printed> printed;
  // Lines are compared in the order the page stores them, so the test also requires row by row
  // output with the left column before the right.
  for (const auto& line : pages[0].lines) printed.push_back({line.row, line.indent, text(line.text)});
  // Columns of 27 characters, the right one at 33; the taller column sets the block's height.
  const std::vector<Printed> expected = {{0, 0, "They both talk."},
                                         {3, 0, "ANN"},
                                         {3, 33, "BEN"},
                                         {4, 0, "I was here first, and I"},
                                         {4, 33, "(loud)"},
                                         {5, 0, "will stay here."},
                                         {5, 33, "No."},
                                         {7, 0, "Silence."}};
  EXPECT_EQ(printed, expected);
}

// Marks are bits that combine, so three asterisks give bold and italic together. The expected
// indexes count glyphs of the text without its markers: "Bold" starts at 0, "it" at 5, "u" at 8,
// "both" at 10 and "x" at 15. The final "x" carries no marks, so neither the emphasis nor the note
// before it runs on.
TEST(ScriptLayout, ReadsEmphasisAndLeavesInlineNotesOut) {
  const auto line = parse_marked_text("**Bold** *it* _u_ ***both*** [[a note]]x");
  std::string plain;
  std::vector<unsigned> marks;
  for (const auto& glyph : line) {
    plain += glyph.text;
    marks.push_back(glyph.marks);
  }
  EXPECT_EQ(plain, "Bold it u both x");
  EXPECT_EQ(marks[0], Mark::bold);
  EXPECT_EQ(marks[5], Mark::italic);
  EXPECT_EQ(marks[8], Mark::underline);
  EXPECT_EQ(marks[10], Mark::bold | Mark::italic);
  EXPECT_EQ(marks[15], 0U);
}

// Width counts characters, not bytes: "Été à" is five characters but more bytes in UTF-8, and must
// fit a width of 5. A hyphen inside a word is a place to break, so "a smash-and-" fills 12, but
// one before a digit is not, so "A-12" moves whole. The blank at a break belongs to neither line,
// and empty text still gives one empty line.
TEST(ScriptLayout, WrapsAtBlanksAndCutsWordsLongerThanALine) {
  struct Case {
    std::string input;
    int width;
    std::vector<std::string> lines;
  };
  for (const auto& c : std::initializer_list<Case>{{"one two three", 7, {"one two", "three"}},
                                                   {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
                                                   {"Été à Paris", 5, {"Été à", "Paris"}},
                                                   {"a smash-and-grab", 12, {"a smash-and-", "grab"}},
                                                   {"wait -- now", 7, {"wait --", "now"}},
                                                   {"row A-12", 7, {"row", "A-12"}},
                                                   {"", 10, {""}}}) {
    std::vector<std::string> lines;
    for (const auto& line : wrap(parse_marked_text(c.input), c.width)) lines.push_back(text(line));
    EXPECT_EQ(lines, c.lines) << c.input;
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
