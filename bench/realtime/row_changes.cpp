/*
 * Times numbered changes from commit to arrival at many receivers, either as table rows through
 * the backend or as bare NOTIFY payloads, in one burst or at a steady pace. Receivers are set up
 * first, then the calling thread sends 1 to count and waits on a shared delivery counter. Each
 * receiver fills an Arrivals of its own without a lock. It raises the atomic counter after
 * recording, so once the counter is full the calling thread can read the arrivals. Results are
 * returned only after a check that nothing was lost or reordered.
 */
#include "row_changes.hpp"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include "change_socket.hpp"
#include "fleet.hpp"
#include "pg.hpp"
#include "rest_load.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using nlohmann::json;

// Written to the owner column and signed into the tokens. The policy compares the two, so they
// must stay equal for rows to be delivered.
constexpr const char* owner = "00000000-0000-4000-8000-0000000000c2";
// Bounds the wait for all deliveries of a road together, not for a single one.
constexpr auto arrival_wait = std::chrono::minutes(5);

// When each numbered change (1 … count) reached one subscriber, and whether in order.
struct Arrivals {
  // One slot more than there are changes, so change n sits at index n. Slot 0 stays 0, which
  // check_whole counts on.
  explicit Arrivals(std::size_t count) : at(count + 1, 0) {}
  void record(std::int64_t n, std::int64_t when) {
    // Catches repeats and steps back, but not gaps: 1, 3, 2 clears the flag, while 1, 2, 4 leaves
    // it set and shows as an empty slot 3.
    if (n <= last) in_order = false;
    last = n;
    // A number outside 1 to count is not stored, which keeps slot 0 empty and the write in bounds.
    if (n > 0 && static_cast<std::size_t>(n) < at.size()) at[static_cast<std::size_t>(n)] = when;
  }
  std::vector<std::int64_t> at;
  std::int64_t last = 0;
  bool in_order = true;
};

// Counts arrivals over all subscribers, for waiting until every one has everything.
struct DeliveryCount {
  std::atomic<std::size_t> received{0};
  // Polling each millisecond does not blur the results, since the receivers stamp the arrivals
  // themselves.
  void wait_for(std::size_t expected, const char* road) const {
    const auto deadline = std::chrono::steady_clock::now() + arrival_wait;
    while (received.load() < expected) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error(std::string(road) + ": only " + std::to_string(received.load()) + " of " +
                                 std::to_string(expected) + " deliveries arrived");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

// Needed even after the counter is full: one subscriber getting a change twice and another missing
// one add up to the expected total.
void check_whole(const std::vector<Arrivals>& all, const char* road) {
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i].in_order)
      throw std::runtime_error(std::string(road) + ": subscriber " + std::to_string(i) +
                               " got changes out of order");
    // The one zero allowed is the unused slot 0; a second one is a change that did not arrive.
    if (std::ranges::count(all[i].at, 0) != 1)
      throw std::runtime_error(std::string(road) + ": subscriber " + std::to_string(i) + " missed changes");
  }
}

// The unused slot keeps each list non-empty, as taking the maximum requires.
std::int64_t last_arrival(const std::vector<Arrivals>& all) {
  std::int64_t last = 0;
  for (const auto& arrivals : all) last = std::max(last, std::ranges::max(arrivals.at));
  return last;
}

// Pools the deliveries of all subscribers, so 50 subscribers and 10000 changes give 500000
// samples. Both vectors must have count + 1 entries, as they share the index n.
PacedResult latencies(const std::vector<Arrivals>& all,
                      const std::vector<std::atomic<std::int64_t>>& committed, double seconds) {
  std::vector<double> ms;
  for (const auto& arrivals : all) {
    for (std::size_t n = 1; n < arrivals.at.size(); ++n) {
      // The commit is stamped after the statement returns, so an arrival can carry an earlier
      // time: 0.2 ms before it would be -0.2 and becomes 0. A change that is missing would also
      // read as 0, but the callers run check_whole before they return the result.
      ms.push_back(std::max<double>(0, static_cast<double>(arrivals.at[n] - committed[n].load()) / 1e6));
    }
  }
  PacedResult result;
  std::tie(result.p50_ms, result.p99_ms) = percentiles(std::move(ms));
  result.achieved_per_second = static_cast<double>(committed.size() - 1) / seconds;
  return result;
}

