#include "rest_load.hpp"

#include <algorithm>
#include <stdexcept>

#include "http_client.hpp"

namespace reelmark::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto start_wait = std::chrono::minutes(1);

}  // namespace

RestLoad::RestLoad(const BackendProcess& backend, std::size_t clients, std::chrono::milliseconds interval,
                   const std::string& target, const std::string& token)
    : samples_(clients) {
  const std::vector<std::pair<std::string, std::string>> headers{{"apikey", backend.anon_key()},
                                                                 {"Authorization", "Bearer " + token}};
  // The table API learns of a table made after its start when it next reads the schema.
  HttpClient probe(backend.port());
  const auto served_by = Clock::now() + start_wait;
  while (probe.send("GET", target, headers) != 200) {
    if (Clock::now() > served_by) throw std::runtime_error("the table API never served " + target);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  for (std::size_t i = 0; i < clients; ++i) {
    clients_.emplace_back([this, i, interval, port = backend.port(), target,
                           headers](const std::stop_token& stop) {
      HttpClient client(port);
      auto& mine = samples_[i];
      bool first = true;
      // Spread over the interval, so the clients do not send in step.
      auto due = Clock::now() + interval * static_cast<long>(i) / static_cast<long>(samples_.size());
      while (!stop.stop_requested()) {
        {
          // Woken by stop() too, so the clients end together rather than one interval each.
          std::unique_lock lock(pacing_);
          paced_.wait_until(lock, stop, due, [] { return false; });
        }
        if (stop.stop_requested()) break;
        due = std::max(due + interval, Clock::now());
        const auto begun = Clock::now();
        const auto status = client.send("GET", target, headers);
        if (first) {
          if (status != 200) ++refused_;
          ++ready_;
          first = false;
        }
        // Only requests begun after every client was answered once, and answered before the
        // end of the measurement, count.
        if (!measuring_.load() || begun < measured_from_ || stop.stop_requested()) continue;
        mine.latencies_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        if (status != 200) ++mine.failures;
      }
    });
  }
  const auto deadline = Clock::now() + start_wait;
  while (ready_.load() < clients) {
    if (Clock::now() > deadline) throw std::runtime_error("the table API clients did not all get an answer");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (refused_.load() > 0) {
    throw std::runtime_error(std::to_string(refused_.load()) + " table API clients were refused " + target);
  }
  measured_from_ = Clock::now();
  measuring_ = true;
}

LoadResult RestLoad::stop() {
  for (auto& client : clients_) client.request_stop();
  const auto seconds = std::chrono::duration<double>(Clock::now() - measured_from_).count();
  clients_.clear();
  Samples all;
  for (const auto& mine : samples_) all.add(mine);
  all.seconds = seconds;
  return summarise(std::move(all));
}

}  // namespace reelmark::bench
