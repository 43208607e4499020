#include "functions/pdf/templates/script_layout.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "functions/pdf/fields.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

enum class Kind {
  heading,
  action,
  character,
  dialogue,
  parenthetical,
  transition,
  centered,
  dual,
  page_break,
  unprinted
};

Kind kind_of(const std::string& type) {
  if (type == "scene-heading") return Kind::heading;
  if (type == "character") return Kind::character;
  if (type == "dialogue") return Kind::dialogue;
  if (type == "parenthetical") return Kind::parenthetical;
  if (type == "transition") return Kind::transition;
  if (type == "centered") return Kind::centered;
  if (type == "page-break") return Kind::page_break;
  if (type == "section" || type == "synopsis" || type == "note") return Kind::unprinted;
  return Kind::action;
}

// The ones that keep with the block after them, and blocks that never split.
bool keeper(Kind kind) {
  return kind == Kind::heading || kind == Kind::character || kind == Kind::parenthetical;
}
bool unbreakable(Kind kind) { return keeper(kind) || kind == Kind::dual; }

struct Shape {
  int indent;
  int width;
  int above;  // blank lines before, collapsed with the previous block's lines after
  int below;
};

// A dual dialogue's two columns share the text width, half an inch apart.
int dual_column_width(int columns) { return (columns - 5) / 2; }

// Letter text is 60 characters wide; the narrower A4 text area takes its cut from the right.
Shape shape_of(Kind kind, int columns) {
  switch (kind) {
    case Kind::heading:
      return {0, columns, 2, 0};
    case Kind::character:
      return {20, columns - 20, 1, 0};
    case Kind::dialogue:
      return {10, std::min(35, columns - 25), 0, 0};
    case Kind::parenthetical:
      return {15, std::min(25, columns - 35), 0, 0};
    case Kind::transition:
    case Kind::centered:
      return {0, columns, 1, 1};
    case Kind::dual:
      return {0, dual_column_width(columns), 1, 0};
    default:
      return {0, columns, 1, 0};
  }
}

std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct Block {
  Kind kind;
  Shape shape;
  std::vector<TextLine> lines;
  std::string scene_number;
  std::string speaker;                // for speeches: the cue they belong to, without its extension
  std::vector<TextLine> right_lines;  // a dual dialogue's right column, row for row
  int right_indent = 0;
};

TextLine plain(const std::string& text, unsigned marks = 0) {
  TextLine line;
  for (std::size_t i = 0; i < text.size();) {
    const auto length = std::min(utf8_length(static_cast<unsigned char>(text[i])), text.size() - i);
    line.push_back({text.substr(i, length), marks});
    i += length;
  }
  return line;
}

std::string cue_name(const std::string& cue) {
  static const std::regex extension(R"(\s*\([^()]*\)\s*$)");
  return trimmed(std::regex_replace(cue, extension, ""));
}

