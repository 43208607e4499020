#pragma once
// Row changes at many subscribers, through the backend and through bare NOTIFY -> LISTEN with
// the same numbers as payload:
// - a burst: one statement writes `rows` rows (or sends `rows` notifications); measured is the
//   time from its commit until every subscriber has every one, each checked whole and in order;
// - paced: one row (or notification) at a time at a fixed rate; measured is the time from each
//   commit to its arrival at each subscriber.
#include <cstddef>
#include <string>

#include "backend_process.hpp"

namespace reelmark::bench {

struct BurstResult {
  double seconds = 0;  // commit until every subscriber had every change
};

struct PacedResult {
  double p50_ms = 0;
  double p99_ms = 0;
  double achieved_per_second = 0;  // the rate the sender kept up
};

// The subscribers are clients of one user, each with a session of its own, subscribed to
// INSERTs of a table whose policy lets the owner read its rows.
[[nodiscard]] BurstResult burst_through_backend(const BackendProcess& backend, std::size_t subscribers,
                                                std::size_t rows);
[[nodiscard]] BurstResult burst_through_notify(const std::string& conninfo, std::size_t listeners,
                                               std::size_t rows);

[[nodiscard]] PacedResult paced_through_backend(const BackendProcess& backend, std::size_t subscribers,
                                                std::size_t per_second, std::size_t count);
[[nodiscard]] PacedResult paced_through_notify(const std::string& conninfo, std::size_t listeners,
                                               std::size_t per_second, std::size_t count);

}  // namespace reelmark::bench
