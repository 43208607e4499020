// Which paths the file-system commands may touch. A path is made absolute (relative paths lie in
// $APPDATA), then resolved as the kernel will walk it (resolve_path), so `..` and symbolic links
// are followed to where they really lead; that resolved path must match an allow pattern and no
// deny pattern. A path that cannot be resolved (a `..` past a missing folder, a link loop) is
// refused. Patterns name their base folder by variable (BaseDirs); a pattern whose variable names
// no folder here admits nothing. Paths the user picked in a dialog are admitted as well, each
// exactly (a picked folder, not what lies below it) and in its resolved form, until the program
// ends. The commands then act on the resolved path without following links (open_folder), so a
// link put in place after the check leads nowhere.
//
// Threads: any thread may check paths and add picked ones; the picked list has its own lock.
#pragma once

#include <expected>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/fs/base_dirs.hpp"

namespace reelmark::shell::plugins::fs {

struct ScopePatterns {
  std::vector<std::string> allow;  // e.g. "$APPDATA/**"
  std::vector<std::string> deny;
};

class FsScope {
 public:
  FsScope(const ScopePatterns& patterns, BaseDirs dirs);

  // The resolved path the command acts on, or "forbidden path: <the path made absolute>".
  [[nodiscard]] std::expected<std::filesystem::path, std::string> admit(std::string_view path) const;

  // Admits exactly this path from now on (a file or folder picked in a dialog).
  void allow_picked(const std::filesystem::path& path);

  [[nodiscard]] std::filesystem::path absolute(std::string_view path) const;

 private:
  [[nodiscard]] bool matches(const std::vector<std::string>& globs, const std::string& path) const;

  BaseDirs dirs_;
  std::vector<std::string> allow_;
  std::vector<std::string> deny_;
  mutable std::mutex picked_mutex_;
  std::vector<std::string> picked_;
};

}  // namespace reelmark::shell::plugins::fs
