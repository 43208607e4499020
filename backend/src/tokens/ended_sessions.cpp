#include "tokens/ended_sessions.hpp"

#include <mutex>

namespace reelmark::backend::tokens {

void EndedSessions::add(std::string_view session_id, Clock::time_point ended_at) {
  const std::unique_lock lock(mutex_);
  // A session can be reported twice (recorded where it ended, then notified); the later time
  // counts, since keeping an entry a little longer is harmless and dropping it early is not.
  const auto [entry, added] = ended_.try_emplace(std::string(session_id), ended_at);
  if (!added && entry->second < ended_at) entry->second = ended_at;
}

bool EndedSessions::contains(std::string_view session_id) const {
  const std::shared_lock lock(mutex_);
  return ended_.find(session_id) != ended_.end();
}

void EndedSessions::forget_before(Clock::time_point cutoff) {
  const std::unique_lock lock(mutex_);
  std::erase_if(ended_, [cutoff](const auto& entry) { return entry.second < cutoff; });
}

std::size_t EndedSessions::size() const {
  const std::shared_lock lock(mutex_);
  return ended_.size();
}

}  // namespace reelmark::backend::tokens
