// Whole-file reads and writes for the build step. A write goes to a temporary file beside the
// target and is renamed over it, so an interrupted build leaves the old file or the new one.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace reelmark::shell::embed {

[[nodiscard]] std::expected<std::string, std::string> read_file(const std::filesystem::path& path);

[[nodiscard]] std::expected<void, std::string> write_file_atomically(const std::filesystem::path& path,
                                                                     std::string_view content);

}  // namespace reelmark::shell::embed
