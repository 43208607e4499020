#pragma once
// The realtime service under /realtime/v1: channels over WebSocket at /realtime/v1/websocket
// (broadcast, presence and row changes), broadcasts over HTTP at /realtime/v1/api/broadcast, and
// at /realtime/v1/api/health how many row changes wait for delivery and for how long the oldest
// has waited.
//
// Threads: the WebSocket connections run on io threads of the service's own, apart from the
// server's, each on its strand, so the table API's sockets never queue in front of deliveries;
// the service's workers (in Core) do the database work of joins; one listener thread holds the
// LISTEN connection; the change feed has a dispatcher, a few workers and an upkeep thread, on
// connections of its own; the relay has a thread. HTTP broadcasts run on the server's workers
// like any request.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include "db/database.hpp"
#include "http/message.hpp"
#include "http/upgrade.hpp"
#include "realtime/core.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::realtime {

class ChangeFeed;
class Listener;

class RealtimeService {
 public:
  // conninfo: the database, for the listening connection and the change feed's own
  // connections; ended_sessions: the sessions whose tokens are refused, which must outlive the
  // service. Returns once it listens.
  RealtimeService(db::Database& database, const tokens::Signer& signer,
                  const tokens::EndedSessions& ended_sessions, std::string conninfo, Limits limits = {});
  ~RealtimeService();
  RealtimeService(const RealtimeService&) = delete;
  RealtimeService& operator=(const RealtimeService&) = delete;

  [[nodiscard]] http::Response handle(const http::Request& request, const db::Caller& caller);
  // Takes upgrades to /realtime/v1/websocket with a protocol version this server speaks.
  bool upgrade(http::UpgradeRequest& request);

 private:
  [[nodiscard]] http::Response health() const;
  [[nodiscard]] http::Response broadcast_batch(const http::Request& request, const db::Caller& caller);
  [[nodiscard]] http::Response broadcast_one(const http::Request& request, const db::Caller& caller,
                                             std::string_view topic, std::string_view event);
  // Sends the broadcasts once the caller may write to every private topic among them.
  [[nodiscard]] http::Response deliver(const std::vector<std::pair<std::string, Broadcast>>& broadcasts,
                                       const std::vector<bool>& is_private, const db::Caller& caller);

  // Destroyed last: what it still holds (the connections' pending operations) goes with it.
  boost::asio::io_context sockets_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> sockets_busy_;
  std::vector<std::jthread> socket_threads_;
  std::shared_ptr<Core> core_;
  // The change feed's connections (one per worker and one for upkeep), apart from the
  // requests' pool: a busy table API must not keep row changes waiting for a connection.
  std::unique_ptr<db::Database> feed_database_;
  std::unique_ptr<ChangeFeed> feed_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace reelmark::backend::realtime
