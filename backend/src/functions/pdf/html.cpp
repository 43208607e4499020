/*
 * Escapes text for use in HTML and places a stylesheet in a finished page.
 */
#include "functions/pdf/html.hpp"

namespace reelmark::backend::functions::pdf {

// A single pass writes each input character once, so the ampersand of a reference just added is
// not escaped again.
std::string escape_html(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string with_head_style(std::string html, std::string_view css) {
  if (css.empty()) return html;
  const std::string style = "<style>" + std::string(css) + "</style>";
  // Being last in the head, the css wins over earlier rules of equal weight.
  const auto head = html.find("</head>");
  if (head == std::string::npos) return style + html;
  html.insert(head, style);
  return html;
}

}  // namespace reelmark::backend::functions::pdf
