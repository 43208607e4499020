/*
 * Swaps characters one for one in its own copy, so a CR LF pair becomes two spaces.
 */
#include "functions/mail_text.hpp"

#include <algorithm>

namespace reelmark::backend::functions {

std::string one_line(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

}  // namespace reelmark::backend::functions
