/*
 * Counts page objects by scanning the PDF's bytes, without parsing its structure.
 */
#include "functions/pdf/page_count.hpp"

#include <cctype>

namespace reelmark::backend::functions::pdf {

int page_count(std::string_view pdf) {
  constexpr std::string_view type = "/Type";
  int pages = 0;
  for (auto at = pdf.find(type); at != std::string_view::npos; at = pdf.find(type, at + type.size())) {
    auto rest = pdf.substr(at + type.size());
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    if (!rest.starts_with("/Page")) continue;
    rest.remove_prefix(5);
    // The next character decides: "/Type /Pages" leaves "s" and is skipped, while
    // "/Type/Page/Parent" leaves "/" and counts.
    if (rest.empty() || !std::isalnum(static_cast<unsigned char>(rest.front()))) ++pages;
  }
  return pages;
}

}  // namespace reelmark::backend::functions::pdf
