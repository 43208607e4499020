// Realtime against bare baselines on loopback:
// - fan-out: one sender broadcasts to N subscribers of one channel of reelmark-backend, and the
//   same over a bare Beast WebSocket broadcast server in this process (no channel protocol);
// - row changes: the time from a committed insert to its change at a subscriber, against the
//   time from a committed NOTIFY to a LISTENing libpq connection;
// - a burst of rows written in one statement to many subscribers, and rows at a steady rate to
//   many subscribers, each against NOTIFY -> LISTEN carrying the same numbers (row_changes.hpp).
// Prints messages per second, times and p50/p99 latency for both roads and their ratios.
#include <libpq-fe.h>
#include <poll.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include "backend_process.hpp"
#include "bare_broadcast_server.hpp"
#include "change_socket.hpp"
#include "cpu_time.hpp"
#include "fleet.hpp"
#include "pg.hpp"
#include "row_changes.hpp"
#include "tokens/jwt.hpp"

namespace {

using namespace reelmark;
namespace asio = boost::asio;
namespace beast = boost::beast;
using nlohmann::json;

// The same id is signed into the token as sub, written to the owner column and used in the filter.
// If the three differed, the inserted rows would not match the subscription and the wait for a
// change would not end.
constexpr const char* owner = "00000000-0000-4000-8000-0000000000c1";

// The client library's binary broadcast push (kind 3) for event "tick".
std::string broadcast_push(std::size_t i, std::int64_t t) {
  // Both names are sent with their lengths in the header, one byte each, here 14 and 4, so neither
  // may outgrow a byte.
  const std::string topic = "realtime:bench", event = "tick";
  // The payload goes last because the fleet expects the bytes of a message to end with its JSON
  // object. For i = 5 and t = 9 that is {"i":5,"t":9}.
  const std::string payload = json({{"i", i}, {"t", t}}).dump();
  // The braces pick the constructor that takes a list of characters, so the zero bytes stay in the
  // string; building it from a C string would stop at the first of them.
  std::string bytes{3, 1, 0, static_cast<char>(topic.size()), static_cast<char>(event.size()), 0, 1};
  return bytes + "1" + topic + event + payload;
}

// A thousand sockets on each side need more descriptors than the usual soft limit.
void raise_descriptor_limit() {
  // A process may lift its soft limit as far as the hard one without special rights. A process
  // started from this one inherits the limit, which is why main calls this before it creates the
  // backend.
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Commit to arrival at a subscriber of the backend, for count inserts one after another.
std::vector<double> row_change_latencies(const bench::BackendProcess& backend, std::size_t count) {
  // Statements run outside an explicit transaction, so each has committed by the time exec
  // returns. The timing below relies on that.
  const bench::Pg pg(backend.conninfo());
  pg.exec(
      "create table if not exists public.bench_changes (id bigint generated always as identity "
      "primary key, owner uuid not null, body text)");
  // Postgres has no "create policy if not exists", so the policy is dropped first to let the
  // benchmark run again on the same database.
  pg.exec("drop policy if exists bench_changes_own on public.bench_changes");
  pg.exec(
      "create policy bench_changes_own on public.bench_changes for select to authenticated "
      "using (owner = (select auth.uid()))");
  // The role is the one the policy is written for, and the token lasts an hour (3600 s), which the
  // measurement has to fit into.
  const auto token = backend::tokens::sign_jwt(
      {{"sub", owner}, {"role", "authenticated"}, {"exp", backend::tokens::unix_now() + 3600}},
      backend.secret());

  asio::io_context ioc;
  bench::ChangeSocket ws(ioc);
  // The subscription stands before the first insert, since a row committed earlier would not be
  // announced to it and the first wait would hang.
  bench::join_row_changes(ws, backend, "realtime:bench-changes",
                          {{"event", "INSERT"},
                           {"schema", "public"},
                           {"table", "bench_changes"},
                           {"filter", std::string("owner=eq.") + owner}},
                          token);
  beast::flat_buffer buffer;

  std::vector<double> latencies;
  for (std::size_t i = 0; i < count; ++i) {
    pg.exec(std::string("insert into public.bench_changes (owner, body) values ('") + owner + "', 'row')");
    // The clock starts once the insert has returned. The change may already be waiting in the
    // socket by then, which gives a time close to zero but not below it, because the arrival is
    // stamped later on this same thread.
    const auto committed = bench::now_ns();
    // Other frames can come in between, so frames are read and dropped until one names the change
    // event. With one insert outstanding at a time, the first such frame belongs to this insert.
    while (true) {
      ws.read(buffer);
      const bool change =
          beast::buffers_to_string(buffer.data()).find(",\"postgres_changes\",") != std::string::npos;
      // A read appends to the buffer. Left uncleared, it would still hold this change, and the
      // next round would take it for its own.
      buffer.consume(buffer.size());
      if (change) break;
    }
    // Nanoseconds to milliseconds: 2,500,000 ns is recorded as 2.5.
    latencies.push_back(static_cast<double>(bench::now_ns() - committed) / 1e6);
  }
  return latencies;
}

// Commit of a NOTIFY to its arrival at a LISTENing connection.
std::vector<double> notify_latencies(const std::string& conninfo, std::size_t count) {
  // Listener and sender are separate connections, so the notification has to travel through the
  // server from one session to another, as a row change does.
  const bench::Pg listener(conninfo);
  const bench::Pg sender(conninfo);
  // LISTEN takes effect when it commits, which has happened when exec returns, so the first
  // notification below is not missed.
  listener.exec("listen bench_baseline");
  std::vector<double> latencies;
  for (std::size_t i = 0; i < count; ++i) {
    sender.exec("select pg_notify('bench_baseline', '" + std::to_string(i) + "')");
    const auto committed = bench::now_ns();
    // PQnotifies hands out just what PQconsumeInput has already read from the socket, hence the
    // order: wait, read, look. A timeout after five seconds or a wake-up without a notification
    // goes round again.
    while (true) {
      pollfd fd{PQsocket(listener.conn), POLLIN, 0};
      ::poll(&fd, 1, 5000);
      PQconsumeInput(listener.conn);
      if (PGnotify* note = PQnotifies(listener.conn)) {
        // libpq allocates the notification and leaves it to the caller to free.
        PQfreemem(note);
        break;
      }
    }
    latencies.push_back(static_cast<double>(bench::now_ns() - committed) / 1e6);
  }
  return latencies;
}

// The order of the values must follow the table header printed in fan_out: messages per second
// come before deliveries, though FanOutResult holds them the other way round.
void print_fan_out(const char* road, const bench::FanOutResult& r) {
  std::printf("| %s | %.0f | %.0f | %.2f | %.2f | %.1f |\n", road, r.messages_per_second,
              r.deliveries_per_second, r.p50_ms, r.p99_ms, r.server_cpu_us_per_delivery);
}

void fan_out(const bench::BackendProcess& backend, std::size_t subscribers, std::size_t messages,
             std::size_t window) {
  // Runs the realtime road first and keeps its options as the template for the bare one, so both
  // are measured with the same message bytes, subscribers, threads and window. The callback holds
  // the backend by reference, which is fine as the options do not leave this function.
  bench::FleetOptions realtime{
      .port = backend.port(),
      .target = "/realtime/v1/websocket?vsn=2.0.0&apikey=" + backend.anon_key(),
      .subscribers = subscribers,
      .threads = 4,
      .join_frame = R"(["1","1","realtime:bench","phx_join",{"config":{"broadcast":{"self":false}}}])",
      .join_answers = 1,
      .message = broadcast_push,
      .messages = messages,
      .window = window,
      .server_cpu_seconds = [&backend] { return bench::process_cpu_seconds(backend.pid()); }};
  std::fprintf(stderr, "fan-out through the realtime channel\n");
  const auto channel = bench::run_fan_out(realtime);
  std::fprintf(stderr, "fan-out through the bare server\n");

  const bench::BareBroadcastServer bare_server(2);  // as many io threads as the backend
  // Just what ties the fleet to the channel protocol or to the backend process is replaced in the
  // copy; whatever is added to the options above applies to both roads.
  auto bare = realtime;
  bare.port = bare_server.port();
  bare.target = "/";
  // An empty frame and zero answers belong together: the bare server knows no join, so a
  // subscriber waiting for an answer to one would not become ready.
  bare.join_frame.clear();
  bare.join_answers = 0;
  // This server shares its process with the subscribers and the sender, so the processor time of
  // the whole process would charge their work to it.
  bare.server_cpu_seconds = [&bare_server] { return bare_server.cpu_seconds(); };
  const auto baseline = bench::run_fan_out(bare);

  std::printf(
      "Fan-out: %zu subscribers of one channel, %zu broadcasts of ~60 bytes, %zu in flight, loopback\n\n",
      subscribers, messages, window);
  std::printf(
      "| road | messages/s | deliveries/s | p50 ms | p99 ms | server processor µs per delivery |\n"
      "|---|---|---|---|---|---|\n");
  print_fan_out("realtime channel", channel);
  print_fan_out("bare WebSocket broadcast", baseline);
  // Above 1 is good for the channel in throughput and bad in the other three. At 8000 messages per
  // second against 10000 the throughput ratio is 0.80.
  std::printf("\nratio channel / bare: throughput %.2f, p50 %.2f, p99 %.2f, processor per delivery %.2f\n\n",
              channel.messages_per_second / baseline.messages_per_second, channel.p50_ms / baseline.p50_ms,
              channel.p99_ms / baseline.p99_ms,
              channel.server_cpu_us_per_delivery / baseline.server_cpu_us_per_delivery);
}

}  // namespace

// Parses the options, starts one backend and runs the roads one after another against it, so that
// they do not compete for the machine. Progress goes to stderr and the tables to stdout, which
// keeps redirected results free of it.
int main(int argc, char** argv) {
  CLI::App app{"Realtime fan-out and row-change latency against bare baselines"};
  std::size_t subscribers = 1000;
  std::size_t messages = 2000;
  std::size_t window = 16;
  std::size_t changes = 300;
  std::size_t burst_rows = 25000;
  // Multiplies the work of both the burst and the paced part: 25000 rows to 50 subscribers are
  // 1,250,000 deliveries to wait for.
  std::size_t change_subscribers = 50;
  std::size_t paced_rate = 1000;
  // At the default rate of 1000 per second these 10000 rows take about ten seconds on each road.
  std::size_t paced_changes = 10000;
  std::size_t rest_clients = 200;
  // 200 clients with a read each 100 ms ask for 2000 reads per second together; slower answers
  // lower that, as a client has one request open at a time.
  std::size_t rest_interval_ms = 100;
  std::string binary = REELMARK_BACKEND_BINARY;
  bool row_changes_only = false;
  bool fan_out_only = false;
  app.add_option("--subscribers", subscribers, "Subscribers of the one channel")->capture_default_str();
  app.add_option("--messages", messages, "Broadcasts per road")->capture_default_str();
  app.add_option("--window", window, "Broadcasts in flight at once")->capture_default_str();
  app.add_option("--changes", changes, "Row changes per road")->capture_default_str();
  app.add_option("--burst-rows", burst_rows, "Rows written in one statement")->capture_default_str();
  app.add_option("--change-subscribers", change_subscribers, "Subscribers of the burst and the paced rows")
      ->capture_default_str();
  app.add_option("--paced-rate", paced_rate, "Rows per second, one at a time")->capture_default_str();
  app.add_option("--paced-changes", paced_changes, "Rows written at that rate")->capture_default_str();
  app.add_option("--rest-clients", rest_clients, "Table API clients reading beside the paced rows")
      ->capture_default_str();
  app.add_option("--rest-interval-ms", rest_interval_ms, "Time between one table API client's reads")
      ->capture_default_str();
  app.add_option("--backend", binary, "The reelmark-backend binary measured")->capture_default_str();
  app.add_flag("--row-changes-only", row_changes_only, "Skip the fan-out of broadcasts");
  // Given together, the two flags would skip the fan-out and then return before the row changes,
  // measuring nothing.
  app.add_flag("--fan-out-only", fan_out_only, "Only the fan-out of broadcasts")
      ->excludes("--row-changes-only");
  // Returns from main with the parser's exit code on a bad option or on --help, before a backend
  // is started.
  CLI11_PARSE(app, argc, argv);
  raise_descriptor_limit();
  // Output to a pipe or file is otherwise held back in blocks. Line by line, finished rows show up
  // at once and survive a later road that ends the run.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  try {
    // Created inside the try block, so an exception from a road destroys it before the message is
    // printed.
    const bench::BackendProcess backend(binary);
    if (!row_changes_only) fan_out(backend, subscribers, messages, window);
    if (fan_out_only) return 0;

    std::fprintf(stderr, "row changes\n");
    const auto [row_p50, row_p99] = bench::percentiles(row_change_latencies(backend, changes));
    // Both roads take the same number of samples, so their percentiles compare. With 300 samples,
    // the slowest one percent is three of them, which makes p99 far noisier than p50.
    const auto [notify_p50, notify_p99] = bench::percentiles(notify_latencies(backend.conninfo(), changes));
    std::printf("Row change, commit to client: %zu inserts one after another\n\n", changes);
    std::printf("| road | p50 ms | p99 ms |\n|---|---|---|\n");
    std::printf("| insert -> subscriber (trigger, NOTIFY, policy check, WebSocket) | %.2f | %.2f |\n",
                row_p50, row_p99);
    std::printf("| NOTIFY -> LISTEN (libpq) | %.2f | %.2f |\n", notify_p50, notify_p99);
    std::printf("\nratio row change / NOTIFY: p50 %.2f, p99 %.2f\n\n", row_p50 / notify_p50,
                row_p99 / notify_p99);

    std::fprintf(stderr, "burst\n");
    const auto burst = bench::burst_through_backend(backend, change_subscribers, burst_rows);
    const auto burst_notify = bench::burst_through_notify(backend.conninfo(), change_subscribers, burst_rows);
    std::printf(
        "Burst: %zu rows in one statement, %zu subscribers (sessions of one user), commit until every "
        "subscriber has every change, each checked whole and in order\n\n",
        burst_rows, change_subscribers);
    std::printf("| road | seconds | changes/s per subscriber |\n|---|---|---|\n");
    // The rate is what one subscriber sees, not the sum over all: 25000 rows in 0.5 s are 50000
    // changes per second.
    std::printf(
        "| insert -> subscribers (trigger, NOTIFY, batched policy check, WebSocket) | %.2f | %.0f |\n",
        burst.seconds, static_cast<double>(burst_rows) / burst.seconds);
    std::printf("| NOTIFY -> LISTEN (libpq), same ids | %.2f | %.0f |\n", burst_notify.seconds,
                static_cast<double>(burst_rows) / burst_notify.seconds);
    // This divides times, not rates, so above 1 means that the backend road is slower.
    std::printf("\nratio row change / NOTIFY: %.2f\n\n", burst.seconds / burst_notify.seconds);

    std::fprintf(stderr, "paced\n");
    // Zero clients switch the load off, and the read columns then keep the defaults of the result.
    const bench::TableApiLoad rest{rest_clients, std::chrono::milliseconds(rest_interval_ms)};
    const auto paced =
        bench::paced_through_backend(backend, change_subscribers, paced_rate, paced_changes, rest);
    // The table API is loaded on this road as well, though no rows are written on it, so that both
    // latencies are taken beside the same kind of traffic.
    const auto paced_notify =
        bench::paced_through_notify(backend, change_subscribers, paced_rate, paced_changes, rest);
    std::printf(
        "Paced: %zu rows one at a time at %zu/s, %zu subscribers, commit to arrival at each; %zu table API "
        "clients reading the table meanwhile, each every %zu ms\n\n",
        paced_changes, paced_rate, change_subscribers, rest_clients, rest_interval_ms);
    std::printf(
        "| road | achieved rows/s | p50 ms | p99 ms | table API reads/s | read p50 ms | read p99 ms | failed "
        "reads |\n|---|---|---|---|---|---|---|---|\n");
    // The achieved rate stands beside the latencies because they compare fairly just when both
    // roads kept up with the rate asked for.
    const auto print_paced = [](const char* road, const bench::PacedResult& r) {
      std::printf("| %s | %.0f | %.2f | %.2f | %.0f | %.2f | %.2f | %zu |\n", road, r.achieved_per_second,
                  r.p50_ms, r.p99_ms, r.table_api.per_second, r.table_api.p50_ms, r.table_api.p99_ms,
                  r.table_api.failures);
    };
    print_paced("insert -> subscribers", paced);
    print_paced("NOTIFY -> LISTEN (libpq)", paced_notify);
    std::printf("\nratio row change / NOTIFY: p50 %.2f, p99 %.2f\n", paced.p50_ms / paced_notify.p50_ms,
                paced.p99_ms / paced_notify.p99_ms);
  } catch (const std::exception& error) {
    // A failed statement, a missing delivery or a refused client ends the whole run here with exit
    // code 1; tables already printed remain valid.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
