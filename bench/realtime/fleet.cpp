/*
 * Measures how fast a server passes one sender's messages to many subscribers. All sockets are
 * opened and joined with blocking calls first; then io threads run the subscribers' reads while
 * the calling thread sends. The two sides meet in Progress: subscribers count arrivals per
 * message, and the sender waits on its condition variable to keep a limited number of messages
 * under way. Latencies stay with each subscriber and are gathered after the io threads have been
 * joined.
 */
#include "fleet.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace reelmark::bench {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

using Socket = websocket::stream<beast::tcp_stream>;

struct Progress {
  explicit Progress(std::size_t messages, std::size_t subscribers)
      : received(messages), subscribers(subscribers) {}
  // Sized once in the constructor, because atomics cannot be moved and the vector could not grow
  // later.
  std::vector<std::atomic<std::size_t>> received;  // per message: subscribers that have it
  std::size_t subscribers;
  std::atomic<std::size_t> completed{0};
  std::mutex mutex;
  std::condition_variable changed;
  std::int64_t last_completion_ns = 0;
};

// Has a single read pending at a time, and the next is started only after on_message, so its
// buffer and latencies need no lock even with several io threads.
class Subscriber : public std::enable_shared_from_this<Subscriber> {
 public:
  Subscriber(asio::io_context& ioc, Progress& progress) : ws(ioc), progress_(progress) {}

  void read() {
    ws.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return;
      self->on_message();
      self->read();
    });
  }

  Socket ws;
  std::vector<double> latencies_ms;

 private:
  void on_message() {
    const auto data = beast::buffers_to_string(buffer_.data());
    buffer_.consume(buffer_.size());
    const auto arrived = now_ns();
    // The message ends with {"i":<n>,"t":<ns>}; read by hand, JSON parsing would cost more
    // than the road being measured.
    const auto number_after = [&](std::string_view key, std::int64_t& value) {
      const auto at = data.rfind(key);
      if (at == std::string::npos) return false;
      const char* start = data.data() + at + key.size();
      return std::from_chars(start, data.data() + data.size(), value).ec == std::errc();
    };
    std::int64_t index = 0;
    std::int64_t sent = 0;
    // Frames without both numbers are passed over and count neither as a latency nor as a
    // delivery.
    if (!number_after("{\"i\":", index) || !number_after(",\"t\":", sent)) return;
    const auto i = static_cast<std::size_t>(index);
    latencies_ms.push_back(static_cast<double>(arrived - sent) / 1e6);
    // The bounds test comes first. The increment returns the new count, so exactly one subscriber,
    // the last to receive message i, sees it equal the total and reports the message complete.
    if (i < progress_.received.size() && ++progress_.received[i] == progress_.subscribers) {
      // The count changes under the mutex so that the sender cannot miss the notification between
      // testing its condition and going to sleep.
      std::lock_guard lock(progress_.mutex);
      ++progress_.completed;
      progress_.last_completion_ns = arrived;
      progress_.changed.notify_all();
    }
  }

  beast::flat_buffer buffer_;
  Progress& progress_;
};

void open(Socket& ws, const FleetOptions& options) {
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), options.port);
  beast::get_lowest_layer(ws).connect(endpoint);
  beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true));
  ws.handshake("127.0.0.1:" + std::to_string(options.port), options.target);
  if (options.join_frame.empty()) return;
  ws.text(true);
  ws.write(asio::buffer(options.join_frame));
  beast::flat_buffer answer;
  // Reads off the expected number of join answers here, so that they are not left for the measured
  // reads. Too high a number would block, since these reads wait for a frame.
  for (std::size_t i = 0; i < options.join_answers; ++i) {
    ws.read(answer);
    answer.consume(answer.size());
  }
}

}  // namespace

// A steady clock, so adjustments of the system time cannot bend a latency. Its values compare only
// within one machine, which is enough as sender and subscribers share this process.
std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::pair<double, double> percentiles(std::vector<double> ms) {
  if (ms.empty()) return {0, 0};
  std::ranges::sort(ms);
  // Takes the value at rank q * (n - 1), rounded down: for 200 values, p50 is index 99 (from 99.5)
  // and p99 is index 197 (from 197.01).
  const auto at = [&](double q) {
    return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
  };
  return {at(0.50), at(0.99)};
}

FanOutResult run_fan_out(const FleetOptions& options) {
  asio::io_context ioc;
  Progress progress(options.messages, options.subscribers);
  std::vector<std::shared_ptr<Subscriber>> subscribers;
  for (std::size_t i = 0; i < options.subscribers; ++i) {
    auto subscriber = std::make_shared<Subscriber>(ioc, progress);
    open(subscriber->ws, options);
    // Only queues the read; its handler can run once the threads below call ioc.run(). These
    // pending reads also give run() work, so it does not return at once.
    subscriber->read();
    subscribers.push_back(std::move(subscriber));
  }
  Socket sender(ioc);
  open(sender, options);
  sender.binary(true);

  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < options.threads; ++i) threads.emplace_back([&] { ioc.run(); });

  const double cpu_before = options.server_cpu_seconds();
  const auto started = now_ns();
  for (std::size_t i = 0; i < options.messages; ++i) {
    {
      std::unique_lock lock(progress.mutex);
      // Message i goes out only while fewer than window earlier ones are incomplete: with a window
      // of 4, i = 10 is sent once 7 are complete (10 - 7 = 3) but waits at 6. The difference
      // cannot go below zero, as only messages already sent can complete.
      if (!progress.changed.wait_for(lock, std::chrono::seconds(30),
                                     [&] { return i - progress.completed.load() < options.window; })) {
        throw std::runtime_error("fan-out stalled at message " + std::to_string(i));
      }
    }
    // The time is taken anew for each frame, after the wait, so time spent held back by the window
    // is not counted as latency.
    const auto frame = options.message(i, now_ns());
    sender.write(asio::buffer(frame));
  }
  {
    std::unique_lock lock(progress.mutex);
    if (!progress.changed.wait_for(lock, std::chrono::seconds(60),
                                   [&] { return progress.completed.load() == options.messages; })) {
      throw std::runtime_error("not every subscriber got every message");
    }
  }
  // Ends at the arrival that completed a message, not at the moment this thread woke up.
  const double seconds = static_cast<double>(progress.last_completion_ns - started) / 1e9;
  const double cpu_seconds = options.server_cpu_seconds() - cpu_before;
  // The io threads must be stopped and joined before the latencies are read, because their
  // handlers append to those vectors without a lock.
  ioc.stop();
  threads.clear();

  std::vector<double> all;
  for (const auto& subscriber : subscribers) {
    all.insert(all.end(), subscriber->latencies_ms.begin(), subscriber->latencies_ms.end());
  }
  const auto [p50, p99] = percentiles(std::move(all));
  // A delivery is one message reaching one subscriber: 1000 messages to 100 subscribers are
  // 100000. Done in 2 s, that is 50000 deliveries and 500 messages per second, and 0.5 s of server
  // processor time comes to 5 microseconds per delivery.
  const auto deliveries = static_cast<double>(options.messages * options.subscribers);
  return {deliveries / seconds, static_cast<double>(options.messages) / seconds, p50, p99,
          cpu_seconds * 1e6 / deliveries};
}

}  // namespace reelmark::bench
