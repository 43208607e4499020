#include "db/output_capture.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

namespace reelmark::backend::db {

OutputCapture::OutputCapture(files::RotatingLog& log) : log_(log) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("cannot make a pipe for the database's output: ") +
                             std::strerror(errno));
  }
  read_end_ = files::Fd(ends[0]);
  write_end_ = files::Fd(ends[1]);
  stop_ = files::Fd(::eventfd(0, EFD_CLOEXEC));
  // Only the read end is non-blocking (the child's writes wait for room, they are never lost).
  if (!stop_.valid() || ::fcntl(read_end_.get(), F_SETFL, O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot set up the database's output pipe: ") +
                             std::strerror(errno));
  }
  reader_ = std::thread([this] { read_until_stopped(); });
}

OutputCapture::~OutputCapture() { finish(); }

void OutputCapture::finish() {
  if (!reader_.joinable()) return;
  close_child_end();
  const std::uint64_t one = 1;
  if (::write(stop_.get(), &one, sizeof one) != sizeof one) {
    spdlog::error("cannot stop the database log's reader: {}", std::strerror(errno));
  }
  reader_.join();
}

void OutputCapture::read_until_stopped() {
  bool reported = false;  // one log line for a failing log file, not one per write
  std::array<char, 16384> buffer{};
  for (bool stopping = false; !stopping;) {
    std::array<pollfd, 2> ready{{{read_end_.get(), POLLIN, 0}, {stop_.get(), POLLIN, 0}}};
    if (::poll(ready.data(), ready.size(), -1) < 0) {
      if (errno == EINTR) continue;
      spdlog::error("the database log's reader stopped: {}", std::strerror(errno));
      read_end_.reset();  // the child's writes fail rather than wait for a reader that is gone
      return;
    }
    stopping = ready[1].revents != 0;
    // Everything the pipe holds now; on stopping that is the rest of the child's output.
    for (;;) {
      const auto n = ::read(read_end_.get(), buffer.data(), buffer.size());
      if (n == 0) return;  // every writer has closed its end
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) break;
      if (n < 0) {
        spdlog::error("cannot read the database's output: {}", std::strerror(errno));
        read_end_.reset();
        return;
      }
      auto appended = log_.append({buffer.data(), static_cast<std::size_t>(n)});
      if (!appended && !reported) {
        spdlog::error("the database log: {}", appended.error());
        reported = true;
      }
    }
  }
}

}  // namespace reelmark::backend::db
