#pragma once
// Clients of the table API, each on its own thread and keep-alive connection, sending reads at
// a steady rate until stopped: the load the paced row changes are measured under.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend_process.hpp"
#include "load.hpp"

namespace reelmark::bench {

class RestLoad {
 public:
  // Once GET `target` with `token` answers 200, starts `clients` clients sending it, each one
  // request every `interval` (or back to back when an answer takes longer); returns once every
  // one has had its first answer, so the load is in full swing. Throws when the target is not
  // served or a first answer is not 200.
  RestLoad(const BackendProcess& backend, std::size_t clients, std::chrono::milliseconds interval,
           const std::string& target, const std::string& token);
  RestLoad(const RestLoad&) = delete;
  RestLoad& operator=(const RestLoad&) = delete;

  // Stops the clients and sums up their requests since the start (answers other than 200
  // count as failures).
  [[nodiscard]] LoadResult stop();

 private:
  std::vector<Samples> samples_;
  std::atomic<std::size_t> ready_{0};
  std::atomic<std::size_t> refused_{0};
  std::atomic<bool> measuring_{false};  // requests are recorded from here on
  std::chrono::steady_clock::time_point measured_from_;
  std::mutex pacing_;  // only for paced_, which has nothing to guard
  std::condition_variable_any paced_;
  std::vector<std::jthread> clients_;
};

}  // namespace reelmark::bench
