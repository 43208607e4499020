/*
 * Measures an operation under load from several threads and reduces the timings to a rate and
 * percentiles. run_load gives each thread its own operation, lets all of them warm up, and
 * releases them together against one deadline. The Samples it returns can be added to those of
 * other runs before summarise turns them into a result.
 */
#include "load.hpp"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

namespace reelmark::bench {

using Clock = std::chrono::steady_clock;

void Samples::add(const Samples& other) {
  latencies_ms.insert(latencies_ms.end(), other.latencies_ms.begin(), other.latencies_ms.end());
  // Durations are summed as for runs made one after another, so the rate computed later is the
  // average over all of them.
  seconds += other.seconds;
  failures += other.failures;
}

Samples run_load(std::size_t threads, std::chrono::milliseconds duration,
                 const std::function<Operation()>& make, int warm_up) {
  std::vector<std::vector<double>> latencies(threads);
  std::atomic<std::size_t> failures{0};
  // Everyone warms up, then the deadline is set, then everyone starts; the barriers order the
  // deadline's write before the threads read it.
  std::barrier warm(static_cast<std::ptrdiff_t>(threads) + 1);
  // Both barriers count the workers plus this thread, hence the + 1.
  std::barrier start(static_cast<std::ptrdiff_t>(threads) + 1);
  Clock::time_point deadline;
  std::vector<std::jthread> workers;
  for (std::size_t i = 0; i < threads; ++i) {
    workers.emplace_back([&, i] {
      // Made inside the thread, so what an operation holds, such as a connection, need not be
      // shared.
      auto operation = make();
      for (int n = 0; n < warm_up; ++n) (void)operation();
      warm.arrive_and_wait();
      start.arrive_and_wait();
      // Each worker appends only to its own vector, so no lock is needed.
      auto& mine = latencies[i];
      // The deadline is checked only between operations, so one begun just before it still runs to
      // its end and is counted.
      while (Clock::now() < deadline) {
        const auto begun = Clock::now();
        // A failed operation is counted here and its latency is recorded as well, so failures are
        // part of the request total.
        if (!operation()) failures.fetch_add(1);
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
      }
    });
  }
  warm.arrive_and_wait();
  const auto begun = Clock::now();
  deadline = begun + duration;
  start.arrive_and_wait();
  // Destroying a jthread joins it, so after this line the vectors are complete. The clock is read
  // afterwards, which puts the late operations into seconds.
  workers.clear();
  Samples samples;
  samples.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
  samples.failures = failures.load();
  for (auto& mine : latencies) {
    samples.latencies_ms.insert(samples.latencies_ms.end(), mine.begin(), mine.end());
  }
  return samples;
}

LoadResult summarise(Samples samples) {
  auto& all = samples.latencies_ms;
  // The percentiles are read by position, so the latencies must be in order.
  std::sort(all.begin(), all.end());
  LoadResult result;
  result.requests = all.size();
  result.failures = samples.failures;
  result.per_second = samples.seconds > 0 ? static_cast<double>(all.size()) / samples.seconds : 0;
  if (!all.empty()) {
    result.p50_ms = all[all.size() / 2];
    // With 200 samples p50 is element 100 and p99 is element 200 * 99 / 100 = 198; a single sample
    // gives element 0 for both.
    result.p99_ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  }
  return result;
}

}  // namespace reelmark::bench