// The element's text in printed lines of at most width characters, with the marks its kind
// adds: upper case for cues and transitions, parentheses around a parenthetical.
std::vector<TextLine> printed_lines(Kind kind, std::string text, int width, unsigned marks) {
  if (kind == Kind::character || kind == Kind::transition) {
    text = upper_ascii(text);
  } else if (kind == Kind::parenthetical && !(text.starts_with('(') && text.ends_with(')'))) {
    text = "(" + text + ")";
  }
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    TextLine hard = parse_marked_text(text.substr(start, end - start));
    for (auto& glyph : hard) glyph.marks |= marks;
    for (auto& line : wrap(hard, width)) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// A dual dialogue from elements[at] on: the run of column elements, until the right column
// gives way to a new left one. Each column stacks its cues, parentheticals and speeches with the
// line a cue keeps above it; the shorter column is padded to the longer one.
Block dual_block(const std::vector<ScriptElement>& elements, std::size_t& at, int columns) {
  Block block{Kind::dual, shape_of(Kind::dual, columns), {}, {}, {}, {}};
  bool right_seen = false;
  for (; at < elements.size() && !elements[at].column.empty(); ++at) {
    const auto& element = elements[at];
    const bool right = element.column == "right";
    if (right_seen && !right) break;
    right_seen = right_seen || right;
    const Kind kind = kind_of(element.type);
    const std::string text = trimmed(element.content);
    if (text.empty() || (kind != Kind::character && kind != Kind::dialogue && kind != Kind::parenthetical)) {
      continue;
    }
    auto& column = right ? block.right_lines : block.lines;
    if (kind == Kind::character) column.emplace_back();
    for (auto& line : printed_lines(kind, text, block.shape.width, 0)) column.push_back(std::move(line));
  }
  block.right_indent = columns - block.shape.width;
  const auto rows = std::max(block.lines.size(), block.right_lines.size());
  block.lines.resize(rows);
  block.right_lines.resize(rows);
  return block;
}

std::vector<Block> blocks_of(const std::vector<ScriptElement>& elements, int columns) {
  static const std::regex numbered(R"(^(.*?)\s*#([A-Za-z0-9_.\-]+)#\s*$)");
  std::vector<Block> blocks;
  int headings = 0;
  std::string speaker;
  for (std::size_t at = 0; at < elements.size();) {
    if (!elements[at].column.empty()) {
      auto block = dual_block(elements, at, columns);
      if (!block.lines.empty()) blocks.push_back(std::move(block));
      speaker.clear();
      continue;
    }
    const auto& element = elements[at++];
    const Kind kind = kind_of(element.type);
    if (kind == Kind::unprinted) continue;
    if (kind == Kind::page_break) {
      blocks.push_back({kind, shape_of(kind, columns), {}, {}, {}, {}});
      continue;
    }
    std::string text = trimmed(element.content);
    if (text.empty()) continue;
    Block block{kind, shape_of(kind, columns), {}, {}, {}, {}};
    unsigned marks = 0;
    if (kind == Kind::heading) {
      ++headings;
      block.scene_number = std::to_string(headings);
      if (std::smatch match; std::regex_match(text, match, numbered)) {
        block.scene_number = match[2];
        text = match[1];
      }
      text = upper_ascii(text);
      marks = Mark::bold;
    }
    if (kind == Kind::character) speaker = cue_name(upper_ascii(text));
    if (kind == Kind::dialogue || kind == Kind::parenthetical) {
      block.speaker = speaker;
    } else if (kind != Kind::character) {
      speaker.clear();
    }
    block.lines = printed_lines(kind, text, block.shape.width, marks);
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// Where a block's lines begin on the page they were placed on, to take them back.
struct Placement {
  std::size_t page;
  std::size_t line;
  int rows_before;
  int carried_before;
};

class Paginator {
 public:
  Paginator(const std::vector<Block>& blocks, const ScriptGeometry& geometry)
      : blocks_(blocks), rows_(geometry.rows), contd_(geometry.contd), placements_(blocks.size()) {
    pages_.emplace_back();
  }

  std::vector<ScriptPage> run() {
    std::size_t n = 0;
    std::size_t guard = blocks_.size() * 8 + 64;
    while (n < blocks_.size() && guard-- > 0) n = place(n);
    return std::move(pages_);
  }

 private:
  // Places block n (whole, or split over pages) and says which block comes next.
  std::size_t place(std::size_t n) {
    const Block& block = blocks_[n];
    if (block.kind == Kind::page_break) {
      if (used_ > 0) new_page(n + 1);
      return n + 1;
    }
    std::size_t from = 0;
    for (;;) {
      const int remaining = static_cast<int>(block.lines.size() - from);
      const bool at_top = used_ == 0;
      const int space = at_top ? 0 : std::max(carried_, block.shape.above);
      if (from == 0)
        placements_[n] = Placement{pages_.size() - 1, pages_.back().lines.size(), used_, carried_};
      if (used_ + space + remaining <= rows_) {
        put(block, from, remaining, used_ + space);
        used_ += space + remaining;
        carried_ = block.shape.below;
        return n + 1;
      }
      const std::size_t keep_from = from == 0 ? keep_with_next_start(n) : n;
      const bool can_pull = from == 0 && !at_top && keep_from > first_ && !only_keepers(n);
      if (unbreakable(block.kind) && can_pull) return pull_back(n, keep_from);
      const int room = rows_ - used_ - space;
      if (auto split = split_line(block, from, room)) {
        put(block, from, split->line, used_ + space);
        const int after = used_ + space + split->line;
        from += static_cast<std::size_t>(split->line);
        if (split->more) {
          more_and_continue(block.speaker, after, n);
        } else {
          new_page(n);
        }
        continue;
      }
      if (can_pull) return pull_back(n, keep_from);
      // Nothing moves or splits by the rules: the block runs over the page's foot.
      const int fits = std::max(room, 1);
      put(block, from, std::min(fits, remaining), used_ + space);
      from += static_cast<std::size_t>(std::min(fits, remaining));
      new_page(n);
      if (from >= block.lines.size()) return n + 1;
    }
  }

  struct Split {
    int line;
    bool more;
  };

  // The line that starts the next page: the last one that leaves at least two lines on each
  // side, else the last that leaves two on this one. A marked speech always keeps a line for
  // "(MORE)": without room for it the speech does not split here, so it is never cut unmarked.
  std::optional<Split> split_line(const Block& block, std::size_t from, int room) const {
    const int count = static_cast<int>(block.lines.size() - from);
    if (count < 3) return std::nullopt;
    const bool more = contd_ && block.kind == Kind::dialogue && !block.speaker.empty();
    const int limit = room - (more ? 1 : 0);
    std::optional<int> preferred;
    std::optional<int> any;
    for (int line = 2; line < count && line <= limit; ++line) {
      any = line;
      if (count - line >= 2) preferred = line;
    }
    if (auto line = preferred ? preferred : any) return Split{*line, more};
    return std::nullopt;
  }

  std::size_t keep_with_next_start(std::size_t n) const {
    std::size_t start = n;
    int taken = 0;
    for (std::size_t j = n; j-- > first_ + 1 && taken < 3;) {
      if (!keeper(blocks_[j].kind)) break;
      start = j;
      ++taken;
    }
    return start;
  }

  bool only_keepers(std::size_t n) const {
    for (std::size_t j = first_; j < n; ++j) {
      if (!keeper(blocks_[j].kind)) return false;
    }
    return true;
  }

  // Moves the blocks from start on to a new page; a speech whose cue stays behind ends the
  // page in "(MORE)" and goes on under the cue.
  std::size_t pull_back(std::size_t n, std::size_t start) {
    const Placement& from = *placements_[start];
    pages_.back().lines.resize(from.line);
    const Block& block = blocks_[n];
    const bool cue_stays =
        contd_ && block.kind == Kind::dialogue && !block.speaker.empty() &&
        std::none_of(blocks_.begin() + static_cast<long>(start), blocks_.begin() + static_cast<long>(n),
                     [](const Block& b) { return b.kind == Kind::character; });
    if (cue_stays) {
      more_and_continue(block.speaker, from.rows_before, start);
    } else {
      new_page(start);
    }
    return start;
  }

  void more_and_continue(const std::string& speaker, int row, std::size_t first) {
    pages_.back().lines.push_back({row, 20, false, plain("(MORE)"), {}});
    new_page(first);
    pages_.back().lines.push_back({0, 20, false, plain(speaker + " (CONT'D)"), {}});
    used_ = 1;
  }

  void put(const Block& block, std::size_t from, int count, int row) {
    for (int i = 0; i < count; ++i) {
      const auto& text = block.lines[from + static_cast<std::size_t>(i)];
      PrintedLine line{row + i, block.shape.indent, block.kind == Kind::transition, text, {}};
      if (block.kind == Kind::centered) {
        line.indent = std::max(0, (block.shape.width - static_cast<int>(text.size())) / 2);
      }
      if (from == 0 && i == 0) line.scene_number = block.scene_number;
      if (!line.text.empty() || block.kind != Kind::dual) pages_.back().lines.push_back(std::move(line));
      if (block.kind == Kind::dual && !block.right_lines[from + static_cast<std::size_t>(i)].empty()) {
        pages_.back().lines.push_back(
            {row + i, block.right_indent, false, block.right_lines[from + static_cast<std::size_t>(i)], {}});
      }
    }
  }

  void new_page(std::size_t first) {
    pages_.emplace_back();
    used_ = 0;
    carried_ = 0;
    first_ = first;
  }

  const std::vector<Block>& blocks_;
  const int rows_;
  const bool contd_;
  std::vector<ScriptPage> pages_;
  std::vector<std::optional<Placement>> placements_;
  int used_ = 0;
  int carried_ = 0;
  std::size_t first_ = 0;
};

}  // namespace

TextLine parse_marked_text(const std::string& text) {
  TextLine out;
  unsigned marks = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "[[") == 0) {
      if (const auto close = text.find("]]", i + 2); close != std::string::npos) {
        i = close + 2;
        continue;
      }
    }
    if (text.compare(i, 3, "***") == 0) {
      marks = (marks & (Mark::bold | Mark::italic)) == (Mark::bold | Mark::italic)
                  ? marks & ~(Mark::bold | Mark::italic)
                  : marks | Mark::bold | Mark::italic;
      i += 3;
      continue;
    }
    if (text.compare(i, 2, "**") == 0) {
      marks ^= Mark::bold;
      i += 2;
      continue;
    }
    if (text[i] == '*' || text[i] == '_') {
      marks ^= text[i] == '*' ? Mark::italic : Mark::underline;
      ++i;
      continue;
    }
    const auto length = std::min(utf8_length(static_cast<unsigned char>(text[i])), text.size() - i);
    out.push_back({text.substr(i, length), marks});
    i += length;
  }
  return out;
}

