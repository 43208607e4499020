#pragma once
// A connection of its own that LISTENs for the notifications realtime lives on (row changes,
// and broadcasts and presence from other backends), on a thread of its own; the server's
// record of ended sessions listens through one as well. This is the one
// libpq user outside src/db: a listening session holds its connection for good, which the
// pool's one-transaction road does not offer. A lost connection is reopened, quickly at first and
// then every few seconds, to whichever server takes writes by then (the database may have failed
// over); notifications sent meanwhile are lost, which the log says and on_ready must make good.
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace reelmark::backend::realtime {

class Listener {
 public:
  using Handler = std::function<void(std::string_view channel, std::string_view payload)>;

  // Calls handler on the listener's thread for each notification, in the order sent.
  // on_ready runs once the first LISTEN is in place, then after every reconnection. name says
  // whose connection it is, in the log and to the database.
  Listener(std::string conninfo, std::vector<std::string> channels, Handler handler,
           std::function<void()> on_ready, std::string name = "realtime");
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // True once the first LISTEN is in place and on_ready has returned from it; false when that
  // takes longer than patience.
  [[nodiscard]] bool wait_until_listening(std::chrono::seconds patience) const;

 private:
  void run(const std::stop_token& stop);

  std::string conninfo_;
  std::vector<std::string> channels_;
  Handler handler_;
  std::function<void()> on_ready_;
  std::string name_;
  std::promise<void> listening_;
  std::shared_future<void> first_listen_ = listening_.get_future().share();
  std::jthread thread_;
};

}  // namespace reelmark::backend::realtime
