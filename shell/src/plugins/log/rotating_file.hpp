// The log file on disk: one active file "<base>.log" that is rotated by size into
// "<base>_YYYY-MM-DD_HH-MM-SS.log" (UTC), keeping a fixed number of rotated files.
// Not thread-safe: the sink that owns it holds the lock.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/log/unique_fd.hpp"

namespace reelmark::shell::log {

struct RotationPolicy {
  std::filesystem::path directory;
  std::string base_name;
  std::uintmax_t max_size = 0;
  std::size_t kept_rotated = 0;
  std::function<std::chrono::system_clock::time_point()> clock;
};

class RotatingFile {
 public:
  // Creates the directory, opens the active file for appending and takes its size. A file that
  // is already full is rotated at once, then the oldest rotated files beyond the kept number are
  // deleted. Problems with those two steps do not stop logging; they are handed to `on_problem`.
  [[nodiscard]] static std::expected<RotatingFile, std::string> open(
      RotationPolicy policy, const std::function<void(const std::string&)>& on_problem);

  // Appends the bytes, rotating first when they would take the file past the limit. A file that
  // holds nothing is never rotated, so a single line longer than the limit gets a file of its own.
  [[nodiscard]] std::expected<void, std::string> write(std::string_view bytes);

  [[nodiscard]] std::uintmax_t size() const { return size_; }
  [[nodiscard]] std::filesystem::path active_path() const;

  // File name of a rotation at `when`; "<base>_2026-01-31_23-59-07.log".
  [[nodiscard]] static std::string rotated_name(std::string_view base_name,
                                                std::chrono::system_clock::time_point when);

 private:
  explicit RotatingFile(RotationPolicy policy) : policy_(std::move(policy)) {}

  [[nodiscard]] std::expected<void, std::string> open_active();
  [[nodiscard]] std::expected<void, std::string> rotate();
  // Deletes the oldest rotated files until at most `keep` remain.
  [[nodiscard]] std::expected<void, std::string> prune(std::size_t keep) const;
  [[nodiscard]] std::expected<std::vector<std::filesystem::path>, std::string> rotated_files() const;

  RotationPolicy policy_;
  UniqueFd fd_;
  std::uintmax_t size_ = 0;
};

}  // namespace reelmark::shell::log