// Sends change 1 … count at per_second through send(n), recording each commit.
double pace(std::size_t per_second, std::vector<std::atomic<std::int64_t>>& committed,
            const std::function<void(std::size_t)>& send) {
  const auto started = now_ns();
  // At 1000 per second the step is 1,000,000 ns. The rate must not be zero.
  const auto step = static_cast<std::int64_t>(1e9 / static_cast<double>(per_second));
  for (std::size_t n = 1; n < committed.size(); ++n) {
    // Due times count from the start, not from the previous send, so delays do not add up: at 1000
    // per second change 3 is due after 2 ms. A sender that falls behind sends back to back until
    // it has caught up.
    const auto due = started + static_cast<std::int64_t>(n - 1) * step;
    if (const auto early = due - now_ns(); early > 0)
      std::this_thread::sleep_for(std::chrono::nanoseconds(early));
    send(n);
    // Latency runs from this moment and not from the due time, so a late send does not count as
    // slow delivery.
    committed[n] = now_ns();
  }
  // The span ends with the last send, without the pause that would follow it. Ten changes at 1000
  // per second take about 9 ms, so short runs can show a rate slightly above the one asked for.
  return static_cast<double>(now_ns() - started) / 1e9;
}

// A table of the owner's rows, which only the owner may read.
void create_owned_table(const BackendProcess& backend, const std::string& table) {
  // May be called again for the same table. Rows of earlier runs stay and the ids run on, which is
  // why changes are told apart by n, which starts at 1 in each run.
  const Pg pg(backend.conninfo());
  pg.exec("create table if not exists public." + table +
          " (id bigint generated always as identity "
          "primary key, owner uuid not null, n int not null)");
  // Postgres ignores a table's policies until row level security is enabled on it.
  pg.exec("alter table public." + table + " enable row level security");
  pg.exec("drop policy if exists own on public." + table);
  pg.exec("create policy own on public." + table +
          " for select to authenticated "
          "using (owner = (select auth.uid()))");
}

// An access token of the owner, of a session of its own.
std::string owner_token(const BackendProcess& backend, const std::string& session) {
  // Tokens differ in session_id but share the user, so one policy result holds for all of them.
  // They expire after an hour.
  return backend::tokens::sign_jwt({{"sub", owner},
                                    {"role", "authenticated"},
                                    {"session_id", session},
                                    {"exp", backend::tokens::unix_now() + 3600}},
                                   backend.secret());
}

// The owner reading the newest rows of the paced table, or nothing.
std::unique_ptr<RestLoad> table_api_load(const BackendProcess& backend, const TableApiLoad& load) {
  // Callers test for null before they stop the load. Otherwise this returns once each client has
  // had its first answer, so pacing starts under full load.
  if (load.clients == 0) return nullptr;
  create_owned_table(backend, "bench_paced");
  return std::make_unique<RestLoad>(backend, load.clients, load.interval,
                                    "/rest/v1/bench_paced?select=id,n&order=id.desc&limit=10",
                                    owner_token(backend, "bench-reader"));
}

// ---- through the backend ------------------------------------------------------------------

class ChangeSubscriber : public std::enable_shared_from_this<ChangeSubscriber> {
 public:
  // Keeps references to the arrivals and the counter, so both must outlive the subscriber and must
  // not move.
  ChangeSubscriber(asio::io_context& ioc, Arrivals& arrivals, DeliveryCount& progress)
      : ws(ioc), arrivals_(arrivals), progress_(progress) {}

