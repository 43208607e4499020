#pragma once
// The screenplay's printed pages: its blocks wrapped into fixed lines of a monospaced 12-point
// font (ten characters to the inch, six lines to the inch) and broken into pages by the same
// rules the editor shows on screen: headings, cues and parentheticals keep with what follows,
// long paragraphs and speeches split between lines (at least two lines on each side where the
// block allows), and a speech split across pages ends in "(MORE)" and goes on under its
// speaker's name with " (CONT'D)" unless those marks are switched off. Pure: the template turns
// the result into positioned HTML.
#include <string>
#include <vector>

namespace reelmark::backend::functions::pdf {

enum Mark : unsigned { bold = 1, italic = 2, underline = 4 };

// One character as printed: its UTF-8 bytes and its marks.
struct Glyph {
  std::string text;
  unsigned marks = 0;
};
using TextLine = std::vector<Glyph>;

struct PrintedLine {
  int row = 0;     // from the top of the text area, one row a line
  int indent = 0;  // characters from the left margin
  bool right_aligned = false;
  TextLine text;
  std::string scene_number;  // on the first line of a scene heading
};

struct ScriptPage {
  std::vector<PrintedLine> lines;
};

// The text area in characters and lines, and whether a split speech is marked.
struct ScriptGeometry {
  int columns = 60;
  int rows = 54;
  bool contd = true;  // "(MORE)" and "(CONT'D)" around a speech split across pages
};

// One element as the page sends it: the types of the plain-text screenplay model. The cues,
// parentheticals and speeches of a dual dialogue name their column, "left" or "right"; the two
// columns print side by side.
struct ScriptElement {
  std::string type;
  std::string content;
  std::string column = {};
};

// The pages of the elements; no elements give one empty page. Scene headings are numbered by
// their own "#12A#" ending when they have one, else by their position among the headings.
[[nodiscard]] std::vector<ScriptPage> lay_out_script(const std::vector<ScriptElement>& elements,
                                                     const ScriptGeometry& geometry);

// The text with its emphasis markup ("**bold**", "*italic*", "_underline_") read into marked
// characters; inline notes ("[[...]]") are not printed.
[[nodiscard]] TextLine parse_marked_text(const std::string& text);

// The text cut into lines of at most width characters, at blanks where it can.
[[nodiscard]] std::vector<TextLine> wrap(const TextLine& text, int width);

}  // namespace reelmark::backend::functions::pdf
