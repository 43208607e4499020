#pragma once
// The bytes of stored objects, one file per version under <root>/<bucket>/<version>. A version
// is written whole (temporary file, flush, rename) before any row names it and is never
// rewritten: an overwrite writes a new version and the row is switched to it, so a reader sees
// the old or the new bytes, never half of either. Files whose version no row names (a crash
// between writing and committing, a version replaced while another request read it) are
// removed by sweep(), which leaves files younger than a grace period alone, so an upload
// whose row is not committed yet keeps its file. Safe to use from several threads at once.
#include <chrono>
#include <expected>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace reelmark::backend::storage {

class ObjectFiles {
 public:
  explicit ObjectFiles(std::filesystem::path root) : root_(std::move(root)) {}

  // Stores bytes as a new version of the bucket and returns its id.
  [[nodiscard]] std::expected<std::string, std::string> write(std::string_view bucket,
                                                              std::string_view bytes) const;
  [[nodiscard]] std::expected<std::string, std::string> read(std::string_view bucket,
                                                             std::string_view version) const;
  // Best effort: a file that cannot be removed is logged and left for the next sweep.
  void remove(std::string_view bucket, std::string_view version) const;
  // Removes every file older than grace that is not one of the live {bucket, version} pairs.
  void sweep(const std::set<std::pair<std::string, std::string>>& live, std::chrono::seconds grace) const;

 private:
  [[nodiscard]] std::filesystem::path path_of(std::string_view bucket, std::string_view version) const;

  std::filesystem::path root_;
};

// A new random version id: 32 lower-case hexadecimal digits.
[[nodiscard]] std::string new_version_id();
// Whether text has the form of a version id (and so names a file inside its bucket's folder).
[[nodiscard]] bool is_version_id(std::string_view text);

// An entity tag for the bytes (a quoted hash).
[[nodiscard]] std::string entity_tag(std::string_view bytes);

}  // namespace reelmark::backend::storage
