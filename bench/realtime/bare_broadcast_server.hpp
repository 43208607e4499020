#pragma once
// The baseline: a Beast WebSocket server that writes every message it receives to every other
// connection, with one queue per connection and no channel protocol, topics, rights or JSON.
#include <cstdint>
#include <memory>

namespace reelmark::bench {

class BareBroadcastServer {
 public:
  // Listens on a free loopback port with io_threads threads.
  explicit BareBroadcastServer(std::size_t io_threads);
  ~BareBroadcastServer();
  BareBroadcastServer(const BareBroadcastServer&) = delete;
  BareBroadcastServer& operator=(const BareBroadcastServer&) = delete;

  [[nodiscard]] std::uint16_t port() const;
  // Processor time of its io threads so far, in seconds.
  [[nodiscard]] double cpu_seconds() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace reelmark::bench
