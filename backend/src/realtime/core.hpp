#pragma once
// What the realtime service shares with its connections. Connections hold it by shared
// pointer, since the service's io context destroys them last, once the service has closed the
// relay and joined the workers, so late calls find nothing to do.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/asio/thread_pool.hpp>

#include "db/database.hpp"
#include "realtime/hub.hpp"
#include "realtime/outbox.hpp"
#include "realtime/relay.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::realtime {

struct Limits {
  std::size_t message_bytes = 1024 * 1024;     // larger messages are answered with an error
  std::size_t frame_bytes = 64 * 1024 * 1024;  // larger ones close the connection
  OutboxLimits outbox{};
};

struct Core {
  Core(db::Database& db, const tokens::Signer& token_signer, const tokens::EndedSessions& ended,
       std::string instance_id, Limits connection_limits)
      : database(db),
        signer(token_signer),
        ended_sessions(ended),
        limits(connection_limits),
        hub(std::move(instance_id)),
        relay(db, hub) {}

  db::Database& database;
  const tokens::Signer& signer;
  const tokens::EndedSessions& ended_sessions;  // their tokens join nothing, their channels close
  const Limits limits;
  Hub hub;
  Relay relay;
  // Joins and token changes wait on the database here, off the sockets' threads.
  boost::asio::thread_pool workers{4};
  std::atomic<std::uint64_t> next_id{1};  // members, subscriptions and presence refs
  // Counts the database's announcements that some topics' rights changed: a join whose
  // rights were read before one is asked again once it is in.
  std::atomic<std::uint64_t> access_changes{0};
};

}  // namespace reelmark::backend::realtime
