/*
 * Keeps a queue of failure times for each key and tells whether the key is blocked at a given
 * moment. New times go in at the back and expire from the front, so the times passed in should not
 * run backwards. blocked, record_failure and clear take the mutex; forget_stale expects it to be
 * held already and must not lock it again.
 */
#include "auth/attempt_limiter.hpp"

#include <algorithm>
#include <iterator>

namespace reelmark::backend::auth {
namespace {

// Above this many keys, stale ones are dropped on the next failure so the table stays bounded.
constexpr std::size_t kPruneThreshold = 4096;

void drop_expired(std::deque<AttemptLimiter::Clock::time_point>& times, AttemptLimiter::Clock::time_point now,
                  AttemptLimiter::Clock::duration window) {
  while (!times.empty() && now - times.front() >= window) times.pop_front();
}

}  // namespace

AttemptLimiter::AttemptLimiter(Policy policy) : policy_(policy) {}

bool AttemptLimiter::blocked(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  const auto found = failures_.find(std::string(key));
  if (found == failures_.end()) return false;
  drop_expired(found->second, now, policy_.window);
  if (found->second.empty()) {
    failures_.erase(found);
    return false;
  }
  return found->second.size() >= policy_.max_failures;
}

void AttemptLimiter::record_failure(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Pruning removes only keys whose failures have all expired, so a key still inside its window
  // keeps its count.
  if (failures_.size() >= kPruneThreshold) forget_stale(now);
  auto& times = failures_[std::string(key)];
  drop_expired(times, now, policy_.window);
  times.push_back(now);
  // Only the newest max_failures attempts decide whether the key is blocked.
  while (times.size() > std::max<std::size_t>(policy_.max_failures, 1)) times.pop_front();
}

void AttemptLimiter::clear(std::string_view key) {
  std::lock_guard lock(mutex_);
  failures_.erase(std::string(key));
}

void AttemptLimiter::forget_stale(Clock::time_point now) {
  for (auto it = failures_.begin(); it != failures_.end();) {
    drop_expired(it->second, now, policy_.window);
    // erase returns the next entry, since the erased iterator can no longer be advanced.
    it = it->second.empty() ? failures_.erase(it) : std::next(it);
  }
}

}  // namespace reelmark::backend::auth
