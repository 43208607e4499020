/*
 * Queues one connection's frames while bytes_ stays the sum of their sizes; front and pop need a
 * queue that is not empty.
 */
#include "realtime/outbox.hpp"

namespace reelmark::backend::realtime {

bool Outbox::push(Frame frame) {
  if (frames_.size() >= limits_.frames) return false;
  if (!frames_.empty() && bytes_ + frame.size() > limits_.bytes) return false;
  bytes_ += frame.size();
  frames_.push_back(std::move(frame));
  return true;
}

void Outbox::pop() {
  bytes_ -= frames_.front().size();
  frames_.pop_front();
}

void Outbox::clear() {
  frames_.clear();
  bytes_ = 0;
}

}  // namespace reelmark::backend::realtime
