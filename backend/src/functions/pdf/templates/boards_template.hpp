#pragma once
// "document-boards": boards of a project in one PDF. data: {project {name}, documents [{title,
// docType, beats [{title, description, pdfBgHex, pdfAccentHex}], snapshotDataUrl}], exportDate,
// exportedBy, companyBranding}. Each board starts a page under its title and type: a beat board
// as its numbered beat cards in their print colours, any other board as its picture (a data:
// image URL; anything else is left out).
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

// The label a board type is shown with; other types as they are.
[[nodiscard]] std::string board_type_label(const std::string& doc_type);

[[nodiscard]] std::expected<Document, std::string> boards_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
