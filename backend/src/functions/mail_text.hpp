#pragma once
// Text that server functions put into mail they compose.
#include <string>

namespace reelmark::backend::functions {

// A stored name made fit for a mail header: its line breaks become spaces.
[[nodiscard]] std::string one_line(std::string text);

}  // namespace reelmark::backend::functions
