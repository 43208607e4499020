#pragma once
// The number of pages of a PDF the browser printed: its page objects ("/Type /Page", not the
// "/Type /Pages" tree nodes). The browser writes page dictionaries uncompressed.
#include <string_view>

namespace reelmark::backend::functions::pdf {

[[nodiscard]] int page_count(std::string_view pdf);

}  // namespace reelmark::backend::functions::pdf
