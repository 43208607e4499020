#pragma once
// The document templates of generate-pdf, by templateType. A template turns the request's data
// into one HTML document and the way it is printed; it never fetches anything, so a template
// sees only what the request carries and what the service inlined.
#include <expected>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "functions/pdf/renderer.hpp"

namespace reelmark::backend::functions::pdf {

struct Paper {
  double width;  // inches, portrait
  double height;
};

struct TemplateInput {
  const nlohmann::json& data;
  Paper paper;
  bool landscape = false;
  std::string page_size;  // "letter" or "a4"
  // The screenplay's typeface as inlined @font-face rules (bundled_fonts).
  const std::string& screenplay_fonts;
  // The math typesetter's stylesheet with its fonts inlined (bundled_fonts).
  std::string_view math_stylesheet{};
  // The call sheet's sans-serif typeface as inlined @font-face rules (bundled_fonts).
  std::string_view sheet_fonts{};
};

struct Document {
  std::string html;
  PrintSetup setup;
  std::string title;  // what the export history shows beside the kind; may be empty
};

// The document, or what is wrong with the data (answered as a 400).
using Template = std::function<std::expected<Document, std::string>(const TemplateInput&)>;

class TemplateRegistry {
 public:
  // Registering a type twice is a programming error.
  void add(std::string type, Template build);
  [[nodiscard]] const Template* find(std::string_view type) const;

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

// Every template this build carries.
[[nodiscard]] TemplateRegistry standard_templates();

}  // namespace reelmark::backend::functions::pdf
