#include "files/rotating_log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace reelmark::backend::files {
namespace fs = std::filesystem;
namespace {

std::string log_failure(std::string_view what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

fs::path numbered(const fs::path& path, int n) {
  auto out = path;
  out += "." + std::to_string(n);
  return out;
}

// A rename whose source is absent has nothing to move (fewer old files than kept so far).
bool renamed(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

std::expected<RotatingLog, std::string> RotatingLog::open(fs::path path, LogLimits limits) {
  if (limits.kept < 1 || limits.file_bytes == 0) {
    return std::unexpected("the log " + path.string() +
                           " needs a size cap above 0 and at least one old file kept");
  }
  RotatingLog log(std::move(path), limits);
  if (auto opened = log.open_current(); !opened) return std::unexpected(opened.error());
  if (log.size_ >= limits.file_bytes) {
    if (auto rotated = log.rotate(); !rotated) return std::unexpected(rotated.error());
  }
  return log;
}

std::expected<void, std::string> RotatingLog::open_current() {
  Fd fd(::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  if (!fd.valid()) return std::unexpected(log_failure("cannot open", path_));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    return std::unexpected(log_failure("cannot read the size of", path_));
  }
  size_ = static_cast<std::uintmax_t>(info.st_size);
  // A file whose last line was cut off goes on with that line before it may rotate.
  char last = '\n';
  if (size_ > 0 && ::pread(fd.get(), &last, 1, info.st_size - 1) != 1) last = '\n';
  at_line_start_ = last == '\n';
  fd_ = std::move(fd);
  return {};
}

std::expected<void, std::string> RotatingLog::rotate() {
  // The fresh file is made first: when that fails nothing has moved, and lines go on into the
  // current file.
  auto next = path_;
  next += ".next";
  Fd fresh(::open(next.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600));
  if (!fresh.valid()) return std::unexpected(log_failure("cannot create", next));
  // Oldest first, so no rename ever lands on a file that still holds lines.
  if (::unlink(numbered(path_, limits_.kept).c_str()) != 0 && errno != ENOENT) {
    return std::unexpected(log_failure("cannot remove", numbered(path_, limits_.kept)));
  }
  for (int n = limits_.kept - 1; n >= 1; --n) {
    if (!renamed(numbered(path_, n), numbered(path_, n + 1))) {
      return std::unexpected(log_failure("cannot rotate", numbered(path_, n)));
    }
  }
  if (!renamed(path_, numbered(path_, 1))) {
    return std::unexpected(log_failure("cannot rotate", path_));
  }
  if (::rename(next.c_str(), path_.c_str()) != 0) {
    return std::unexpected(log_failure("cannot start a fresh", path_));
  }
  fd_ = std::move(fresh);
  size_ = 0;
  at_line_start_ = true;
  return {};
}

std::expected<void, std::string> RotatingLog::append(std::string_view text) {
  const std::uintmax_t cap = limits_.file_bytes;
  while (!text.empty()) {
    if (size_ >= cap && (at_line_start_ || size_ >= 2 * cap)) {
      if (auto rotated = rotate(); !rotated) return rotated;
    }
    std::size_t n = text.size();
    if (size_ < cap) {
      n = static_cast<std::size_t>(std::min<std::uintmax_t>(n, cap - size_));
    } else {
      // Past the cap: finish the current line, but never beyond twice the cap.
      const auto end = text.find('\n');
      if (end != std::string_view::npos) n = end + 1;
      n = static_cast<std::size_t>(std::min<std::uintmax_t>(n, 2 * cap - size_));
    }
    if (auto written = write(text.substr(0, n)); !written) return written;
    text.remove_prefix(n);
  }
  return {};
}

std::expected<void, std::string> RotatingLog::write(std::string_view text) {
  while (!text.empty()) {
    const auto n = ::write(fd_.get(), text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(log_failure("cannot write", path_));
    size_ += static_cast<std::uintmax_t>(n);
    at_line_start_ = text[static_cast<std::size_t>(n) - 1] == '\n';
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace reelmark::backend::files
