// Replaces a file so that a crash leaves either its old or its new content: the bytes go to a
// temporary file beside it, are flushed to disk, and the temporary file is renamed over the target
// (then the folder is flushed too). An existing target keeps its permission bits; a new file gets
// 0644. On failure the temporary file is removed and the target is untouched.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::fs {

[[nodiscard]] std::expected<void, std::string> write_atomically(const std::filesystem::path& target,
                                                                std::string_view bytes);

}  // namespace reelmark::shell::plugins::fs
