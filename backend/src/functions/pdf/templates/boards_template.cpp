/*
 * Builds the printable HTML page for a project's boards and the paper setup that goes with it.
 * boards_document checks the list, writes the header with logo, project name and export line, then
 * appends one section per board; a beat board's section is in turn made of beat cards. The helpers
 * return finished markup and keep no state between calls, so text from the request is escaped at
 * the spot where it is inserted. Colours are the exception: they are matched against a strict
 * pattern instead.
 */
#include "functions/pdf/templates/boards_template.hpp"

#include <regex>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

constexpr const char* board_default_bg = "#f4f4f5";
constexpr const char* board_default_accent = "#71717a";

// The result goes into a style attribute unescaped, so the whole value must be a hash and six hex
// digits. "#1A2b3c" passes; "#fff", "red" and an empty string give the fallback.
std::string board_colour_or(const std::string& value, const char* fallback) {
  static const std::regex colour("^#[0-9a-fA-F]{6}$");
  return std::regex_match(value, colour) ? value : fallback;
}

const char* board_stylesheet =
    "html, body { margin: 0; padding: 0; font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; color: "
    "#111827; }"
    "header { display: flex; align-items: center; gap: 12pt; margin-bottom: 14pt; }"
    "header img { max-height: 36pt; max-width: 120pt; }"
    "h1 { font-size: 16pt; margin: 0; } .meta { font-size: 8pt; color: #6b7280; }"
    "section { break-before: page; } section.first { break-before: auto; }"
    "h2 { font-size: 13pt; margin: 0 0 2pt; } .type { font-size: 8pt; color: #6b7280; margin-bottom: 10pt; }"
    ".beats { display: grid; grid-template-columns: repeat(2, 1fr); gap: 8pt; }"
    ".beat { break-inside: avoid; border-left: 4pt solid; border-radius: 4pt; padding: 6pt 8pt; }"
    ".beat .n { font-size: 7pt; font-weight: 700; } .beat .t { font-weight: 700; font-size: 10pt; }"
    ".beat .d { white-space: pre-wrap; overflow-wrap: anywhere; margin-top: 2pt; }"
    ".picture { max-width: 100%; max-height: 8in; } .empty { color: #6b7280; }";

// The accent colours both the card's left border and its number. The number comes from the caller,
// as the card does not know its place in the list.
std::string beat_card(const nlohmann::json& beat, std::size_t number) {
  const auto title = text_field(beat, "title");
  return fmt::format(
      "<div class=\"beat\" style=\"background:{};border-color:{}\"><div class=\"n\" "
      "style=\"color:{}\">{}</div>"
      "<div class=\"t\">{}</div><div class=\"d\">{}</div></div>",
      board_colour_or(text_field(beat, "pdfBgHex"), board_default_bg),
      board_colour_or(text_field(beat, "pdfAccentHex"), board_default_accent),
      board_colour_or(text_field(beat, "pdfAccentHex"), board_default_accent), number,
      escape_html(title.empty() ? "Untitled" : title), escape_html(text_field(beat, "description")));
}

// The "first" class switches off the page break, which lets the first board share its page with
// the document header; the later ones each open a new page.
std::string board_section(const nlohmann::json& board, bool first) {
  const auto title = text_field(board, "title");
  const auto type = text_field(board, "docType");
  std::string html = std::string(first ? "<section class=\"first\">" : "<section>") + "<h2>" +
                     escape_html(title.empty() ? "Untitled" : title) + "</h2><div class=\"type\">" +
                     escape_html(board_type_label(type)) + "</div>";
  const auto beats = board.find("beats");
  if (type == "beatboard") {
    // A missing, mistyped or empty list prints a note rather than an empty grid.
    if (beats == board.end() || !beats->is_array() || beats->empty())
      return html + "<p class=\"empty\">No beats.</p></section>";
    html += "<div class=\"beats\">";
    std::size_t number = 0;
    for (const auto& beat : *beats) {
      // The number grows for printed cards only: with an entry that is no object between two
      // beats, the cards still read 1 and 2.
      if (beat.is_object()) html += beat_card(beat, ++number);
    }
    return html + "</div></section>";
  }
  const auto picture = text_field(board, "snapshotDataUrl");
  // Other addresses are not written into the page, so printing does not try to load them; the
  // board then gets the note below.
  if (picture.starts_with("data:image/"))
    return html + "<img class=\"picture\" src=\"" + escape_html(picture) + "\"></section>";
  return html + "<p class=\"empty\">No picture of this board.</p></section>";
}

}  // namespace

std::string board_type_label(const std::string& doc_type) {
  if (doc_type == "whiteboard") return "Whiteboard";
  if (doc_type == "diagram") return "Diagram";
  if (doc_type == "beatboard") return "Beat Board";
  if (doc_type == "file") return "File";
  if (doc_type == "richdoc") return "Document";
  if (doc_type == "slides") return "Slides";
  if (doc_type == "script") return "Script";
  return doc_type;
}

std::expected<Document, std::string> boards_document(const TemplateInput& input) {
  const auto& data = input.data;
  const auto documents = data.find("documents");
  // An absent or mistyped list is refused, while an empty one is accepted and prints the header
  // alone.
  if (documents == data.end() || !documents->is_array()) return std::unexpected("documents must be a list");
  // The contains check has to come first, because reading a missing key of a const JSON object
  // with [] is undefined.
  const auto project = data.contains("project") ? text_field(data["project"], "name") : std::string();
  const auto brand = table_brand(data);

  std::string html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + escape_html(project) +
                     "</title><style>" + board_stylesheet + "</style></head><body><header>";
  if (brand.logo.starts_with("data:image/")) html += "<img src=\"" + escape_html(brand.logo) + "\">";
  html += "<div><h1>" + escape_html(project) + "</h1>";
  std::string meta = brand.name;
  // The separator is written only once something stands before it: no brand, "Ann" and "3 May"
  // give "Ann · 3 May".
  for (const auto& part : {text_field(data, "exportedBy"), text_field(data, "exportDate")}) {
    if (!part.empty()) meta += (meta.empty() ? "" : " · ") + part;
  }
  if (!meta.empty()) html += "<div class=\"meta\">" + escape_html(meta) + "</div>";
  html += "</div></header>";
  // Cleared after a board is printed, not after an entry is read, so a skipped entry at the start
  // does not push the first board onto a second page.
  bool first = true;
  for (const auto& board : *documents) {
    if (!board.is_object()) continue;
    html += board_section(board, first);
    first = false;
  }
  html += "</body></html>";

  Document document;
  document.html = std::move(html);
  // The browser fills the pageNumber and totalPages spans while printing. The footer carries its
  // own inline styles because the page's stylesheet does not apply to it.
  document.setup =
      PrintSetup{input.paper.width,
                 input.paper.height,
                 input.landscape,
                 {0.5, 0.5, 0.6, 0.5},
                 {},
                 "<div style=\"width:100%;font-size:7pt;color:#6b7280;text-align:right;padding:0 0.5in;"
                 "font-family:sans-serif\">Page <span class=\"pageNumber\"></span> of <span "
                 "class=\"totalPages\"></span></div>"};
  document.title = project;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
