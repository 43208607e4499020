/*
 * A move-only owner of a descriptor, with -1 standing for none. Moving or releasing leaves -1
 * behind, so the destructor of the emptied object closes nothing.
 */
#pragma once
// Owns one file descriptor and closes it once.
#include <unistd.h>

#include <utility>

namespace reelmark::backend::files {

class Fd {
 public:
  explicit Fd(int fd = -1) noexcept : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    // Without this check a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }

  [[nodiscard]] int get() const noexcept { return fd_; }
  [[nodiscard]] bool valid() const noexcept { return fd_ >= 0; }
  // Gives up ownership without closing.
  int release() noexcept { return std::exchange(fd_, -1); }
  void reset() noexcept {
    if (fd_ >= 0) ::close(fd_);
    // Cleared so that a second reset, or the destructor after it, cannot close a number the system
    // has since given to another file.
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace reelmark::backend::files
