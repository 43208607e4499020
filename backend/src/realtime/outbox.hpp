#pragma once
// The frames waiting to be written to one connection, bounded by count and by bytes, so a
// client that reads slowly holds a fixed amount of memory and never slows the others: when a
// frame does not fit, push refuses it and the connection is closed.
#include <cstddef>
#include <deque>

#include "realtime/protocol.hpp"

namespace reelmark::backend::realtime {

struct OutboxLimits {
  std::size_t frames = 4096;
  std::size_t bytes = 16 * 1024 * 1024;
};

class Outbox {
 public:
  explicit Outbox(OutboxLimits limits) : limits_(limits) {}

  // False (and nothing queued) when the frame would pass either limit. A single frame larger
  // than the byte limit is taken when the queue is empty, so it is not refused for ever.
  [[nodiscard]] bool push(Frame frame);
  [[nodiscard]] bool empty() const { return frames_.empty(); }
  [[nodiscard]] const Frame& front() const { return frames_.front(); }
  void pop();
  void clear();
  [[nodiscard]] std::size_t size() const { return frames_.size(); }
  [[nodiscard]] std::size_t bytes() const { return bytes_; }
  [[nodiscard]] const OutboxLimits& limits() const { return limits_; }

 private:
  OutboxLimits limits_;
  std::deque<Frame> frames_;
  std::size_t bytes_ = 0;
};

}  // namespace reelmark::backend::realtime
