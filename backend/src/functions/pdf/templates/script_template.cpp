/*
 * Turns a screenplay's lines into one HTML document in which each printed line is a box placed in
 * points. script_document checks the request, works out the text area from the paper, has
 * lay_out_script break the elements into pages and wraps each page in a section of its own. The
 * title page, when it prints, is laid out here with the same wrap and the same grid. Rows and
 * indents are whole numbers on that grid, so they become points by multiplication alone, and
 * PageFrame carries the page's measures to both kinds of page.
 */
#include "functions/pdf/templates/script_template.hpp"

#include <fmt/format.h>

#include "functions/pdf/bundled_fonts.hpp"
#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"
#include "functions/pdf/templates/script_layout.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Twelve-point lines, ten characters to the inch, in points.
constexpr double row_pt = 12;
// 72 points over ten characters. The 12pt size in the stylesheet and the faces in font_stack must
// keep this advance, or computed positions no longer meet the printed characters.
constexpr double column_pt = 7.2;
constexpr double top_margin_pt = 72;
// An inch and a half. With an inch on the right, letter paper keeps 612 - 108 - 72 = 432 points,
// which is 60 columns.
constexpr double left_margin_pt = 108;

// Joins neighbouring characters with equal marks into one run, so a bold word gives one span
// instead of one per letter. Unmarked runs get no span. Escaping happens here, so the result can
// go straight into a line.
std::string marked_html(const TextLine& line) {
  std::string html;
  std::size_t i = 0;
  while (i < line.size()) {
    const unsigned marks = line[i].marks;
    std::string run;
    for (; i < line.size() && line[i].marks == marks; ++i) run += line[i].text;
    if (marks == 0) {
      html += escape_html(run);
      continue;
    }
    std::string classes;
    if ((marks & Mark::bold) != 0) classes += " b";
    if ((marks & Mark::italic) != 0) classes += " i";
    if ((marks & Mark::underline) != 0) classes += " u";
    // Each class was added with a blank in front and substr(1) drops the first: bold with italic
    // gives "b i". A new mark needs its own class above, since a run that matched none would leave
    // classes empty and substr(1) would throw.
    html += "<span class=\"" + classes.substr(1) + "\">" + escape_html(run) + "</span>";
  }
  return html;
}

// Distances run from the page's top and left edges, because the box is absolute inside a relative
// section. The content goes in as it is, so callers pass HTML that is already escaped.
std::string line_html(double top_pt, double left_pt, const std::string& content) {
  return fmt::format("<div class=\"l\" style=\"top:{:.2f}pt;left:{:.2f}pt\">{}</div>", top_pt, left_pt,
                     content);
}

// Fixes the line's right end, so text of any length ends at the same place without its width being
// worked out. right_pt runs from the page's right edge.
std::string right_line_html(double top_pt, double right_pt, const std::string& content) {
  return fmt::format("<div class=\"l\" style=\"top:{:.2f}pt;right:{:.2f}pt\">{}</div>", top_pt, right_pt,
                     content);
}

// Measures shared by the title page and the script pages, in points. On letter paper text_right_pt
// is 612 - 108 - 432 = 72.
struct PageFrame {
  double width_pt;
  double text_right_pt;  // from the page's right edge to the text area's right edge
  std::string watermark;
};

// The watermark comes before the body so that the lines, positioned too, are painted over it. It
// is escaped here, while the body must already be HTML.
std::string page_html(const PageFrame& frame, const std::string& body) {
  std::string html = "<section class=\"page\">";
  if (!frame.watermark.empty()) html += "<div class=\"wm\">" + escape_html(frame.watermark) + "</div>";
  return html + body + "</section>";
}

// Places the laid-out lines of one page: row 10 lands at 72 + 10 * 12 = 192 points from the top.
// Right-aligned lines ignore their indent.
std::string script_page_html(const ScriptPage& page, int number, bool scene_numbers, const PageFrame& frame,
                             int columns) {
  std::string body;
  // Half the top margin, which keeps the number clear of row 0 at 72 points. The count covers
  // script pages only, so a title page in front does not shift it.
  if (number > 1) body += right_line_html(36, frame.text_right_pt, std::to_string(number) + ".");
  for (const auto& line : page.lines) {
    const double top = top_margin_pt + line.row * row_pt;
    const std::string content = marked_html(line.text);
    if (line.right_aligned) {
      body += right_line_html(top, frame.text_right_pt, content);
    } else {
      body += line_html(top, left_margin_pt + line.indent * column_pt, content);
    }
    // Both numbers stand three columns off the text. On letter paper the left one ends at 108 -
    // 21.6 = 86.4 points, given as 525.6 from the right edge, so longer numbers grow outwards. The
    // right one starts at 108 + 63 * 7.2 = 561.6.
    if (scene_numbers && !line.scene_number.empty()) {
      const std::string number = escape_html(line.scene_number);
      body += right_line_html(top, frame.width_pt - left_margin_pt + 3 * column_pt, number);
      body += line_html(top, left_margin_pt + (columns + 3) * column_pt, number);
    }
  }
  return page_html(frame, body);
}

