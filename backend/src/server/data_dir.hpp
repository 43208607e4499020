#pragma once
// The backend's data directory: one serving process at a time (an advisory lock that the
// kernel drops when the process dies, however it dies), the token secret and keys.json.
#include <filesystem>
#include <string>

#include "files/fd.hpp"

namespace reelmark::backend::server {

class DataDirLock {
 public:
  // Creates the directory (mode 0700) when missing and takes its lock; throws naming the
  // process that holds it.
  explicit DataDirLock(const std::filesystem::path& dir);

 private:
  files::Fd fd_;  // the lock lasts as long as the descriptor
};

// The default data directory: $XDG_DATA_HOME/reelmark/backend, else
// ~/.local/share/reelmark/backend.
[[nodiscard]] std::filesystem::path default_data_dir();

}  // namespace reelmark::backend::server
