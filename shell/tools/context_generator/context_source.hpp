// Writes the C++ source that builds the shipped configuration: every value as code, nothing
// left to read from a file at run time.
#pragma once

#include <string>

#include "context_generator/app_config.hpp"
#include "context_generator/icon_map.hpp"

namespace reelmark::shell::context::generator {

[[nodiscard]] std::string context_source(const AppConfig& config, const IconPixels& icon);

}  // namespace reelmark::shell::context::generator
