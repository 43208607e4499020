// Brotli compression of the page's files, in parallel, with a cache in the build tree so a
// rebuild compresses only files whose content changed.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::shell::embed {

struct CompressionSettings {
  int quality = 11;
  unsigned threads = 1;
  std::optional<std::filesystem::path> cache;  // folder; created when missing
};

[[nodiscard]] std::expected<std::vector<std::uint8_t>, std::string> brotli_compress(std::string_view content,
                                                                                    int quality);

// One compressed body per content, in the same order. Cache entries not used by this run are
// removed, so the cache holds exactly the current page.
[[nodiscard]] std::expected<std::vector<std::vector<std::uint8_t>>, std::string> compress_all(
    std::span<const std::string> contents, const CompressionSettings& settings);

}  // namespace reelmark::shell::embed
