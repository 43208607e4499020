#pragma once
// "visual-callsheet": a call sheet the page has rendered itself, with its own page rule and print
// stylesheet. data: {html, exportedBy, exportDate}. The page is printed as sent on the call
// sheet's margins, with the sheet's typeface inlined into its head and a running footer of who
// exported it, when, and the page number; its images were inlined by the service.
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> callsheet_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
