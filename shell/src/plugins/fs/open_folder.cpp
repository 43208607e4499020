/*
 * Walks from "/" to a folder one component at a time, holding a descriptor for the folder reached
 * so far and opening the next name relative to it. Both entry points share this walk and differ
 * only in whether a missing component is created. Errors travel back as errno values.
 */
#include "plugins/fs/open_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace reelmark::shell::plugins::fs {
namespace {

// O_PATH with O_NOFOLLOW alone would open a symbolic link itself; O_DIRECTORY makes that fail,
// since a link is not a folder.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::expected<log::UniqueFd, int> walk(const std::filesystem::path& folder, bool create) {
  if (!folder.is_absolute()) return std::unexpected(EINVAL);
  log::UniqueFd current(::open("/", kFolderFlags));
  if (!current) return std::unexpected(errno);
  for (const auto& part : folder.relative_path()) {
    if (part.empty()) continue;  // the empty name after a trailing slash
    log::UniqueFd next(::openat(current.get(), part.c_str(), kFolderFlags));
    if (!next && errno == ENOENT && create) {
      // EEXIST: made meanwhile by someone else, which the open below checks like any other.
      if (::mkdirat(current.get(), part.c_str(), 0777) != 0 && errno != EEXIST) return std::unexpected(errno);
      // Reopened with the same flags, so a link or file that won the race for this name still
      // fails.
      next = log::UniqueFd(::openat(current.get(), part.c_str(), kFolderFlags));
    }
    if (!next) return std::unexpected(errno);
    current = std::move(next);
  }
  return current;
}

}  // namespace

std::expected<log::UniqueFd, int> open_folder(const std::filesystem::path& folder) {
  return walk(folder, false);
}

std::expected<log::UniqueFd, int> make_folders(const std::filesystem::path& folder) {
  return walk(folder, true);
}

}  // namespace reelmark::shell::plugins::fs
