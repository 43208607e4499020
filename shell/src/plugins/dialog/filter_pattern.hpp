// The file-name pattern of one extension of a dialog filter. The page names "any file" with the
// extension "*"; it must match every name, also names without a dot.
#pragma once

#include <string>
#include <string_view>

namespace reelmark::shell::plugins::dialog {

std::string filter_pattern(std::string_view extension);

}  // namespace reelmark::shell::plugins::dialog
