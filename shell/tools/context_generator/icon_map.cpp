/*
 * Turns a text drawing of an icon into RGBA bytes: one pass over the lines collects the palette
 * and the rows, a second over the rows writes the pixels. Each row is checked against the palette
 * as it is read, so a colour has to be defined above the first row that uses it. The first
 * malformed line ends the read with its number in the message.
 */
#include "context_generator/icon_map.hpp"

#include <array>
#include <charconv>
#include <map>
#include <optional>

#include <fmt/core.h>

namespace reelmark::shell::context::generator {
namespace {

// The check on end rejects a pair with only one good digit, such as "4g", which from_chars alone
// would accept. "FF800040" gives 255, 128, 0, 64.
std::optional<std::array<std::uint8_t, 4>> parse_rgba(std::string_view hex) {
  if (hex.size() != 8) return std::nullopt;
  std::array<std::uint8_t, 4> channels{};
  for (std::size_t i = 0; i < 4; ++i) {
    const char* first = hex.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return channels;
}

bool is_palette_line(std::string_view line) { return line.size() == 10 && line[1] == ' '; }

}  // namespace

std::expected<IconPixels, std::string> read_icon_map(std::string_view text) {
  std::map<char, std::array<std::uint8_t, 4>> palette;
  std::vector<std::string_view> rows;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (is_palette_line(line)) {
      const auto colour = parse_rgba(line.substr(2));
      if (!colour) {
        return std::unexpected(
            fmt::format("line {}: \"{}\" is not an RRGGBBAA colour", number, line.substr(2)));
      }
      // A repeated character replaces the earlier colour, even for rows already read, because
      // pixels become colours only after the whole text has been read.
      palette[line.front()] = *colour;
      continue;
    }
    if (!rows.empty() && line.size() != rows.front().size()) {
      return std::unexpected(fmt::format("line {}: row of {} pixels, the first row has {}", number,
                                         line.size(), rows.front().size()));
    }
    for (char pixel : line) {
      if (!palette.contains(pixel)) {
        return std::unexpected(fmt::format("line {}: pixel '{}' is not in the palette", number, pixel));
      }
    }
    rows.push_back(line);
  }
  if (rows.empty()) return std::unexpected(std::string("the icon has no rows of pixels"));
  IconPixels icon;
  icon.width = static_cast<std::uint32_t>(rows.front().size());
  icon.height = static_cast<std::uint32_t>(rows.size());
  icon.rgba.reserve(std::size_t{icon.width} * icon.height * 4);
  for (const auto row : rows) {
    for (char pixel : row) {
      const auto& colour = palette.at(pixel);
      icon.rgba.insert(icon.rgba.end(), colour.begin(), colour.end());
    }
  }
  return icon;
}

}  // namespace reelmark::shell::context::generator
