#pragma once
// The HTTP server: one listener on a loopback address, a session per connection with
// keep-alive, and a pool of worker threads for the services.
//
// Threads: io threads run the sockets (each connection on its own strand); a handler may block
// on the database, so it runs on a worker thread and its answer is posted back to the
// connection's strand. stop() may be called from any thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "http/dispatch.hpp"

namespace reelmark::backend::http {

struct ServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 54321;  // 0 picks a free port
  std::size_t io_threads = 2;
  std::size_t workers = 16;
  std::chrono::seconds read_timeout{30};  // for a request's headers and body, and keep-alive
  std::chrono::seconds write_timeout{30};
  std::size_t header_limit = 64 * 1024;
};

class Server {
 public:
  // Binds and listens at once; throws naming the address when it cannot.
  Server(ServerOptions options, const Dispatcher& dispatcher);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  [[nodiscard]] std::uint16_t port() const;
  // Serves until SIGINT or SIGTERM arrives or stop() is called; returns once every io thread
  // and every running handler has finished.
  void run();
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace reelmark::backend::http
