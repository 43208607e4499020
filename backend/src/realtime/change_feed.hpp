#pragma once
// Row changes from the database to the subscribers on this backend. The capture trigger
// notifies "<table oid>:<change id>" on "realtime_changes" at commit; notifications of tables
// with a subscriber here queue up in commit order. They are taken in batches, and a few workers
// check batches side by side: one call to realtime.visible_changes per batch and table
// evaluates every subscriber's filter on all the rows and reads them as each distinct caller,
// so the table's policies decide who gets what. Finished batches are handed to the connections
// strictly in the order they were taken, so every subscriber gets its changes in commit order,
// and each once its connection's queue has room for it (for a while: a connection that truly
// reads too slowly is still closed, and told why).
// A batch whose database work fails is tried again.
//
// Upkeep, every few seconds: the backend records how far it has delivered, removes changes
// every live backend has delivered, and sends itself a fence (see the migration that keeps
// realtime.feed_positions) from which the next position follows. It warns while the oldest
// undelivered change waits for longer than a few seconds.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/thread_pool.hpp>
#include <nlohmann/json.hpp>

#include "db/database.hpp"
#include "realtime/hub.hpp"

namespace reelmark::backend::realtime {

inline constexpr std::string_view changes_channel = "realtime_changes";

// Batches checked side by side, each on a connection of its own.
inline constexpr std::size_t feed_workers = 3;

// The callers of a table's audience, grouped so each distinct role and claims is asked once:
// [{role, claims, subscriptions: [{id, event, filters}]}]. The claims are those that say who
// calls; what only tells one token or session of the caller from another (its expiry, issue
// time, id, session and the times of its sign-in methods) is left out, so the sessions of one
// user are asked once and not once each.
[[nodiscard]] nlohmann::json callers_of(const std::vector<ChangeAudience>& audience);

// The ids in a PostgreSQL bigint[] text such as {1,3,6}.
[[nodiscard]] std::vector<std::uint64_t> parse_id_array(std::string_view text);

// What the feed has not delivered yet.
struct FeedBacklog {
  std::size_t changes = 0;
  std::chrono::milliseconds oldest{0};  // how long the oldest of them has waited
};

class ChangeFeed {
 public:
  // Records this backend's starting position, so no change it will be told about is removed
  // before it is delivered; call before listening. Throws when the database refuses.
  ChangeFeed(db::Database& database, Hub& hub);
  ~ChangeFeed();
  ChangeFeed(const ChangeFeed&) = delete;
  ChangeFeed& operator=(const ChangeFeed&) = delete;

  // A notification on changes_channel (the listener's thread).
  void receive(std::string_view payload);

  [[nodiscard]] FeedBacklog backlog() const;

 private:
  using Clock = std::chrono::steady_clock;

  // A change notified here, or this backend's own fence (table_oid 0, id its horizon).
  struct Arrival {
    std::uint32_t table_oid = 0;
    std::uint64_t id = 0;
    Clock::time_point at;
  };
  struct Delivery {
    std::weak_ptr<Sink> sink;
    Frame frame;
  };
  struct Batch {
    std::vector<Arrival> changes;
    std::optional<std::uint64_t> horizon;  // reached once this batch is handed over
    std::vector<Delivery> deliveries;
    bool done = false;
  };

  void dispatch(const std::stop_token& stop);
  void check(const std::shared_ptr<Batch>& batch);
  // Sends the batch's frames once their connections have room for them, or after a while.
  void hand_over(Batch& batch, const std::stop_token& stop);
  // The batch's deliveries, or the database's error.
  [[nodiscard]] std::expected<std::vector<Delivery>, db::Error> deliveries_of(
      const std::vector<Arrival>& changes);
  // Tells the members that would have received the changes that they were given up.
  [[nodiscard]] std::vector<Delivery> notices_of_loss(const std::vector<Arrival>& changes,
                                                      const std::string& reason) const;
  void upkeep(const std::stop_token& stop);
  void watch_backlog();

  db::Database& database_;
  Hub& hub_;
  std::stop_source stopping_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Arrival> pending_;
  std::deque<std::shared_ptr<Batch>> in_flight_;  // in the order taken
  std::size_t checking_ = 0;                      // batches with a worker
  std::uint64_t delivered_before_ = 0;            // the horizon of the last fence handed over
  bool lagging_ = false;
  Clock::time_point lag_warned_{};
  boost::asio::thread_pool workers_;
  std::jthread dispatcher_;
  std::jthread upkeeper_;
};

}  // namespace reelmark::backend::realtime
