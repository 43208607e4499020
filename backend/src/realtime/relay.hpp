#pragma once
// Broadcasts and presence between the backends that share one database. Every backend
// NOTIFYs what happens on its channels on "realtime_events" and applies what the others send
// to its own hub. A message that would not fit a notification (8000 bytes) is stored in
// realtime.relay and only its id is sent. Notifications go out from a thread of their own,
// in batches, so a burst of broadcasts costs one transaction, not one each. Every backend also
// says it is alive every few seconds; the presences of one that has been silent for a while
// (it was killed, or lost its database) are dropped.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "db/database.hpp"
#include "realtime/hub.hpp"

namespace reelmark::backend::realtime {

inline constexpr std::string_view events_channel = "realtime_events";

class Relay {
 public:
  Relay(db::Database& database, Hub& hub);
  ~Relay();
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  void publish_broadcast(const std::string& key, const Broadcast& broadcast);
  void publish_presence(const std::string& key, const PresenceDiff& diff);
  // Asks the other backends for their presences on a topic that just got its first member
  // here; they answer with a presence diff.
  void request_presence(const std::string& key);

  // A notification on events_channel (the listener's thread).
  void receive(std::string_view payload);

  // Sends what is queued, then stops; later publishes are dropped.
  void close();

 private:
  void publish(nlohmann::json message);
  void run(const std::stop_token& stop);
  void send_batch(std::deque<std::string> batch);
  void apply(const nlohmann::json& message);
  // Says this backend is alive when it is time, and drops backends silent for too long.
  void keep_alive();

  db::Database& database_;
  Hub& hub_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::string> queue_;
  bool closed_ = false;
  std::uint64_t sequence_ = 0;  // identical notifications in one transaction would be merged
  std::map<std::string, std::chrono::steady_clock::time_point> seen_;  // other backends
  std::chrono::steady_clock::time_point alive_sent_{};
  std::jthread thread_;
};

}  // namespace reelmark::backend::realtime
