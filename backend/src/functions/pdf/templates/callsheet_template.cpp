/*
 * Turns a page that arrives as finished HTML into a Document ready to print. The page is checked
 * first, then the sheet's fonts go into its head, and paper size, margins and footer are set
 * beside it. A page that fails a check comes back as an error text, with no Document built.
 */
#include "functions/pdf/templates/callsheet_template.hpp"

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// A call sheet's page is at most this large, its inlined images included.
constexpr std::size_t largest_sheet = 16U * 1024U * 1024U;

// The margins below are written in millimetres: 14 mm becomes 14 / 25.4, about 0.55 inches.
constexpr double inches_per_mm = 1 / 25.4;

}  // namespace

std::expected<Document, std::string> callsheet_document(const TemplateInput& input) {
  const auto& data = input.data;
  const auto html = data.find("html");
  // The type test has to come before get_ref, which throws on a value that is not a string.
  if (html == data.end() || !html->is_string() || html->get_ref<const std::string&>().empty())
    return std::unexpected("html must be the call sheet's page");
  if (html->get_ref<const std::string&>().size() > largest_sheet)
    return std::unexpected("the call sheet's page is too large");
  // Name and date are joined by a dot only when both are there; the text is escaped below because
  // it goes into the footer's markup.
  std::string meta = text_field(data, "exportedBy");
  if (const auto date = text_field(data, "exportDate"); !date.empty())
    meta += (meta.empty() ? "" : " · ") + date;

  Document document;
  document.html = with_head_style(html->get<std::string>(), input.sheet_fonts);
  // The page's own rule asks for the same margins; the browser prints on these.
  document.setup =
      PrintSetup{input.paper.width,
                 input.paper.height,
                 input.landscape,
                 {12 * inches_per_mm, 14 * inches_per_mm, 10 * inches_per_mm, 14 * inches_per_mm},
                 "",
                 "<div style=\"width:100%;font-size:6.5pt;color:#7a746b;padding:0 14mm;display:flex;"
                 "justify-content:space-between;font-family:sans-serif\"><span>" +
                     escape_html(meta) +
                     "</span><span>Page <span class=\"pageNumber\"></span> of <span "
                     "class=\"totalPages\"></span></span></div>"};
  return document;
}

}  // namespace reelmark::backend::functions::pdf
