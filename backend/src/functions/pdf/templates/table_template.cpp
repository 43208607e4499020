/*
 * Prints a table that another template has filled in: a header with logo and title, rows in titled
 * groups, and a footer with page numbers. table_document does the work and escapes the texts it is
 * given, so templates pass plain text. table_brand, brand_accent and cell_text are shared helpers
 * that read the branding, settle the colour and turn JSON values into text.
 */
#include "functions/pdf/templates/table_template.hpp"

#include <numeric>
#include <regex>

#include <fmt/format.h>

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// The accent is pasted into three rules as it is, so it has to come from brand_accent. The header
// group makes the browser repeat the headings on each page, and a row is kept whole at a page
// break.
std::string stylesheet(const std::string& accent) {
  return fmt::format(
      "html, body {{ margin: 0; padding: 0; font-family: 'DejaVu Sans', sans-serif; font-size: "
      "9pt;"
      " color: #111827; }}"
      "header {{ display: flex; align-items: center; gap: 12pt; margin-bottom: 12pt; }}"
      "header img {{ max-height: 36pt; max-width: 120pt; }}"
      "h1 {{ font-size: 16pt; margin: 0; color: {0}; }}"
      ".sub {{ font-size: 10pt; color: #374151; }} .meta {{ font-size: 8pt; color: #6b7280; }}"
      // The column widths are shares of the page, but a column never gets narrower than its
      // longest word, so a heading or a short value such as NIGHT neither runs into its
      // neighbour nor breaks inside the word.
      "table {{ width: 100%; border-collapse: collapse; }}"
      "thead {{ display: table-header-group; }}"
      "th {{ background: {0}; color: #fff; text-align: left; font-weight: 600; padding: 4pt 5pt; }}"
      "td {{ padding: 4pt 5pt; border-bottom: 0.5pt solid #d1d5db; vertical-align: top;"
      " overflow-wrap: break-word; white-space: pre-wrap; }}"
      "tr {{ break-inside: avoid; }}"
      "tr.group th {{ background: #f3f4f6; color: {0}; font-size: 10pt; padding-top: 8pt; }}"
      ".r {{ text-align: right; }}",
      accent);
}

// Shows the subtitle at the left, or the title when there is none.
std::string footer(const TableDocument& table) {
  const std::string left = table.subtitle.empty() ? table.title : table.subtitle;
  return "<div style=\"width:100%;font-size:7pt;color:#6b7280;padding:0 0.5in;display:flex;"
         "justify-content:space-between;font-family:sans-serif\"><span>" +
         escape_html(left) +
         "</span><span>Page <span class=\"pageNumber\"></span> of <span "
         "class=\"totalPages\"></span></span></div>";
}

}  // namespace

// Accepts only "#" and six hex digits, because the value goes straight into the stylesheet.
// "#abc", "red" or an empty text gives the default dark grey. The pattern is built once and kept.
std::string brand_accent(const TableBrand& brand) {
  static const std::regex colour("^#[0-9a-fA-F]{6}$");
  return std::regex_match(brand.primary_color, colour) ? brand.primary_color : "#1f2937";
}

// Branding counts only when custom_branding is the boolean true; the text "true" or the number 1
// does not switch it on. Otherwise the brand is empty, which leaves out name and logo and gives
// the default accent.
TableBrand table_brand(const nlohmann::json& data) {
  const auto branding = data.find("companyBranding");
  if (branding == data.end() || !branding->is_object()) return {};
  const auto on = branding->find("custom_branding");
  if (on == branding->end() || !on->is_boolean() || !on->get<bool>()) return {};
  return {text_field(*branding, "name"), text_field(*branding, "primary_color"),
          text_field(*branding, "logo_url")};
}

// Turns a JSON value into what a cell shows: true gives "Yes", 2.50 gives "2.5", and the list "A",
// "", 3 gives "A, 3". Null and objects give an empty text, which callers also use to tell that a
// cell is unfilled.
std::string cell_text(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "Yes" : "No";
  // Must come before the general number test, which is true for integers too: with "{:g}" 1234567
  // would print as 1.23457e+06.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) return fmt::format("{:g}", value.get<double>());
  if (value.is_array()) {
    std::string joined;
    for (const auto& item : value) {
      const auto text = cell_text(item);
      if (text.empty()) continue;
      joined += (joined.empty() ? "" : ", ") + text;
    }
    return joined;
  }
  return {};
}

Document table_document(const TableDocument& table, const TemplateInput& input) {
  // Widths below zero count as zero here and in the shares below, so the shares still add up to
  // 100.
  const double total =
      std::accumulate(table.columns.begin(), table.columns.end(), 0.0,
                      [](double sum, const TableColumn& c) { return sum + std::max(c.width, 0.0); });
  std::string html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + escape_html(table.title) +
                     "</title><style>" + stylesheet(brand_accent(table.brand)) +
                     "</style></head><body><header>";
  if (table.brand.logo.starts_with("data:image/"))
    html += "<img src=\"" + escape_html(table.brand.logo) + "\">";
  html += "<div><h1>" + escape_html(table.title) + "</h1>";
  if (!table.subtitle.empty()) html += "<div class=\"sub\">" + escape_html(table.subtitle) + "</div>";
  std::string meta = table.brand.name;
  for (const auto& part : {table.exported_by, table.export_date}) {
    if (!part.empty()) meta += (meta.empty() ? "" : " · ") + part;
  }
  if (!meta.empty()) html += "<div class=\"meta\">" + escape_html(meta) + "</div>";
  html += "</div></header><table><colgroup>";
  for (const auto& column : table.columns) {
    // Widths 0.6 and 2.6 give 18.75% and 81.25%. When no column has a width they share the page
    // equally, four columns getting 25% each.
    const double share = total > 0 ? std::max(column.width, 0.0) / total * 100 : 100.0 / table.columns.size();
    html += fmt::format("<col style=\"width:{:.2f}%\">", share);
  }
  html += "</colgroup><thead><tr>";
  for (const auto& column : table.columns) {
    html +=
        std::string(column.align_right ? "<th class=\"r\">" : "<th>") + escape_html(column.label) + "</th>";
  }
  html += "</tr></thead>";
  // A table body per group; one without a title simply gets no heading row.
  for (const auto& group : table.groups) {
    html += "<tbody>";
    if (!group.title.empty()) {
      html += fmt::format("<tr class=\"group\"><th colspan=\"{}\">{}</th></tr>", table.columns.size(),
                          escape_html(group.title));
    }
    for (const auto& row : group.rows) {
      html += "<tr>";
      for (const auto& column : table.columns) {
        // A missing key or a row that is not an object becomes null and prints as an empty cell,
        // so the values after it stay under their own headings.
        const auto value = row.is_object() && row.contains(column.key) ? row[column.key] : nlohmann::json();
        html += std::string(column.align_right ? "<td class=\"r\">" : "<td>") +
                escape_html(cell_text(value)) + "</td>";
      }
      html += "</tr>";
    }
    html += "</tbody>";
  }
  html += "</table></body></html>";

  Document document;
  document.html = std::move(html);
  // The same margins as the storyboard cards, with the paper and orientation taken from the input.
  document.setup = PrintSetup{
      input.paper.width, input.paper.height, input.landscape, {0.5, 0.5, 0.6, 0.5}, {}, footer(table)};
  document.title = table.title;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
