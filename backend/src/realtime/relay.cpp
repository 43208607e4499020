/*
 * Carries messages between this backend's hub and the others through PostgreSQL notifications. The
 * publish methods stamp a message and queue it under mutex_; the relay's own thread takes the
 * whole queue and sends it as one batch. In the other direction receive() drops this backend's own
 * echoes, fetches bodies stored in the table and hands the message to apply(), which changes the
 * hub. Each message received also refreshes seen_, from which keep_alive() finds the backends that
 * fell silent.
 */
#include "realtime/relay.hpp"

#include <chrono>

#include <spdlog/spdlog.h>

#include "encoding/base64.hpp"
#include "http/json_text.hpp"

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// Binary broadcast payloads cross the relay as this text.
constexpr auto binary_payload_form = encoding::Base64::url_unpadded;

// Below PostgreSQL's 8000-byte payload limit, with room for the reference form.
constexpr std::size_t notify_limit = 7900;
// The pause between deletes, not the age of the rows: a row is kept for a minute and goes with the
// next delete after that.
constexpr auto relay_cleanup_interval = std::chrono::seconds(30);
constexpr auto alive_interval = std::chrono::seconds(5);
constexpr auto silence_limit = std::chrono::seconds(20);  // four missed alive messages

}  // namespace

// The thread starts inside the initialiser list and uses the queue, the mutex and the clocks at
// once. That works because thread_ is declared last, so the other members exist by then.
Relay::Relay(db::Database& database, Hub& hub)
    : database_(database), hub_(hub), thread_([this](const std::stop_token& stop) { run(stop); }) {}

Relay::~Relay() { close(); }

// closed_ is set before the stop is requested, so the queue can only shrink while the thread sends
// what is left. A second call, such as the destructor's after an explicit close, returns at once.
void Relay::close() {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
  }
  thread_.request_stop();
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// Takes mutex_, which is not recursive, so it must not be called with that lock held. Numbering
// and queueing under one lock keeps seq in queue order.
void Relay::publish(json message) {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  message["from"] = hub_.instance();
  message["seq"] = ++sequence_;
  queue_.push_back(http::json_text(message));
  wake_.notify_one();
}

void Relay::publish_broadcast(const std::string& key, const Broadcast& broadcast) {
  publish({{"kind", "broadcast"},
           {"key", key},
           {"event", broadcast.event},
           {"json", broadcast.json},
           {"payload", broadcast.json ? broadcast.payload
                                      : encoding::to_base64(broadcast.payload, binary_payload_form)}});
}

void Relay::publish_presence(const std::string& key, const PresenceDiff& diff) {
  if (diff.empty()) return;
  publish({{"kind", "presence"}, {"key", key}, {"diff", relay_form(diff)}});
}

void Relay::request_presence(const std::string& key) {
  publish({{"kind", "presence_request"}, {"key", key}});
}

void Relay::run(const std::stop_token& stop) {
  auto next_cleanup = std::chrono::steady_clock::now() + relay_cleanup_interval;
  while (true) {
    std::deque<std::string> batch;
    {
      std::unique_lock lock(mutex_);
      // Wakes for a queued message, a stop, or the earlier of the two timers. alive_sent_ is used
      // by this thread alone and needs no lock.
      wake_.wait_until(lock, stop, std::min(next_cleanup, alive_sent_ + alive_interval),
                       [&] { return !queue_.empty(); });
      // Taking the whole queue at once frees the lock before the database call, so publishers do
      // not wait for it.
      batch.swap(queue_);
    }
    if (!batch.empty()) send_batch(std::move(batch));
    if (!stop.stop_requested()) keep_alive();
    if (stop.stop_requested()) {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      continue;  // what was queued before the stop still goes out
    }
    if (std::chrono::steady_clock::now() >= next_cleanup) {
      // Set before the delete runs, so a failing delete is tried again after a full interval and
      // not in a tight loop.
      next_cleanup = std::chrono::steady_clock::now() + relay_cleanup_interval;
      const auto done = database_.as_owner([](db::Connection& conn) {
        return conn.exec("delete from realtime.relay where created_at < now() - interval '1 minute'")
            .has_value();
      });
      if (!done) spdlog::warn("realtime: clearing old relay messages failed: {}", done.error().message);
    }
  }
}

