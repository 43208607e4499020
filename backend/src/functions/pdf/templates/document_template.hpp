#pragma once
// "blocknote-document": a rich document the page has laid out itself. data: {documentTitle,
// project {name}?, exportDate, exportedBy, html}. The page is printed as sent, with the math
// typesetter's stylesheet and fonts added and a running header of the title and the project;
// its images were inlined by the service and its links are checked by the renderer.
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> rich_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
