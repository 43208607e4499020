#pragma once
// Keeps this process's record of ended sessions current with every backend on the database.
// The sessions that ended within the access-token lifetime are loaded each time the listening
// connection is in place: at start, before the server takes requests, and after a lost
// connection, whose notifications are gone. Each session notified later is added as it comes.
// Entries older than the lifetime are dropped, in memory and in auth.ended_sessions.
//
// Threads: the listener's thread does all of this; the record itself may be read anywhere.
#include <chrono>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "db/database.hpp"
#include "tokens/ended_sessions.hpp"

namespace reelmark::backend::realtime {
class Listener;
}

namespace reelmark::backend::server {

inline constexpr std::string_view ended_sessions_channel = "auth_session_ended";

class EndedSessionsFeed {
 public:
  // Returns once the first load is done; throws when it cannot be.
  EndedSessionsFeed(db::Database& database, tokens::EndedSessions& ended, std::string conninfo,
                    std::chrono::seconds token_lifetime);
  ~EndedSessionsFeed();
  EndedSessionsFeed(const EndedSessionsFeed&) = delete;
  EndedSessionsFeed& operator=(const EndedSessionsFeed&) = delete;

 private:
  // Drops the rows past the lifetime, then takes in the rest; the error says why not.
  [[nodiscard]] std::expected<void, std::string> load();
  [[nodiscard]] std::expected<void, std::string> clear_table();
  void receive(std::string_view session_id);

  db::Database& database_;
  tokens::EndedSessions& ended_;
  const std::chrono::seconds lifetime_;
  tokens::EndedSessions::Clock::time_point next_table_cleanup_{};
  std::unique_ptr<realtime::Listener> listener_;  // last: stopped before the members it uses go
};

}  // namespace reelmark::backend::server
