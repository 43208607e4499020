// One stored body -> its uncompressed bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace reelmark::shell::assets {

// Decodes `body` as exactly one complete Brotli stream into a new buffer. Nothing when the stream
// is invalid, truncated or followed by further bytes.
[[nodiscard]] std::optional<std::string> decode_brotli(std::span<const std::uint8_t> body);

}  // namespace reelmark::shell::assets
