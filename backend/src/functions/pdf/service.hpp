#pragma once
// What generate-pdf keeps between requests: the browser that prints, the templates, the
// inlined fonts and the reader of stored images.
#include <filesystem>
#include <mutex>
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
        fonts_dir_(settings.fonts_dir) {}

  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] const StorageImages& images() const { return images_; }
  [[nodiscard]] const TemplateRegistry& templates() const { return templates_; }
  [[nodiscard]] const std::string& screenplay_fonts() const { return fonts().screenplay; }
  [[nodiscard]] const std::string& math_stylesheet() const { return fonts().math; }
  [[nodiscard]] const std::string& sheet_fonts() const { return fonts().sheet; }
  [[nodiscard]] const RemoteImages& remote_images() const { return remote_images_; }

 private:
  struct InlinedFonts {
    std::string screenplay;
    std::string math;
    std::string sheet;
  };
  // Read with the first print rather than at start-up: encoding megabytes of font files held
  // up the server's first answer. Any number of request threads may ask at once.
  const InlinedFonts& fonts() const {
    std::call_once(fonts_read_, [this] {
      fonts_ = {inlined_font_faces(fonts_dir_ / screenplay_font_package),
                inlined_math_stylesheet(fonts_dir_.parent_path() / math_package),
                inlined_font_faces(fonts_dir_ / sheet_font_package)};
    });
    return fonts_;
  }

  Renderer renderer_;
  StorageImages images_;
  TemplateRegistry templates_;
  std::filesystem::path fonts_dir_;
  mutable std::once_flag fonts_read_;
  mutable InlinedFonts fonts_;
  RemoteImages remote_images_ = public_remote_images();
};

}  // namespace reelmark::backend::functions::pdf
