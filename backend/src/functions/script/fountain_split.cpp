/*
 * Splits screenplay text into typed blocks and into the scenes they belong to. classify cuts the
 * text into lines, joins continued ones, drops page numbers and gives each line a type from its
 * wording, the type before it and whether a blank line came between. A second pass then corrects
 * cues typed right under a speech, and only after that are neighbouring lines merged into
 * paragraphs. split_fountain walks the result in order, opening a scene at each heading and
 * carrying the current speaker and scene along.
 */
#include "functions/script/fountain_split.hpp"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

namespace reelmark::backend::functions::script {
namespace {

using std::regex_constants::ECMAScript;
using std::regex_constants::icase;

// Matches a whole trimmed line, with group 1 as the optional scene number: "12A. INT. KITCHEN"
// gives "12A". After INT or EXT there must be a full stop, a blank or the end of the line, so
// "INTERIOR" is no heading. Like the patterns below, it is compiled once, on first use.
const std::regex& heading_re() {
  static const std::regex re(
      R"(^(?:(\d{1,4}[A-Za-z]{0,2})[.):]?[ \t]+)?(?:INT\.?/EXT|EXT\.?/INT|I/E|INT|EXT|EST)(?:\.(?=[ \t]|$))?(?:[ \t].*)?$)",
      ECMAScript | icase);
  return re;
}
// Everything in it is optional, so it matches any line, with length 0 where there is no number.
const std::regex& leading_number_re() {
  static const std::regex re(R"(^(?:(\d{1,4}[A-Za-z]{0,2})[.):]?[ \t]+)?)", ECMAScript | icase);
  return re;
}
// Takes "12", "12.", "3/10" and "page 3 of 10", but only as the whole line.
const std::regex& page_number_re() {
  static const std::regex re(R"(^(?:page\s+)?(?:\d+\.?|\d+\s*/\s*\d+|\d+\s+of\s+\d+)$)", ECMAScript | icase);
  return re;
}
const std::regex& page_furniture_re() {
  static const std::regex re(R"(^(?:CONTINUED|\(\s*CONTINUED\s*\)|\(\s*MORE\s*\)|\(\s*CONT'?D\s*\))$)",
                             ECMAScript | icase);
  return re;
}
const std::regex& trailing_number_re() {
  static const std::regex re(R"(([ \t]+)(\d+[A-Z]?\.?)$)", ECMAScript);
  return re;
}
const std::regex& transition_end_re() {
  static const std::regex re(R"((?:TO:|FADE OUT\.|CUT TO BLACK\.)$)", ECMAScript | icase);
  return re;
}
// Allows blanks inside the brackets; is_plain_text_cue uses it so that the full stops of "(V.O.)"
// do not count as punctuation.
const std::regex& spaced_extension_re() {
  static const std::regex re(R"(\s*\(\s*(?:V\.O\.?|O\.S\.?|O\.C\.?|CONT'D|CONTD|CONTINUING)\s*\)\s*$)",
                             ECMAScript | icase);
  return re;
}
// Allows the full stops to be left out, as in "(VO)"; cue_name uses it to get the bare name.
const std::regex& extension_re() {
  static const std::regex re(R"(\s*\((?:V\.?O\.?|O\.?S\.?|O\.?C\.?|CONT'D|CONTD|CONTINUING)\)\s*$)",
                             ECMAScript | icase);
  return re;
}
const std::regex& hash_number_re() {
  static const std::regex re(R"(\s*#([A-Za-z0-9_.\-]+)#\s*$)", ECMAScript);
  return re;
}

std::string trim(std::string_view text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

bool is_blank(std::string_view text) { return trim(text).empty(); }

std::string letters_of(std::string_view text) {
  std::string letters;
  for (char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters += c;
  }
  return letters;
}

// True for empty text as well, so callers also check the number of letters.
bool is_upper(std::string_view letters) {
  return std::ranges::none_of(letters, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool is_heading(const std::string& line) { return std::regex_match(trim(line), heading_re()); }

std::string cue_name(const std::string& line) { return trim(std::regex_replace(line, extension_re(), "")); }

// Accepts a short line in capitals: at least two ASCII letters, none of them lower case, and at
// most 32 bytes and four words once the extension is removed. "ANNA (V.O.)" passes as "ANNA",
// while "STOP!" fails on its punctuation.
bool is_plain_text_cue(const std::string& line) {
  if (line.ends_with(':')) return false;
  const auto bare = std::regex_replace(line, spaced_extension_re(), "");
  if (bare.find_first_of(".,;!?") != std::string::npos) return false;
  const auto name = cue_name(line);
  const auto letters = letters_of(name);
  std::size_t words = 0;
  bool in_word = false;
  for (char c : name) {
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    // A word is counted where a blank, or the start of the name, is followed by something else.
    if (!blank && !in_word) ++words;
    in_word = !blank;
  }
  return letters.size() > 1 && is_upper(letters) && name.size() <= 32 && words <= 4;
}

// Lines ending in "+" go on with the next non-blank line.
std::vector<std::string> join_continuations(const std::vector<std::string>& lines) {
  static const std::regex plus_end(R"(\s*\+\s*$)");
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    // Runs again after each join, because the line just added may end in "+" too.
    while (std::regex_search(line, plus_end) && i + 1 < lines.size()) {
      line = std::regex_replace(line, plus_end, "");
      std::size_t next = i + 1;
      while (next < lines.size() && is_blank(lines[next])) ++next;
      if (next == lines.size()) {
        // Only blank lines were left, so the outer loop ends here, and the line is kept without
        // its "+".
        i = lines.size() - 1;
        break;
      }
      // After a hyphen, en dash or em dash no space is put in: "half-+" and "awake" become
      // "half-awake".
      const bool dash =
          line.ends_with('-') || line.ends_with("\xE2\x80\x93") || line.ends_with("\xE2\x80\x94");
      line += (dash ? "" : " ") + trim(lines[next]);
      i = next;
    }
    joined.push_back(line);
  }
  return joined;
}

// A heading's number in the right margin: only one that repeats the leading number, or one set
// apart by a column gap, is a scene number ("EXT. ROUTE 66" keeps its 66).
std::string without_margin_number(const std::string& heading, const std::optional<std::string>& leading) {
  std::smatch match;
  if (!std::regex_search(heading, match, trailing_number_re())) return heading;
  const std::string gap = match[1];
  std::string number = match[2];
  if (number.ends_with('.')) number.pop_back();
  const auto upper = [](std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
  };
  // Compared without regard to case, so a leading "12a" is repeated by a trailing "12A".
  const bool repeats = leading && upper(number) == upper(*leading);
  // A tab or at least two blanks make a column: "INT. KITCHEN   12" loses its 12 even without a
  // leading number.
  const bool column_gap = gap.find('\t') != std::string::npos || gap.size() >= 2;
  if (!repeats && !column_gap) return heading;
  return trim(std::string_view(heading).substr(0, static_cast<std::size_t>(match.position(0))));
}

bool is_speech(std::string_view type) {
  return type == "character" || type == "dialogue" || type == "parenthetical";
}
bool comes_before_cue(std::string_view type) {
  return type == "action" || type == "transition" || type == "scene-heading";
}

// The order of the tests decides. Brackets are tested before cues because "(BEAT)" in capitals
// would pass as a name. Cues count only once a heading was seen, so capitals on a title page stay
// action. A name right under a speech comes out as dialogue here, and classify looks at it again.
std::string type_of(const std::string& line, std::string_view previous, bool blank_before,
                    bool heading_seen) {
  if (is_heading(line)) return "scene-heading";
  if (line.starts_with('>') || std::regex_search(line, transition_end_re())) return "transition";
  if (line.starts_with('(') && line.ends_with(')')) return is_speech(previous) ? "parenthetical" : "action";
  if (heading_seen && is_plain_text_cue(line) &&
      (blank_before || previous.empty() || comes_before_cue(previous))) {
    return "character";
  }
  if (is_speech(previous)) return blank_before ? "action" : "dialogue";
  return "action";
}

// One line, later one paragraph, on its way to becoming a block; leading_number is set only for
// headings that carried one.
struct Classified {
  std::string type;
  std::string content;
  std::optional<std::string> leading_number;
  bool blank_before = true;
};

// A heading forced by a leading full stop (".SNIPER SCOPE POV"); an ellipsis is not one.
std::optional<std::string> forced_heading(const std::string& line) {
  if (line.size() < 2 || line[0] != '.' || line[1] == '.') return std::nullopt;
  auto heading = trim(std::string_view(line).substr(1));
  if (heading.empty()) return std::nullopt;
  return heading;
}

// Lines of action or of one speech with no blank line between them are one paragraph, one
// element, as the editor reads them.
std::vector<Classified> joined_paragraphs(std::vector<Classified> blocks) {
  std::vector<Classified> paragraphs;
  for (auto& block : blocks) {
    // Looked up anew each time, since push_back may move the elements.
    auto* last = paragraphs.empty() ? nullptr : &paragraphs.back();
    const bool paragraph_type = block.type == "action" || block.type == "dialogue";
    if (last && paragraph_type && !block.blank_before && last->type == block.type) {
      last->content += "\n" + block.content;
      continue;
    }
    paragraphs.push_back(std::move(block));
  }
  return paragraphs;
}

std::vector<Classified> classify(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The end position is included, so text that ends in a line break yields one last empty line.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Removes a "+" on the very last line, which join_continuations leaves because nothing follows
  // it.
  static const std::regex plus_tail(R"(\s*\+$)");
  std::vector<Classified> blocks;
  std::string previous;
  bool blank_before = true;
  bool heading_seen = false;
  for (const auto& raw : join_continuations(lines)) {
    std::string line = trim(raw);
    // Page numbers and furniture count as blank lines. They are dropped before typing, where
    // "CONTINUED" in capitals could pass for a cue.
    if (line.empty() || std::regex_match(line, page_number_re()) ||
        std::regex_match(line, page_furniture_re())) {
      blank_before = true;
      continue;
    }
    line = trim(std::regex_replace(line, plus_tail, ""));
    if (line.empty()) {
      blank_before = true;
      continue;
    }
    // Tested before the other rules, so a forced heading's text is not searched for leading or
    // margin numbers.
    if (auto heading = forced_heading(line)) {
      heading_seen = true;
      previous = "scene-heading";
      blocks.push_back({"scene-heading", std::move(*heading), std::nullopt, blank_before});
      blank_before = false;
      continue;
    }
    std::optional<std::string> number;
    std::smatch match;
    // The number is taken off only when the whole line is a heading, so "12 men enter" keeps its
    // 12. "12A. INT. KITCHEN 12A" becomes "INT. KITCHEN 12A" here and "INT. KITCHEN" after the
    // margin check.
    if (std::regex_match(line, match, heading_re()) && match[1].matched) {
      // Copied before line changes, because match points into it.
      number = match[1].str();
      std::smatch lead;
      std::regex_search(line, lead, leading_number_re());
      line = trim(std::string_view(line).substr(static_cast<std::size_t>(lead.length(0))));
    }
    if (is_heading(line)) line = without_margin_number(line, number);
    auto type = type_of(line, previous, blank_before, heading_seen);
    if (type == "scene-heading") heading_seen = true;
    previous = type;
    blocks.push_back({std::move(type), std::move(line), std::move(number), blank_before});
    blank_before = false;
  }
  // A cue typed straight under a speech reads as more dialogue; the line after it tells it apart.
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    auto& block = blocks[i];
    const auto& next = blocks[i + 1];
    // type_of gives "dialogue" only without a blank line before, so next stands directly below
    // block.
    if (block.type != "dialogue" || next.type != "dialogue" || !is_plain_text_cue(block.content)) continue;
    const auto letters = letters_of(next.content);
    // In "Wait." / "ANNA" / "Where to?" the lower case of the last line makes ANNA a cue. Capitals
    // below leave the line as dialogue, as in a shouted speech.
    if (letters.size() < 2 || !is_upper(letters)) block.type = "character";
  }
  // Merging has to come last, or a corrected cue would already be part of the speech above it.
  return joined_paragraphs(std::move(blocks));
}

}  // namespace

SplitScript split_fountain(const std::string& text) {
  SplitScript out;
  if (is_blank(text)) return out;
  // Set by a cue and kept through the dialogue and parentheticals after it; any other type clears
  // it.
  std::optional<std::string> speaker;
  for (auto& element : classify(text)) {
    if (element.type == "scene-heading") {
      // A Fountain number ("#12A#") belongs to the scene, not to the text of its heading.
      std::smatch hash;
      std::string number = element.leading_number.value_or("");
      if (std::regex_search(element.content, hash, hash_number_re())) {
        // A leading number wins over the "#12A#" form, but the mark is cut from the heading either
        // way.
        if (number.empty()) number = hash[1].str();
        element.content =
            trim(std::string_view(element.content).substr(0, static_cast<std::size_t>(hash.position(0))));
      }
      // Without a number of its own a scene gets its position, so the third scene is "3" whatever
      // the earlier ones are called.
      if (number.empty()) number = std::to_string(out.scenes.size() + 1);
      out.scenes.push_back({element.content, number, element.content});
    } else if (!out.scenes.empty()) {
      // Elements before the first heading belong to no scene, yet still become blocks, with an
      // empty scene index.
      out.scenes.back().content += "\n" + element.content;
    }
    if (element.type == "character") {
      speaker = cue_name(element.content);
    } else if (element.type != "dialogue" && element.type != "parenthetical") {
      speaker.reset();
    }
    std::optional<std::size_t> scene;
    if (!out.scenes.empty()) scene = out.scenes.size() - 1;
    // The content is moved out here, so every other use of it has to come before.
    out.blocks.push_back({element.type, std::move(element.content), speaker, scene});
  }
  return out;
}

}  // namespace reelmark::backend::functions::script
