#pragma once
// "bundle-cover": the first pages of a combined export. data: {project {name}, exportedBy,
// exportDate, bundle {sizeLabel, orientationLabel, docCount, totalPages, entries [{label,
// descriptor, startPage}]}, companyBranding}. The project's name, who exported it and when, the
// paper, then the table of contents: one row per part with the page it starts on. The client
// counts the pages this prints and renumbers when the contents run onto a second page.
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> bundle_cover_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
