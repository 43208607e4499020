#pragma once
// Text into HTML: every template writes client-supplied text through these.
#include <string>
#include <string_view>

namespace reelmark::backend::functions::pdf {

// The text with &, <, >, " and ' written as character references.
[[nodiscard]] std::string escape_html(std::string_view text);

// The page with a style element of the css added at the end of its head (in front of the page
// when it has no head); the page unchanged for empty css.
[[nodiscard]] std::string with_head_style(std::string html, std::string_view css);

}  // namespace reelmark::backend::functions::pdf
