#pragma once
// An append-only log file with a size cap. Once the file holds the cap, it is rotated at the next
// line end: <name>.1 … <name>.<kept> shift up by one (the oldest is removed), the file becomes
// <name>.1 and a fresh one is started, so the log never takes more than about (kept + 1) caps. A
// line that never ends is cut once the file holds twice the cap. Rotation only renames, so a crash
// at any moment leaves every line written so far in one of the files.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/fd.hpp"

namespace reelmark::backend::files {

struct LogLimits {
  std::uintmax_t file_bytes = 16 * 1024 * 1024;
  int kept = 4;  // rotated files beside the current one; at least 1
};

// One writer; not shared between threads.
class RotatingLog {
 public:
  // Opens path for appending (created with mode 0600); a file that already holds the cap is
  // rotated first, so a new run starts a fresh file and the last one's lines are kept.
  static std::expected<RotatingLog, std::string> open(std::filesystem::path path, LogLimits limits);

  // Writes text whole; the error names the file and the cause.
  std::expected<void, std::string> append(std::string_view text);

  [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

 private:
  RotatingLog(std::filesystem::path path, LogLimits limits) : path_(std::move(path)), limits_(limits) {}
  std::expected<void, std::string> open_current();
  std::expected<void, std::string> rotate();
  std::expected<void, std::string> write(std::string_view text);

  std::filesystem::path path_;
  LogLimits limits_;
  Fd fd_;
  std::uintmax_t size_ = 0;
  bool at_line_start_ = true;
};

}  // namespace reelmark::backend::files