std::vector<TextLine> wrap(const TextLine& text, int width) {
  const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<TextLine> lines;
  std::size_t start = 0;
  const auto blank = [&](std::size_t i) { return text[i].text == " " || text[i].text == "\t"; };
  // A line may also end just after a hyphen inside a word, as the screen's text layout breaks
  // "smash-and-grab": not between two hyphens, nor before a digit ("-5" stays whole).
  const auto after_hyphen = [&](std::size_t i) {
    if (i == 0 || i >= text.size() || text[i - 1].text != "-" || i < 2 || blank(i - 2)) return false;
    const auto& next = text[i].text;
    return next != "-" && !blank(i) &&
           !(next.size() == 1 && std::isdigit(static_cast<unsigned char>(next[0])));
  };
  while (start < text.size()) {
    if (text.size() - start <= limit) {
      lines.emplace_back(text.begin() + static_cast<long>(start), text.end());
      break;
    }
    std::size_t cut = start + limit;
    std::size_t space = cut;
    while (space > start && !blank(space) && !after_hyphen(space)) --space;
    std::size_t next = cut;
    if (space > start) {
      cut = space;
      next = space;
    }
    std::size_t end = cut;
    while (end > start && blank(end - 1)) --end;
    lines.emplace_back(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(end));
    while (next < text.size() && blank(next)) ++next;
    start = next;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::vector<ScriptPage> lay_out_script(const std::vector<ScriptElement>& elements,
                                       const ScriptGeometry& geometry) {
  const auto blocks = blocks_of(elements, geometry.columns);
  auto pages = Paginator(blocks, geometry).run();
  // A page break or a split at the very end leaves an empty last page behind.
  while (pages.size() > 1 && pages.back().lines.empty()) pages.pop_back();
  return pages;
}

}  // namespace reelmark::backend::functions::pdf
