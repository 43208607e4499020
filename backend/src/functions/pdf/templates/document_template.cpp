/*
 * Wraps a finished HTML page as a Document with a running header and footer. The page is checked
 * for type and size before it is copied, then the math stylesheet is put into its head. Title,
 * project, exporter and date go only into the header, and the title is also set on the Document.
 */
#include "functions/pdf/templates/document_template.hpp"

#include "functions/pdf/fields.hpp"
#include "functions/pdf/html.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// A document page is at most this large, its inlined images included.
constexpr std::size_t largest_page = 48U * 1024U * 1024U;

}  // namespace

std::expected<Document, std::string> rich_document(const TemplateInput& input) {
  const auto& data = input.data;
  const auto html = data.find("html");
  if (html == data.end() || !html->is_string() || html->get_ref<const std::string&>().empty())
    return std::unexpected("html must be the document's page");
  // The size is in bytes and is taken before the stylesheet is added; a page of exactly 48 MiB
  // passes.
  if (html->get_ref<const std::string&>().size() > largest_page)
    return std::unexpected("the document's page is too large");
  const auto title = text_field(data, "documentTitle");
  // The contains test must come first, since operator[] on a const object needs the key to exist.
  const auto project = data.contains("project") ? text_field(data["project"], "name") : std::string();
  std::string meta = text_field(data, "exportedBy");
  if (const auto date = text_field(data, "exportDate"); !date.empty())
    meta += (meta.empty() ? "" : " · ") + date;

  // These texts come from the data, so they are escaped before they join the markup. Project
  // "Harbor" with title "Notes" gives "Harbor · Notes"; without a project the title stands alone.
  const std::string running =
      "<div style=\"width:100%;font-size:7pt;color:#6b7280;padding:0 0.75in;display:flex;"
      "justify-content:space-between;font-family:sans-serif\"><span>" +
      escape_html(project.empty() ? title : project + " · " + title) + "</span><span>" + escape_html(meta) +
      "</span></div>";
  Document document;
  document.html = with_head_style(html->get<std::string>(), input.math_stylesheet);
  // The side margins equal the 0.75in padding in the header and footer, which keeps their text in
  // line with the body; change them together.
  document.setup =
      PrintSetup{input.paper.width,
                 input.paper.height,
                 input.landscape,
                 {0.75, 0.75, 0.75, 0.75},
                 running,
                 "<div style=\"width:100%;font-size:7pt;color:#6b7280;text-align:right;padding:0 "
                 "0.75in;font-family:sans-serif\">Page <span class=\"pageNumber\"></span> of <span "
                 "class=\"totalPages\"></span></div>"};
  document.title = title;
  return document;
}

}  // namespace reelmark::backend::functions::pdf
