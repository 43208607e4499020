#pragma once
// "generate-pdf": one document of a template, printed to PDF.
//   request  {templateType, data, orientation?, pageSize?, projectId?} with data carrying the
//            template's content (and companyBranding, exportTimeZone, exportedBy)
//   answer   the PDF (application/pdf), or {error} with 400 (bad request, unknown template
//            type), 401 (no signed-in caller), 403 (not a member of projectId), 504 (rendering
//            timed out) or 500
// Every PDF handed out has its pdf_exports row, written as the caller once it is printed; a PDF
// whose row cannot be written is not handed out.
#include "functions/pdf/service.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response generate_pdf(const FunctionCall& call, pdf::PdfService& service);

}  // namespace reelmark::backend::functions
