// One stored body -> its uncompressed bytes, or just a check that it is whole and its first bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace reelmark::shell::assets {

// Decodes `body` as exactly one complete Brotli stream into a new buffer. Nothing when the stream
// is invalid, truncated or followed by further bytes.
[[nodiscard]] std::optional<std::string> decode_brotli(std::span<const std::uint8_t> body);

// Checks `body` as decode_brotli does, through a small buffer instead of a copy of the whole file,
// and keeps the first `prefix_bytes` decoded bytes (fewer for a shorter file). Nothing when
// decode_brotli would refuse it.
[[nodiscard]] std::optional<std::string> brotli_prefix(std::span<const std::uint8_t> body,
                                                       std::size_t prefix_bytes);

}  // namespace reelmark::shell::assets
