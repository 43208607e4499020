// Opens a folder by its resolved absolute path without following any symbolic link: one
// component at a time from "/", each opened relative to the one before with O_NOFOLLOW, so a
// component swapped for a link after the path was checked fails the open instead of leading
// elsewhere. The descriptors are O_PATH ones: like the kernel's own walk they need only search
// permission, and they serve as the folder of openat, mkdirat, fstatat and renameat.
#pragma once

#include <expected>
#include <filesystem>

#include "plugins/log/unique_fd.hpp"

namespace reelmark::shell::plugins::fs {

// The folder's descriptor, or the errno of the component that failed.
[[nodiscard]] std::expected<log::UniqueFd, int> open_folder(const std::filesystem::path& folder);

// The same, first creating each missing component inside the one before it (mode 0777 less the
// umask).
[[nodiscard]] std::expected<log::UniqueFd, int> make_folders(const std::filesystem::path& folder);

}  // namespace reelmark::shell::plugins::fs
