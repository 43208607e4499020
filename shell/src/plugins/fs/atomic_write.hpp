// Replaces a file so that a crash leaves either its old or its new content: the bytes go to a
// temporary file beside it, are flushed to disk, and the temporary file is renamed over the target
// (then the folder is flushed too). An existing regular file keeps its permission bits; anything
// else (a new file, a symbolic link, which is replaced rather than written through) gets 0644. On
// failure the temporary file is removed and the target is untouched.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::fs {

// For the shell's own files: the folder is opened by its path, links and all.
[[nodiscard]] std::expected<void, std::string> write_atomically(const std::filesystem::path& target,
                                                                std::string_view bytes);

// The same inside a folder already open (a page's path reached without following links): the
// target is `target.filename()` inside `folder`; `target` names it in errors.
[[nodiscard]] std::expected<void, std::string> write_atomically(int folder,
                                                                const std::filesystem::path& target,
                                                                std::string_view bytes);

}  // namespace reelmark::shell::plugins::fs
