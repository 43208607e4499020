/*
 * Runs one thread that opens a connection, listens on the channels and passes each notification to
 * the handler, starting over when the connection breaks. The handler and on_ready run on that
 * thread, so a slow one holds up later notifications and the destructor.
 */
#include "realtime/listener.hpp"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <spdlog/spdlog.h>

#include "db/connect.hpp"

namespace reelmark::backend::realtime {
namespace {

using Owned = db::OwnedConnection;

// Also bounds how long an idle listener takes to notice a stop request.
constexpr auto poll_interval = std::chrono::milliseconds(200);
// Between attempts to reopen a lost connection: quick at first (a restart or a failover is
// usually over in seconds), then no more often than every few seconds.
constexpr auto first_reconnect_delay = std::chrono::milliseconds(250);
constexpr auto longest_reconnect_delay = std::chrono::seconds(5);

// Gives a connection that listens on every channel, or null if any step failed.
Owned open(const std::string& conninfo, const std::vector<std::string>& channels, const std::string& name) {
  auto conn = db::open_connection(conninfo, "reelmark-backend " + name);
  if (!conn) {
    spdlog::warn("{}: cannot open the listening connection: {}", name, conn.error().message);
    return nullptr;
  }
  for (const auto& channel : channels) {
    // LISTEN takes no parameters, so the name is quoted into the statement, which also keeps its
    // upper case.
    char* quoted = PQescapeIdentifier(conn->get(), channel.c_str(), channel.size());
    const std::string sql = std::string("listen ") + quoted;
    PQfreemem(quoted);
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn->get(), sql.c_str()), PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
      spdlog::warn("{}: {} failed: {}", name, sql, PQerrorMessage(conn->get()));
      return nullptr;
    }
  }
  return std::move(*conn);
}

}  // namespace

// thread_ is the last member declared, so run() starts with all the others initialised.
Listener::Listener(std::string conninfo, std::vector<std::string> channels, Handler handler,
                   std::function<void()> on_ready, std::string name)
    : conninfo_(std::move(conninfo)),
      channels_(std::move(channels)),
      handler_(std::move(handler)),
      on_ready_(std::move(on_ready)),
      name_(std::move(name)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

bool Listener::wait_until_listening(std::chrono::seconds patience) const {
  return first_listen_.wait_for(patience) == std::future_status::ready;
}

Listener::~Listener() {
  thread_.request_stop();
  thread_.join();
}

void Listener::run(const std::stop_token& stop) {
  bool connected_before = false;
  auto delay = std::chrono::milliseconds(first_reconnect_delay);
  while (!stop.stop_requested()) {
    auto conn = open(conninfo_, channels_, name_);
    if (!conn) {
      std::mutex mutex;
      std::unique_lock lock(mutex);
      // The predicate is never true, so only the delay or a stop request ends the wait. Failed
      // attempts wait 250, 500, 1000, 2000 and 4000 ms, then 5000 ms each.
      std::condition_variable_any().wait_for(lock, stop, delay, [] { return false; });
      delay = std::min<std::chrono::milliseconds>(delay * 2, longest_reconnect_delay);
      continue;
    }
    delay = first_reconnect_delay;
    if (connected_before) spdlog::warn("{}: listening again; notifications of the gap are lost", name_);
    if (on_ready_) on_ready_();
    // Set after on_ready, so a waiter finds its work done, and only once, since a second set_value
    // would throw.
    if (!connected_before) listening_.set_value();
    connected_before = true;
    while (!stop.stop_requested()) {
      pollfd fd{PQsocket(conn.get()), POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(poll_interval.count())) < 0) continue;
      if (PQconsumeInput(conn.get()) == 0) {
        spdlog::warn("{}: the listening connection broke: {}", name_, PQerrorMessage(conn.get()));
        break;
      }
      // Empties the queue before polling again, because poll does not report notifications libpq
      // has already read.
      while (PGnotify* note = PQnotifies(conn.get())) {
        const std::unique_ptr<PGnotify, decltype(&PQfreemem)> owned(note, PQfreemem);
        // Both texts are freed with the note, so a handler must copy what it keeps.
        handler_(note->relname, note->extra);
      }
    }
  }
}

}  // namespace reelmark::backend::realtime