  void read() {
    // The handler owns a pointer to the subscriber, which keeps it alive while a read is pending.
    // The next read starts when the last message is done, so handlers of one subscriber do not
    // overlap even with several io threads.
    ws.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      // An error ends the chain of reads quietly; the deliveries then missing surface as the
      // timeout in wait_for.
      if (error) return;
      self->on_message();
      self->read();
    });
  }

  beast::websocket::stream<beast::tcp_stream> ws;

 private:
  void on_message() {
    // Stamped before the message is searched, so that work is not counted in its own latency.
    const auto when = now_ns();
    const auto data = beast::buffers_to_string(buffer_.data());
    buffer_.consume(buffer_.size());
    // Read by hand: parsing every change as JSON would cost more than the road measured.
    const auto record = data.find("\"record\":{");
    // Frames that carry no row, such as protocol answers, are neither recorded nor counted.
    if (record == std::string::npos || data.find(",\"postgres_changes\",") == std::string::npos) return;
    // The search starts at the record, so the same key earlier in the frame is not mistaken for
    // the column.
    const auto key = data.find("\"n\":", record);
    if (key == std::string::npos) return;
    std::int64_t n = 0;
    // Skips the four characters of the key with its quotes and colon; parsing stops at the first
    // character that is not a digit, so "n":17, gives 17.
    if (std::from_chars(data.data() + key + 4, data.data() + data.size(), n).ec != std::errc()) return;
    arrivals_.record(n, when);
    // Must follow record: the waiting thread reads the arrivals as soon as the counter is full.
    ++progress_.received;
  }

  beast::flat_buffer buffer_;
  Arrivals& arrivals_;
  DeliveryCount& progress_;
};

// Subscribers of INSERTs on `table` on their own io threads, each a session of its own of one user.
class ChangeSubscribers {
 public:
  ChangeSubscribers(const BackendProcess& backend, const std::string& table, std::size_t count,
                    std::size_t changes)
      : arrivals(count, Arrivals(changes)) {
    create_owned_table(backend, table);
    for (std::size_t i = 0; i < count; ++i) {
      const auto token = owner_token(backend, "bench-" + std::to_string(i));
      auto subscriber = std::make_shared<ChangeSubscriber>(ioc_, arrivals[i], progress);
      // The join uses the socket from this thread, so it is finished before the first asynchronous
      // read is queued.
      join_row_changes(subscriber->ws, backend, "realtime:" + table,
                       {{"event", "INSERT"}, {"schema", "public"}, {"table", table}}, token);
      subscriber->read();
      subscribers_.push_back(std::move(subscriber));
    }
    // Started last: the queued reads give run() work, and without any it would return at once.
    for (int i = 0; i < 4; ++i) threads_.emplace_back([this] { ioc_.run(); });
  }
  ~ChangeSubscribers() {
    // Reads are still pending, so run() would not return by itself and joining the threads would
    // block. They are joined here, before the members they use are destroyed.
    ioc_.stop();
    threads_.clear();
  }

  std::vector<Arrivals> arrivals;
  DeliveryCount progress;

 private:
  asio::io_context ioc_;
  std::vector<std::shared_ptr<ChangeSubscriber>> subscribers_;
  std::vector<std::jthread> threads_;
};

// ---- through bare NOTIFY -> LISTEN ---------------------------------------------------------

// Connections LISTENing on `channel`, polled by one thread; each payload is the change's number.
class Listeners {
 public:
  Listeners(const std::string& conninfo, const std::string& channel, std::size_t count, std::size_t changes)
      : arrivals(count, Arrivals(changes)) {
    for (std::size_t i = 0; i < count; ++i) {
      connections_.push_back(std::make_unique<Pg>(conninfo));
      connections_.back()->exec("listen " + channel);
    }
    // Started once all connections listen, because run reads the list without a lock and the
    // caller may send as soon as the constructor returns.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
  }

  std::vector<Arrivals> arrivals;
  DeliveryCount progress;

 private:
  void run(const std::stop_token& stop) {
    std::vector<pollfd> fds;
    for (const auto& pg : connections_) fds.push_back({PQsocket(pg->conn), POLLIN, 0});
    while (!stop.stop_requested()) {
      // The timeout of 100 ms bounds how long a stop request goes unnoticed while no notifications
      // come in.
      if (::poll(fds.data(), fds.size(), 100) <= 0) continue;
      // One stamp serves all connections found ready in this round, so time spent draining the
      // first is not charged to the others.
      const auto when = now_ns();
      for (std::size_t i = 0; i < fds.size(); ++i) {
        if ((fds[i].revents & POLLIN) == 0) continue;
        PQconsumeInput(connections_[i]->conn);
        // One read can bring in many notifications, and poll does not report those already held by
        // libpq, so all are taken out before waiting again.
        while (PGnotify* note = PQnotifies(connections_[i]->conn)) {
          arrivals[i].record(std::atoll(note->extra), when);
          ++progress.received;
          PQfreemem(note);
        }
      }
    }
  }

