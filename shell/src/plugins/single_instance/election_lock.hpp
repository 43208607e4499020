// The lock under which a starting process looks for a running instance and, finding none, starts
// listening itself, so two processes started at once end with exactly one listening. Held only
// for those few steps; the kernel drops it with the process, so a crash never leaves it taken.
#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>

#include "plugins/log/unique_fd.hpp"

namespace reelmark::shell::plugins::single_instance {

class ElectionLock {
 public:
  // Waits at most `patience` for a process that holds the lock.
  [[nodiscard]] static std::expected<ElectionLock, std::string> acquire(const std::filesystem::path& file,
                                                                        std::chrono::milliseconds patience);
  void release() { fd_.reset(); }  // closing the descriptor drops the lock

 private:
  explicit ElectionLock(log::UniqueFd fd) : fd_(std::move(fd)) {}
  log::UniqueFd fd_;
};

}  // namespace reelmark::shell::plugins::single_instance