void Relay::keep_alive() {
  const auto now = std::chrono::steady_clock::now();
  if (now - alive_sent_ >= alive_interval) {
    alive_sent_ = now;
    // apply() ignores a message with an empty key, so this one has no effect beyond refreshing
    // seen_ in receive().
    publish({{"kind", "alive"}, {"key", ""}});
  }
  // Names are collected under the lock and dropped from the hub after it is released. Erasing the
  // entry makes the drop happen once; a backend heard again is simply entered anew.
  std::vector<std::string> silent;
  {
    std::lock_guard lock(mutex_);
    for (auto it = seen_.begin(); it != seen_.end();) {
      if (now - it->second < silence_limit) {
        ++it;
        continue;
      }
      silent.push_back(it->first);
      it = seen_.erase(it);
    }
  }
  for (const auto& instance : silent) {
    spdlog::info("realtime: backend {} is silent; its presences are dropped", instance);
    hub_.drop_instance(instance);
  }
}

void Relay::send_batch(std::deque<std::string> batch) {
  const auto sent = database_.as_owner([&](db::Connection& conn) {
    json payloads = json::array();
    for (auto& text : batch) {
      // A text of 7900 bytes goes out directly; one of 7901 is stored and replaced by a short
      // reference to its row.
      if (text.size() <= notify_limit) {
        payloads.push_back(std::move(text));
        continue;
      }
      auto stored = conn.exec("insert into realtime.relay (body) values ($1) returning id", {text});
      if (!stored) return false;
      payloads.push_back(http::json_text({{"from", hub_.instance()}, {"relay", stored->value(0, 0)}}));
    }
    return conn
        .exec("select pg_notify($1, p) from jsonb_array_elements_text($2::jsonb) p",
              {std::string(events_channel), http::json_text(payloads)})
        .has_value();
  });
  if (!sent) {
    spdlog::warn("realtime: {} message(s) for other backends were lost: {}", batch.size(),
                 sent.error().message);
  }
}

void Relay::receive(std::string_view payload) {
  auto message = json::parse(payload, nullptr, false);
  if (!message.is_object() || !message.value("from", json()).is_string()) return;
  const auto from = message["from"].get<std::string>();
  // PostgreSQL also notifies the sender when it listens on the channel, and the hub has already
  // handled its own messages.
  if (from == hub_.instance()) return;
  {
    std::lock_guard lock(mutex_);
    seen_[from] = std::chrono::steady_clock::now();
  }
  if (const auto reference = message.find("relay"); reference != message.end() && reference->is_string()) {
    std::string body;
    const auto read = database_.as_owner([&](db::Connection& conn) {
      auto row = conn.exec("select body from realtime.relay where id = $1", {reference->get<std::string>()});
      if (row && row->rows() == 1) body = std::string(row->value(0, 0));
      return row.has_value();
    });
    // A row that is already deleted leaves the body empty and ends here too.
    if (!read || body.empty()) {
      spdlog::warn("realtime: a relayed message from another backend could not be read");
      return;
    }
    message = json::parse(body, nullptr, false);
    if (!message.is_object()) return;
  }
  apply(message);
}

void Relay::apply(const json& message) {
  const auto kind = message.value("kind", "");
  const auto key = message.value("key", "");
  if (key.empty()) return;
  if (kind == "broadcast") {
    Broadcast broadcast{message.value("event", ""), message.value("payload", ""),
                        message.value("json", true)};
    if (!broadcast.json) {
      auto bytes = encoding::from_base64(broadcast.payload, binary_payload_form);
      if (!bytes) return;
      broadcast.payload = std::move(*bytes);
    }
    // Goes to the hub alone and is not published again; otherwise backends would pass one
    // broadcast back and forth without end.
    hub_.broadcast(key, broadcast, 0);
  } else if (kind == "presence") {
    hub_.apply_presence(key, from_relay_form(message.value("diff", json::object())));
  } else if (kind == "presence_request") {
    // The answer lists this backend's presences as joins and goes to all backends, not just the
    // one that asked. Without any presences nothing is sent.
    if (auto own = hub_.own_presences(key); !own.empty()) {
      publish_presence(key, PresenceDiff{std::move(own), {}});
    }
  }
}

}  // namespace reelmark::backend::realtime
