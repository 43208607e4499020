/*
 * Turns an extension, given without its dot, into a glob: "mp4" becomes "*.mp4".
 */
#include "plugins/dialog/filter_pattern.hpp"

namespace reelmark::shell::plugins::dialog {

std::string filter_pattern(std::string_view extension) {
  if (extension == "*") return "*";
  return "*." + std::string(extension);
}

}  // namespace reelmark::shell::plugins::dialog
