#pragma once
// Files that are replaced whole: the new content goes to a temporary file beside the target,
// is flushed to disk and renamed over it, so a crash leaves either the old or the new file.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace reelmark::backend::files {

// Writes content to path with the given permission bits; the error names the path and cause.
[[nodiscard]] std::expected<void, std::string> write_atomically(const std::filesystem::path& path,
                                                                std::string_view content, mode_t mode);

// The whole file, or an error naming the path and cause.
[[nodiscard]] std::expected<std::string, std::string> read_whole(const std::filesystem::path& path);

}  // namespace reelmark::backend::files
