#pragma once
// Runs one operation from several threads for a fixed time and reports throughput and latency.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace reelmark::bench {

// The latencies of one or more runs.
struct Samples {
  std::vector<double> latencies_ms;
  double seconds = 0;
  std::size_t failures = 0;
  void add(const Samples& other);
};

struct LoadResult {
  std::size_t requests = 0;
  std::size_t failures = 0;  // operations that returned false
  double per_second = 0;
  double p50_ms = 0;
  double p99_ms = 0;
};

// Each thread gets its own operation from make (its connection lives inside it); the
// operation runs back to back for duration after warm_up untimed runs.
using Operation = std::function<bool()>;
[[nodiscard]] Samples run_load(std::size_t threads, std::chrono::milliseconds duration,
                               const std::function<Operation()>& make, int warm_up = 50);

[[nodiscard]] LoadResult summarise(Samples samples);

}  // namespace reelmark::bench
