#pragma once
// How the targets read their input: plain text split into lines and parts, so seeds and the
// inputs a run finds stay readable and can be written by hand.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace reelmark::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text before the first occurrence of separator, and the text after it (all of it and
// nothing when the separator is absent).
inline std::pair<std::string_view, std::string_view> split_once(std::string_view text,
                                                                std::string_view separator) {
  const auto at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace reelmark::fuzz
