/*
 * Takes an exclusive flock on a file, retrying until it succeeds or the patience runs out. The
 * open descriptor is the lock: it moves into the returned ElectionLock, and an error return closes
 * it.
 */
#include "plugins/single_instance/election_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fmt/core.h>

namespace reelmark::shell::plugins::single_instance {

std::expected<ElectionLock, std::string> ElectionLock::acquire(const std::filesystem::path& file,
                                                               std::chrono::milliseconds patience) {
  // O_CLOEXEC matters because a program started later would otherwise inherit the descriptor and
  // keep the lock alive.
  log::UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!fd) return std::unexpected(fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return std::unexpected(fmt::format("cannot lock {}: {}", file.string(), std::strerror(errno)));
    }
    // The deadline is checked after a failed try, so even a patience of 0 gets one attempt.
    if (std::chrono::steady_clock::now() > deadline) {
      return std::unexpected(fmt::format("{} stayed locked by another process", file.string()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ElectionLock(std::move(fd));
}

}  // namespace reelmark::shell::plugins::single_instance