// Keeps a blank sheet from being put in front when the title page was asked for but nothing was
// filled in. A missing title page arrives as null and fails the object test.
bool has_title_content(const nlohmann::json& title_page) {
  if (!title_page.is_object()) return false;
  for (const char* key : {"title", "subtitle", "basedOn", "leftContact", "rightContact", "author", "image"}) {
    if (!text_field(title_page, key).empty()) return true;
  }
  const auto authors = title_page.find("authors");
  if (authors != title_page.end() && authors->is_array()) {
    for (const auto& author : *authors) {
      if (author.is_string() && !author.get<std::string>().empty()) return true;
    }
  }
  return false;
}

// Keeps empty lines: "a", a blank line and "b" give three entries. The loop also runs at start ==
// size, so an empty text gives one empty line and a closing line break adds one at the end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Lays out the title page on the same grid as the script. The centred block runs down from a third
// of the height, row 18 of 54, with row as its cursor, so the order of the steps below is the
// order on paper. The contacts are placed from the bottom and do not touch the cursor.
std::string title_page_html(const nlohmann::json& title_page, const PageFrame& frame, int columns, int rows) {
  std::string body;
  int row = rows / 3;
  // Wraps one text, centres each line and moves the cursor past it. The given marks are added to
  // those read from the text, so emphasis typed by the writer survives. The size counts
  // characters, not bytes, so accented letters do not shift the line: 11 characters in 60 columns
  // start at (60 - 11) / 2 = 24.
  const auto centred = [&](const std::string& text, unsigned marks) {
    TextLine marked = parse_marked_text(text);
    for (auto& glyph : marked) glyph.marks |= marks;
    for (const auto& line : wrap(marked, columns)) {
      const int indent = std::max(0, (columns - static_cast<int>(line.size())) / 2);
      body += line_html(top_margin_pt + row * row_pt, left_margin_pt + indent * column_pt, marked_html(line));
      ++row;
    }
  };
  // The service has inlined a stored image; any other address was dropped.
  if (const auto image = text_field(title_page, "image"); image.starts_with("data:image/")) {
    body += "<img class=\"ti\" src=\"" + escape_html(image) + "\">";
  }
  const std::string title = upper_ascii(text_field(title_page, "title"));
  if (!title.empty()) centred(title, Mark::bold | Mark::underline);
  if (const auto subtitle = text_field(title_page, "subtitle"); !subtitle.empty()) {
    ++row;
    centred(subtitle, 0);
  }
  std::vector<std::string> authors;
  if (const auto list = title_page.find("authors"); list != title_page.end() && list->is_array()) {
    for (const auto& author : *list) {
      if (author.is_string() && !author.get<std::string>().empty())
        authors.push_back(author.get<std::string>());
    }
  }
  // The single author field counts only when the list gave no usable name, so a name present in
  // both does not print twice.
  if (authors.empty() && !text_field(title_page, "author").empty())
    authors.push_back(text_field(title_page, "author"));
  if (!authors.empty()) {
    // After a one-line title on row 18 the cursor is at 19, so "Written by" prints on row 22 and
    // the first name on row 24.
    row += 3;
    centred("Written by", 0);
    ++row;
    for (const auto& author : authors) centred(author, 0);
  }
  if (const auto based_on = text_field(title_page, "basedOn"); !based_on.empty()) {
    row += 2;
    centred(based_on, 0);
  }
  // Sets a block so that its last line falls on the last row: three lines on 54 rows take rows 51
  // to 53. The text is neither wrapped nor read for emphasis, so asterisks print as typed.
  const auto contact = [&](const std::string& text, bool right) {
    const auto lines = lines_of(text);
    int contact_row = rows - static_cast<int>(lines.size());
    for (const auto& line : lines) {
      const double top = top_margin_pt + contact_row++ * row_pt;
      const std::string content = escape_html(line);
      body += right ? right_line_html(top, frame.text_right_pt, content)
                    : line_html(top, left_margin_pt, content);
    }
  };
  if (const auto left = text_field(title_page, "leftContact"); !left.empty()) contact(left, false);
  if (const auto right = text_field(title_page, "rightContact"); !right.empty()) contact(right, true);
  return page_html({frame.width_pt, frame.text_right_pt, frame.watermark}, body);
}

// The printed typeface: the shipped Courier Prime, or a system face cut to the metrics of the
// Courier asked for (Nimbus Mono PS for Courier, Liberation Mono for Courier New). Every one of
// them sets ten characters to the inch, which the layout counts on; a machine without the system
// face prints in Courier Prime.
std::string font_stack(const std::string& font) {
  // The name asked for is only compared, not copied into the CSS. Any other name, or none, gives
  // the shipped face alone.
  std::string stack = fmt::format("'{}', monospace", screenplay_font_family);
  if (font == "Courier") return "'Nimbus Mono PS', " + stack;
  if (font == "Courier New") return "'Liberation Mono', " + stack;
  return stack;
}

