#pragma once
// `reelmark-backend serve` and `reelmark-backend keys`.
#include <cstdint>
#include <filesystem>
#include <string>

namespace reelmark::backend::server {

struct ServeOptions {
  std::filesystem::path data_dir{};
  std::uint16_t port = 54321;  // 0 picks a free one
  std::string database_url{};  // empty: the embedded cluster in data_dir
  std::filesystem::path migrations{};
  std::filesystem::path fonts{};  // one font package folder per brand font family
  // Where uploaded objects live; empty: <data_dir>/storage. Backends of one database share one.
  std::filesystem::path storage_dir{};
  std::string sync_url{};                   // the canvas sync service; empty: its files are not purged
  unsigned workspace_purge_seconds = 3600;  // between removals of expired deleted workspaces
};

// Starts everything, prints the listening address on stdout, serves until SIGINT or SIGTERM,
// then stops in reverse order. Throws with the cause when something cannot start.
void serve(const ServeOptions& options);

// The text of <data_dir>/keys.json; throws when the server has not created it yet.
[[nodiscard]] std::string read_keys(const std::filesystem::path& data_dir);

}  // namespace reelmark::backend::server
