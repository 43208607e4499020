// The default window icon's source: a palette and one character per pixel (window-icon.txt).
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::shell::context::generator {

struct IconPixels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// Lines starting with "#" are comments; "<char> <RRGGBBAA>" lines define the palette; every
// other line is one row of pixels. All rows must have the same length and only palette characters.
[[nodiscard]] std::expected<IconPixels, std::string> read_icon_map(std::string_view text);

}  // namespace reelmark::shell::context::generator