  std::vector<std::unique_ptr<Pg>> connections_;
  // Declared last and so destroyed first: it is asked to stop and joined while the connections are
  // still open.
  std::jthread thread_;
};

}  // namespace

BurstResult burst_through_backend(const BackendProcess& backend, std::size_t subscribers, std::size_t rows) {
  ChangeSubscribers fleet(backend, "bench_burst", subscribers, rows);
  const Pg pg(backend.conninfo());
  // A single statement commits all rows at once, so one commit time holds for the whole burst.
  pg.exec("insert into public.bench_burst (owner, n) select '" + std::string(owner) +
          "', i from generate_series(1, " + std::to_string(rows) + ") i");
  const auto committed = now_ns();
  fleet.progress.wait_for(subscribers * rows, "burst through the backend");
  check_whole(fleet.arrivals, "burst through the backend");
  // Runs to the last arrival at the slowest subscriber; 1,500,000,000 ns after the commit gives
  // 1.5 seconds.
  return {static_cast<double>(last_arrival(fleet.arrivals) - committed) / 1e9};
}

BurstResult burst_through_notify(const std::string& conninfo, std::size_t listeners, std::size_t rows) {
  Listeners fleet(conninfo, "bench_burst", listeners, rows);
  const Pg pg(conninfo);
  // Postgres sends notifications at commit and folds equal payloads of one transaction into one;
  // the numbers all differ, so each is delivered.
  pg.exec("select pg_notify('bench_burst', i::text) from generate_series(1, " + std::to_string(rows) + ") i");
  const auto committed = now_ns();
  fleet.progress.wait_for(listeners * rows, "burst through NOTIFY");
  check_whole(fleet.arrivals, "burst through NOTIFY");
  return {static_cast<double>(last_arrival(fleet.arrivals) - committed) / 1e9};
}

PacedResult paced_through_backend(const BackendProcess& backend, std::size_t subscribers,
                                  std::size_t per_second, std::size_t count, const TableApiLoad& rest) {
  ChangeSubscribers fleet(backend, "bench_paced", subscribers, count);
  // Comes after the subscribers have joined and before the first paced row, so setup stays out of
  // the measured time.
  auto load = table_api_load(backend, rest);
  const Pg pg(backend.conninfo());
  // The road measured starts at the commit; waiting for the disk would only cap the rate.
  pg.exec("set synchronous_commit = off");
  std::vector<std::atomic<std::int64_t>> committed(count + 1);
  const auto seconds = pace(per_second, committed, [&](std::size_t n) {
    pg.exec("insert into public.bench_paced (owner, n) values ('" + std::string(owner) + "', " +
            std::to_string(n) + ")");
  });
  fleet.progress.wait_for(subscribers * count, "paced through the backend");
  auto result = latencies(fleet.arrivals, committed, seconds);
  // Stopped after the last delivery has arrived, so the load covers the whole run of changes.
  if (load) result.table_api = load->stop();
  check_whole(fleet.arrivals, "paced through the backend");
  return result;
}

PacedResult paced_through_notify(const BackendProcess& backend, std::size_t listeners, std::size_t per_second,
                                 std::size_t count, const TableApiLoad& rest) {
  Listeners fleet(backend.conninfo(), "bench_paced", listeners, count);
  auto load = table_api_load(backend, rest);
  const Pg pg(backend.conninfo());
  std::vector<std::atomic<std::int64_t>> committed(count + 1);
  const auto seconds = pace(per_second, committed, [&](std::size_t n) {
    // Each call is a transaction of its own, matching the single-row inserts of the other road.
    pg.exec("select pg_notify('bench_paced', '" + std::to_string(n) + "')");
  });
  fleet.progress.wait_for(listeners * count, "paced through NOTIFY");
  auto result = latencies(fleet.arrivals, committed, seconds);
  if (load) result.table_api = load->stop();
  // Throws the finished result away if a listener missed a number or got them out of order.
  check_whole(fleet.arrivals, "paced through NOTIFY");
  return result;
}

}  // namespace reelmark::bench
