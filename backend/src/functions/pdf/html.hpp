#pragma once
// Text into HTML: every template writes client-supplied text through these.
#include <string>
#include <string_view>

namespace reelmark::backend::functions::pdf {

// The text with &, <, >, " and ' written as character references.
[[nodiscard]] std::string escape_html(std::string_view text);

}  // namespace reelmark::backend::functions::pdf
