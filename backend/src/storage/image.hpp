#pragma once
// Resized renditions of stored images through libvips. The rendition keeps the stored format
// (PNG, JPEG or WebP); other types cannot be transformed. Images larger than
// max_source_pixels are refused before they are decoded, so a small file that claims a huge
// size cannot take the server's memory. Safe to call from several threads at once.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "storage/transform.hpp"

namespace reelmark::backend::storage {

inline constexpr std::uint64_t max_source_pixels = 100'000'000;

struct Rendition {
  std::string bytes;
  std::string content_type;
};

// Whether objects of this media type ("image/png") can be transformed.
[[nodiscard]] bool is_transformable(std::string_view media_type);

[[nodiscard]] std::expected<Rendition, std::string> render_image(std::string_view bytes,
                                                                 std::string_view media_type,
                                                                 const Transform& transform);

}  // namespace reelmark::backend::storage
