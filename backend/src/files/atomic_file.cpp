#include "files/atomic_file.hpp"

#include "files/fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace reelmark::backend::files {
namespace {

std::string failure(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

std::expected<void, std::string> write_atomically(const std::filesystem::path& path, std::string_view content,
                                                  mode_t mode) {
  auto temporary = path;
  temporary += ".tmp-" + std::to_string(::getpid());
  Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (fd.get() < 0) return std::unexpected(failure("cannot create", temporary));
  // The umask may have narrowed the bits, or the file may have existed: set the ones we mean.
  if (::fchmod(fd.get(), mode) != 0) {
    const auto error = failure("cannot set the mode of", temporary);
    ::unlink(temporary.c_str());
    return std::unexpected(error);
  }
  for (std::size_t done = 0; done < content.size();) {
    const auto n = ::write(fd.get(), content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const auto error = failure("cannot write", temporary);
      ::unlink(temporary.c_str());
      return std::unexpected(error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0 || ::close(fd.release()) != 0) {
    const auto error = failure("cannot flush", temporary);
    ::unlink(temporary.c_str());
    return std::unexpected(error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const auto error = failure("cannot replace", path);
    ::unlink(temporary.c_str());
    return std::unexpected(error);
  }
  // The rename itself is durable only once the directory is flushed.
  const auto parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  Fd dir(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return {};
}

std::expected<std::string, std::string> read_whole(const std::filesystem::path& path) {
  // One read into a string of the file's size: stored objects are megabytes, and a stream
  // copy would move every byte several times.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::unexpected(failure("cannot read", path));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(failure("cannot read", path));
  std::string text;
  std::size_t done = 0;
  std::optional<std::string> failed;
  // Filled straight by read(), without zeroing first.
  text.resize_and_overwrite(static_cast<std::size_t>(info.st_size), [&](char* data, std::size_t size) {
    while (done < size) {
      const auto n = ::read(fd.get(), data + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = failure("cannot read", path);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  });
  // Past the size fstat gave (a file that grew, a pipe) the rest comes in small pieces.
  for (char more[4096]; !failed;) {
    const auto n = ::read(fd.get(), more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = failure("cannot read", path);
    if (n <= 0) break;
    text.append(more, static_cast<std::size_t>(n));
  }
  if (failed) return std::unexpected(*failed);
  return text;
}

}  // namespace reelmark::backend::files
