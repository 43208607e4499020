#pragma once
// What a template test asks of a rendered document: whether a piece of text is in it.
#include <string>
#include <string_view>

namespace reelmark::backend::functions::pdf::template_test {

inline bool shows(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace reelmark::backend::functions::pdf::template_test
