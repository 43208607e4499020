#pragma once
// What generate-pdf keeps between requests: the browser that prints and the templates.
#include "functions/pdf/renderer.hpp"
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

class PdfService {
 public:
  explicit PdfService(RendererSettings settings) : renderer_(std::move(settings)), templates_(standard_templates()) {}

  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] const TemplateRegistry& templates() const { return templates_; }

 private:
  Renderer renderer_;
  TemplateRegistry templates_;
};

}  // namespace reelmark::backend::functions::pdf
