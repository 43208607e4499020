#pragma once
// What generate-pdf keeps between requests: the browser that prints, the templates, the
// inlined fonts and the reader of stored images.
#include <filesystem>
#include <string>

#include "functions/pdf/bundled_fonts.hpp"
#include "functions/pdf/remote_images.hpp"
#include "functions/pdf/renderer.hpp"
#include "functions/pdf/storage_images.hpp"
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

struct PdfSettings {
  RendererSettings renderer;
  // The web-font packages the backend ships (the font API's folder).
  std::filesystem::path fonts_dir;
  // Where storage keeps the objects' bytes (<data dir>/storage).
  std::filesystem::path storage_root;
};

class PdfService {
 public:
  PdfService(db::Database& database, const PdfSettings& settings)
      : renderer_(settings.renderer),
        images_(database, settings.storage_root),
        templates_(standard_templates()),
        screenplay_fonts_(inlined_font_faces(settings.fonts_dir / screenplay_font_package)),
        math_stylesheet_(inlined_math_stylesheet(settings.fonts_dir.parent_path() / math_package)),
        sheet_fonts_(inlined_font_faces(settings.fonts_dir / sheet_font_package)) {}

  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] const StorageImages& images() const { return images_; }
  [[nodiscard]] const TemplateRegistry& templates() const { return templates_; }
  [[nodiscard]] const std::string& screenplay_fonts() const { return screenplay_fonts_; }
  [[nodiscard]] const std::string& math_stylesheet() const { return math_stylesheet_; }
  [[nodiscard]] const std::string& sheet_fonts() const { return sheet_fonts_; }
  [[nodiscard]] const RemoteImages& remote_images() const { return remote_images_; }

 private:
  Renderer renderer_;
  StorageImages images_;
  TemplateRegistry templates_;
  std::string screenplay_fonts_;
  std::string math_stylesheet_;
  std::string sheet_fonts_;
  RemoteImages remote_images_ = public_remote_images();
};

}  // namespace reelmark::backend::functions::pdf
