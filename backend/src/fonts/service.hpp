#pragma once
// The font API behind /fonts/v1, read by a page's stylesheet link and the browser's font
// loader, which send no headers (the route is open):
//   GET /fonts/v1/css2?family=<name>:wght@<w>;<w>…   text/css: the family's @font-face rules
//   GET /fonts/v1/files/<package>/<file>.woff2|.woff  the font files those rules name
// Each family is a font package folder under the root ("<root>/open-sans/400.css",
// "<root>/open-sans/files/…"). Handlers only read files, so any worker thread may call them.
#include <filesystem>

#include "http/message.hpp"

namespace reelmark::backend::fonts {

class FontService {
 public:
  explicit FontService(std::filesystem::path root);

  [[nodiscard]] http::Response handle(const http::Request& request) const;

 private:
  [[nodiscard]] http::Response stylesheet(const http::Request& request) const;
  [[nodiscard]] http::Response font_file(std::string_view rest) const;

  std::filesystem::path root_;
};

}  // namespace reelmark::backend::fonts
