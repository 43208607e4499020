#pragma once
// The sessions that ended lately (signed out, revoked, their account deleted), so that the
// access tokens they issued are refused before those expire on their own. Kept in memory and
// read on every request; a session's entry can go once the access-token lifetime has passed
// since it ended, as every token it issued has expired by then. Any thread may use it.
#include <chrono>
#include <cstddef>
#include <functional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace reelmark::backend::tokens {

class EndedSessions {
 public:
  using Clock = std::chrono::system_clock;

  void add(std::string_view session_id, Clock::time_point ended_at);
  [[nodiscard]] bool contains(std::string_view session_id) const;
  // Forgets the sessions that ended before cutoff.
  void forget_before(Clock::time_point cutoff);
  [[nodiscard]] std::size_t size() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };

  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, Clock::time_point, Hash, std::equal_to<>> ended_;
};

}  // namespace reelmark::backend::tokens
