#include "realtime/listener.hpp"

#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <memory>

#include <spdlog/spdlog.h>

namespace reelmark::backend::realtime {
namespace {

struct Finish {
  void operator()(PGconn* conn) const noexcept { PQfinish(conn); }
};
using Owned = std::unique_ptr<PGconn, Finish>;

constexpr auto poll_interval = std::chrono::milliseconds(200);
constexpr auto reconnect_delay = std::chrono::seconds(1);

Owned open(const std::string& conninfo, const std::vector<std::string>& channels, const std::string& name) {
  const std::string application = "reelmark-backend " + name;
  const std::array<const char*, 3> keywords{"dbname", "application_name", nullptr};
  const std::array<const char*, 3> values{conninfo.c_str(), application.c_str(), nullptr};
  Owned conn(PQconnectdbParams(keywords.data(), values.data(), 1));
  if (!conn || PQstatus(conn.get()) != CONNECTION_OK) {
    spdlog::warn("{}: cannot open the listening connection: {}", name,
                 conn ? PQerrorMessage(conn.get()) : "out of memory");
    return nullptr;
  }
  for (const auto& channel : channels) {
    char* quoted = PQescapeIdentifier(conn.get(), channel.c_str(), channel.size());
    const std::string sql = std::string("listen ") + quoted;
    PQfreemem(quoted);
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
      spdlog::warn("{}: {} failed: {}", name, sql, PQerrorMessage(conn.get()));
      return nullptr;
    }
  }
  return conn;
}

}  // namespace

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
  while (!stop.stop_requested()) {
    auto conn = open(conninfo_, channels_, name_);
    if (!conn) {
      std::this_thread::sleep_for(reconnect_delay);
      continue;
    }
    if (connected_before) spdlog::warn("{}: listening again; notifications of the gap are lost", name_);
    if (on_ready_) on_ready_();
    if (!connected_before) listening_.set_value();
    connected_before = true;
    while (!stop.stop_requested()) {
      pollfd fd{PQsocket(conn.get()), POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(poll_interval.count())) < 0) continue;
      if (PQconsumeInput(conn.get()) == 0) {
        spdlog::warn("{}: the listening connection broke: {}", name_, PQerrorMessage(conn.get()));
        break;
      }
      while (PGnotify* note = PQnotifies(conn.get())) {
        const std::unique_ptr<PGnotify, decltype(&PQfreemem)> owned(note, PQfreemem);
        handler_(note->relname, note->extra);
      }
    }
  }
}

}  // namespace reelmark::backend::realtime
