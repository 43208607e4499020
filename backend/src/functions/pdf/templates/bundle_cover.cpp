/*
 * Builds the cover and table of contents that open a combined export. The request's bundle and
 * entries are checked before any markup is written, so a wrong shape ends in an error and not in a
 * half-built page. After that the HTML grows from top to bottom in one string: styles in the
 * brand's accent, the header with its export and paper lines, then a table row per entry. Page
 * numbers are printed as the request gives them; nothing here counts pages.
 */
#include "functions/pdf/templates/bundle_cover.hpp"

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"
#include "functions/pdf/templates/table_template.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Takes whole JSON numbers only: 12 gives "12", while 12.5, the string "12" and a missing key give
// empty text, which callers treat as nothing to show.
std::string number_text(const nlohmann::json& object, const char* key) {
  const auto it = object.is_object() ? object.find(key) : object.end();
  if (it == object.end() || !it->is_number_integer()) return {};
  return std::to_string(it->get<long long>());
}

}  // namespace

std::expected<Document, std::string> bundle_cover_document(const TemplateInput& input) {
  const auto& data = input.data;
  // A missing bundle counts as an empty one and still prints a cover with no contents rows; one
  // that is present but no object, null included, is refused. The entries below follow the same
  // rule with an array.
  const auto bundle = data.is_object() && data.contains("bundle") ? data["bundle"] : nlohmann::json::object();
  if (!bundle.is_object()) return std::unexpected("bundle must be an object");
  const auto entries = bundle.contains("entries") ? bundle["entries"] : nlohmann::json::array();
  if (!entries.is_array()) return std::unexpected("bundle.entries must be an array");

  const auto project = data.contains("project") ? data["project"] : nlohmann::json::object();
  const std::string name = text_field(project, "name");
  // The fallback serves the page's title element, the heading and the document's title alike, so
  // the three agree.
  const std::string title = name.empty() ? "Untitled Project" : name;
  const auto brand = table_brand(data);
  const auto accent = brand_accent(brand);

  // Braces are doubled in the stylesheet because it passes through fmt::format, where a single
  // pair marks an argument; {0} is the accent, used for the heading and the rule under "Contents".
  std::string html =
      "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + escape_html(title) + "</title><style>" +
      fmt::format(
          "html, body {{ margin: 0; font-family: 'DejaVu Sans', sans-serif; color: #111827; }}"
          "header img {{ max-height: 48pt; max-width: 160pt; margin-bottom: 18pt; }}"
          ".kicker {{ font-size: 9pt; letter-spacing: 0.12em; text-transform: uppercase; color: "
          "#6b7280; }}"
          "h1 {{ font-size: 28pt; margin: 4pt 0 8pt; color: {0}; }}"
          ".meta {{ font-size: 9pt; color: #4b5563; margin-bottom: 28pt; }}"
          "h2 {{ font-size: 12pt; border-bottom: 1pt solid {0}; padding-bottom: 4pt; }}"
          "table {{ width: 100%; border-collapse: collapse; font-size: 11pt; }}"
          "td {{ padding: 7pt 4pt; border-bottom: 0.5pt solid #e5e7eb; vertical-align: top; }}"
          "tr {{ break-inside: avoid; }}"
          ".desc {{ display: block; font-size: 9pt; color: #6b7280; }}"
          ".page {{ text-align: right; white-space: nowrap; width: 60pt; }}",
          accent) +
      "</style></head><body><header>";
  if (brand.logo.starts_with("data:image/")) html += "<img src=\"" + escape_html(brand.logo) + "\">";
  html += "<div class=\"kicker\">Combined document</div><h1>" + escape_html(title) + "</h1>";

  std::string meta = brand.name;
  for (const auto& part : {text_field(data, "exportedBy"), text_field(data, "exportDate")}) {
    if (!part.empty()) meta += (meta.empty() ? "" : " · ") + part;
  }
  // Built from whichever parts are present: "A4", "Portrait" and 12 give "A4, Portrait · 12
  // pages", and without the labels just "12 pages".
  std::string paper = text_field(bundle, "sizeLabel");
  const auto orientation = text_field(bundle, "orientationLabel");
  if (!orientation.empty()) paper += (paper.empty() ? "" : ", ") + orientation;
  const auto total = number_text(bundle, "totalPages");
  if (!total.empty()) paper += (paper.empty() ? "" : " · ") + total + " pages";
  // The line break is written only between two filled lines, so a missing one leaves no blank
  // line.
  html += "<div class=\"meta\">" + escape_html(meta) + (meta.empty() || paper.empty() ? "" : "<br>") +
          escape_html(paper) + "</div></header><h2>Contents</h2><table>";
  for (const auto& entry : entries) {
    html += "<tr><td>" + escape_html(text_field(entry, "label"));
    const auto descriptor = text_field(entry, "descriptor");
    if (!descriptor.empty()) html += "<span class=\"desc\">" + escape_html(descriptor) + "</span>";
    // An entry without a whole startPage keeps its row, with the page cell left empty.
    html += "</td><td class=\"page\">" + escape_html(number_text(entry, "startPage")) + "</td></tr>";
  }
  html += "</table></body></html>";

  Document document;
  document.html = std::move(html);
  // The last field, which holds the page-number footer in the boards' setup, stays empty here, so
  // the cover prints no page numbers of its own.
  document.setup =
      PrintSetup{input.paper.width, input.paper.height, input.landscape, {0.75, 0.75, 0.75, 0.75}, {}, {}};
  document.title = title;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