// Doubled braces are literal braces for the formatter. "white-space: pre" keeps runs of blanks and
// stops the browser from wrapping lines that are already cut to width, and the last-child rule
// avoids an empty sheet at the end.
std::string stylesheet(const PageFrame& frame, double height_pt, const std::string& font) {
  return fmt::format(
      "@page {{ size: {0:.2f}pt {1:.2f}pt; margin: 0 }}"
      "html, body {{ margin: 0; padding: 0; }}"
      ".page {{ position: relative; width: {0:.2f}pt; height: {1:.2f}pt; overflow: hidden; break-after: page;"
      " font-family: {2}; font-size: 12pt; line-height: 12pt; color: #000; }}"
      ".page:last-child {{ break-after: auto; }}"
      ".l {{ position: absolute; white-space: pre; height: 12pt; }}"
      ".b {{ font-weight: bold; }} .i {{ font-style: italic; }} .u {{ text-decoration: underline; }}"
      ".ti {{ position: absolute; top: 90pt; left: 0; right: 0; margin: 0 auto; max-width: 60%; max-height: "
      "180pt; }}"
      ".wm {{ position: absolute; left: 0; right: 0; top: 45%; text-align: center; font-size: 60pt;"
      " line-height: 60pt; font-weight: bold; color: rgba(0, 0, 0, 0.09); transform: rotate(-45deg);"
      " white-space: nowrap; }}",
      frame.width_pt, height_pt, font_stack(font));
}

}  // namespace

// The first malformed line refuses the whole document with a message, before any layout is done,
// so no script prints with lines silently left out.
std::expected<Document, std::string> script_document(const TemplateInput& input) {
  const auto& data = input.data;
  const auto lines = data.find("lines");
  if (lines == data.end() || !lines->is_array())
    return std::unexpected("data.lines must be a list of script lines");
  std::vector<ScriptElement> elements;
  for (const auto& line : *lines) {
    if (!line.is_object() || !line.contains("type") || !line["type"].is_string()) {
      return std::unexpected("every entry of data.lines needs a type and a content text");
    }
    std::string column = text_field(line, "column");
    if (!column.empty() && column != "left" && column != "right") {
      return std::unexpected("a script line's column must be \"left\" or \"right\"");
    }
    elements.push_back({line["type"].get<std::string>(), text_field(line, "content"), std::move(column)});
  }
  const auto options = data.value("pdfOptions", nlohmann::json::object());
  const auto title_page = data.value("titlePage", nlohmann::json());

  // The text area: six inches wide on letter paper, the A4 page's narrower width in whole
  // characters; the page height less an inch at the top and at the bottom, in whole lines.
  const double width_pt = input.paper.width * 72;
  const double height_pt = input.paper.height * 72;
  // Letter gives (612 - 108 - 72) / 7.2 = 60 columns, and A4 about 415.3 / 7.2 = 57.7, cut to 57.
  // The 0.01 keeps a quotient that rounding left just under a whole number from losing a column.
  const int columns = std::min(60, static_cast<int>((width_pt - left_margin_pt - 72) / column_pt + 0.01));
  // Letter gives (792 - 144) / 12 = 54 rows, with the same allowance for rounding.
  const int rows = static_cast<int>((height_pt - 2 * top_margin_pt) / row_pt + 0.01);
  // The part of a column left over goes to the right margin: on A4 it is about 595.3 - 108 - 57 *
  // 7.2 = 76.9 points.
  const PageFrame frame{width_pt, width_pt - left_margin_pt - columns * column_pt,
                        text_field(options, "watermark")};

  std::string body;
  if (flag_field(options, "titlePage", false) && has_title_content(title_page)) {
    body += title_page_html(title_page, frame, columns, rows);
  }
  // The layout must get the same columns and rows that the frame was computed from, or
  // right-aligned lines and scene numbers would no longer line up with the wrapped text.
  const auto pages = lay_out_script(elements, {columns, rows, flag_field(options, "contd", true)});
  const bool scene_numbers = flag_field(options, "sceneNumbers", true);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    body += script_page_html(pages[i], static_cast<int>(i) + 1, scene_numbers, frame, columns);
  }

  // Read whether or not the title page prints, with the project's name as the fallback.
  std::string title = text_field(title_page, "title");
  if (title.empty()) title = text_field(data.value("project", nlohmann::json::object()), "name");
  Document document;
  document.html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + escape_html(title) +
                  "</title><style>" + input.screenplay_fonts +
                  stylesheet(frame, height_pt, text_field(options, "font")) + "</style></head><body>" + body +
                  "</body></html>";
  // The HTML draws its own margins and page numbers, so the setup gives only the paper size,
  // upright whatever orientation the input asks for.
  document.setup = PrintSetup{input.paper.width, input.paper.height, false, {}, {}, {}};
  document.title = title;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
