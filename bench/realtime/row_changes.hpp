#pragma once
// Row changes at many subscribers, through the backend and through bare NOTIFY -> LISTEN with
// the same numbers as payload:
// - a burst: one statement writes `rows` rows (or sends `rows` notifications); measured is the
//   time from its commit until every subscriber has every one, each checked whole and in order;
// - paced: one row (or notification) at a time at a fixed rate, while clients of the table API
//   read the same table back to back; measured is the time from each commit to its arrival at
//   each subscriber.
#include <chrono>
#include <cstddef>
#include <string>

#include "backend_process.hpp"
#include "load.hpp"

namespace reelmark::bench {

struct BurstResult {
  double seconds = 0;  // commit until every subscriber had every change
};

struct PacedResult {
  double p50_ms = 0;
  double p99_ms = 0;
  double achieved_per_second = 0;  // the rate the sender kept up
  LoadResult table_api;            // the reads beside the rows, while they were sent
};

// The subscribers are clients of one user, each with a session of its own, subscribed to
// INSERTs of a table whose policy lets the owner read its rows.
[[nodiscard]] BurstResult burst_through_backend(const BackendProcess& backend, std::size_t subscribers,
                                                std::size_t rows);
[[nodiscard]] BurstResult burst_through_notify(const std::string& conninfo, std::size_t listeners,
                                               std::size_t rows);

// Clients reading the table's newest rows through the backend's table API meanwhile, each one
// read every interval.
struct TableApiLoad {
  std::size_t clients = 0;
  std::chrono::milliseconds interval{0};
};

[[nodiscard]] PacedResult paced_through_backend(const BackendProcess& backend, std::size_t subscribers,
                                                std::size_t per_second, std::size_t count,
                                                const TableApiLoad& rest);
[[nodiscard]] PacedResult paced_through_notify(const BackendProcess& backend, std::size_t listeners,
                                               std::size_t per_second, std::size_t count,
                                               const TableApiLoad& rest);

}  // namespace reelmark::bench
