#pragma once
// "script": the screenplay in the industry layout. data: {project {name}, lines [{type,
// content}], pdfOptions {titlePage, sceneNumbers, font, watermark, contd}, titlePage}. The lines
// are laid out here (script_layout) and printed as fixed lines: Courier-metric 12 pt in the
// chosen Courier, scene numbers in both margins, "(MORE)" and "(CONT'D)" around split speeches
// unless contd is false, page numbers from the second page, the title page in front when asked
// for and it has content, the watermark across every page. Always portrait.
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> script_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
