#pragma once
// Counts failed attempts per key (a normalised e-mail address) inside a sliding window, so the
// server can refuse guessing before the password is even checked. Shared by every request
// thread; one mutex guards the table.
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace reelmark::backend::auth {

class AttemptLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  struct Policy {
    std::size_t max_failures;
    Clock::duration window;
  };

  explicit AttemptLimiter(Policy policy);

  // True once key has used up its failures inside the window that ends at now.
  [[nodiscard]] bool blocked(std::string_view key, Clock::time_point now);
  void record_failure(std::string_view key, Clock::time_point now);
  // A success forgets the key's earlier failures.
  void clear(std::string_view key);

 private:
  void forget_stale(Clock::time_point now);

  Policy policy_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> failures_;
};

// Password sign-in: ten failures per address within fifteen minutes.
inline constexpr AttemptLimiter::Policy kPasswordSignInPolicy{10, std::chrono::minutes(15)};
// Typed e-mail codes: ten wrong codes per address within fifteen minutes, counted across every
// code sent there, so asking for fresh codes does not buy fresh guesses.
inline constexpr AttemptLimiter::Policy kCodeCheckPolicy{10, std::chrono::minutes(15)};

}  // namespace reelmark::backend::auth
