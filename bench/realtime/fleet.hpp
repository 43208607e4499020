#pragma once
// Many WebSocket subscribers and one sender on loopback, to measure fan-out. Each message the
// sender sends carries its sequence number and the time it was sent; every subscriber records
// the delay at which it arrived. The sender keeps a window of messages in flight: a message
// leaves the window once every subscriber has it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reelmark::bench {

struct FanOutResult {
  double deliveries_per_second = 0;  // messages times subscribers, per second
  double messages_per_second = 0;    // messages every subscriber got, per second
  double p50_ms = 0;
  double p99_ms = 0;
  // Processor time (user and system) of the server per delivery while the messages flowed.
  double server_cpu_us_per_delivery = 0;
};

struct FleetOptions {
  std::uint16_t port = 0;
  std::string target;  // request target of the socket, with its query
  std::size_t subscribers = 1000;
  std::size_t threads = 2;
  // The frame a subscriber sends once connected, and how many frames it reads before it
  // counts as ready (empty: none, for the bare server).
  std::string join_frame;
  std::size_t join_answers = 0;
  // The frame for message i sent at time t (ns): its bytes end with a JSON object {"i","t"}.
  std::function<std::string(std::size_t i, std::int64_t t)> message;
  std::size_t messages = 2000;
  std::size_t window = 16;
  // The server's processor time so far, in seconds (read before and after the messages).
  std::function<double()> server_cpu_seconds;
};

[[nodiscard]] FanOutResult run_fan_out(const FleetOptions& options);

// Nanoseconds on the steady clock, which sender and subscribers share in this process.
[[nodiscard]] std::int64_t now_ns();

// p50 and p99 of latencies in milliseconds.
[[nodiscard]] std::pair<double, double> percentiles(std::vector<double> ms);

}  // namespace reelmark::bench
