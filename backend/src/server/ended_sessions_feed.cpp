/*
 * Keeps the in-memory set of ended sessions in step with the database. The constructor starts a
 * listener and blocks until the first load has finished, so a constructed feed has its data. From
 * then on each notification adds one session, and the load runs again after a reconnect. Both
 * paths drop entries older than the token lifetime, from memory and, less often, from the table.
 */
#include "server/ended_sessions_feed.hpp"

#include <charconv>
#include <future>
#include <optional>
#include <stdexcept>
#include <vector>

#include <spdlog/spdlog.h>

#include "realtime/listener.hpp"

namespace reelmark::backend::server {
namespace {

using Clock = tokens::EndedSessions::Clock;

constexpr auto first_load_wait = std::chrono::seconds(30);
// The table is only read when a backend starts listening, so clearing it now and then is enough.
constexpr auto table_cleanup_interval = std::chrono::minutes(10);
constexpr std::size_t session_id_length = 36;  // a UUID as text

constexpr std::string_view clear_sql =
    "delete from auth.ended_sessions where ended_at < now() - make_interval(secs => $1::float8)";
constexpr std::string_view recent_sql =
    "select session_id::text, extract(epoch from ended_at)::float8 from auth.ended_sessions";

// Takes the Clock's epoch to be the Unix epoch. Text that cannot be parsed leaves 0, which is
// 1970.
Clock::time_point from_epoch_seconds(std::string_view text) {
  double seconds = 0;
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

}  // namespace

EndedSessionsFeed::EndedSessionsFeed(db::Database& database, tokens::EndedSessions& ended,
                                     std::string conninfo, std::chrono::seconds token_lifetime)
    : database_(database), ended_(ended), lifetime_(token_lifetime) {
  // The callback holds its own share of the promise, and the constructor waits on the future.
  auto first = std::make_shared<std::promise<std::expected<void, std::string>>>();
  auto first_loaded = first->get_future();
  listener_ = std::make_unique<realtime::Listener>(
      std::move(conninfo), std::vector<std::string>{std::string(ended_sessions_channel)},
      [this](std::string_view, std::string_view payload) { receive(payload); },
      [this, first]() mutable {
        // The first run hands its result to the constructor. The reset marks that as done, because
        // setting a promise twice throws; later runs have nobody waiting and log their failure
        // instead.
        auto loaded = load();
        if (first) {
          first->set_value(std::move(loaded));
          first.reset();
        } else if (!loaded) {
          spdlog::error("sessions: cannot reload the ended sessions after reconnecting: {}", loaded.error());
        }
      },
      "sessions");
  if (first_loaded.wait_for(first_load_wait) != std::future_status::ready) {
    throw std::runtime_error("sessions: the database did not accept the listening connection");
  }
  if (auto loaded = first_loaded.get(); !loaded) {
    throw std::runtime_error("sessions: cannot load the ended sessions: " + loaded.error());
  }
}

EndedSessionsFeed::~EndedSessionsFeed() = default;

std::expected<void, std::string> EndedSessionsFeed::clear_table() {
  // The callback can only return success or failure, so the statement's error is carried out
  // through this variable. It is checked first, before an error of the transaction itself.
  std::optional<db::Error> failed;
  const auto done = database_.as_owner([&](db::Connection& conn) {
    auto cleared = conn.exec(clear_sql, {std::to_string(lifetime_.count())});
    if (!cleared) failed = cleared.error();
    return cleared.has_value();
  });
  if (failed) return std::unexpected(failed->message);
  if (!done) return std::unexpected(done.error().message);
  // Moved forward only on success, so after a failure the next notification tries again.
  next_table_cleanup_ = Clock::now() + table_cleanup_interval;
  return {};
}

std::expected<void, std::string> EndedSessionsFeed::load() {
  // Clearing first keeps outdated rows out of the read below; if it fails, the whole load fails.
  if (auto cleared = clear_table(); !cleared) return cleared;
  std::vector<std::pair<std::string, Clock::time_point>> rows;
  std::optional<db::Error> failed;
  const auto done = database_.as_owner([&](db::Connection& conn) {
    auto recent = conn.exec(recent_sql);
    if (!recent) {
      failed = recent.error();
      return false;
    }
    for (int row = 0; row < recent->rows(); ++row) {
      rows.emplace_back(recent->value(row, 0), from_epoch_seconds(recent->value(row, 1)));
    }
    return true;
  });
  if (failed) return std::unexpected(failed->message);
  if (!done) return std::unexpected(done.error().message);
  // The shared set is touched only after the transaction has succeeded, so a failed load leaves it
  // as it was.
  for (const auto& [session_id, ended_at] : rows) ended_.add(session_id, ended_at);
  ended_.forget_before(Clock::now() - lifetime_);
  return {};
}

void EndedSessionsFeed::receive(std::string_view session_id) {
  if (session_id.size() != session_id_length) {
    spdlog::warn("sessions: ignoring a notification that names no session: {}", session_id.substr(0, 64));
    return;
  }
  // The payload carries only the id, so the time of arrival stands in for the time the session
  // ended.
  const auto now = Clock::now();
  ended_.add(session_id, now);
  ended_.forget_before(now - lifetime_);
  if (now < next_table_cleanup_) return;
  // The set in memory is already up to date at this point, so a failed cleanup is only worth a
  // warning.
  if (auto cleared = clear_table(); !cleared) {
    spdlog::warn("sessions: cannot clear old ended sessions: {}", cleared.error());
  }
}

}  // namespace reelmark::backend::server
