#pragma once
// Row changes from the database to the subscribers on this backend. The capture trigger
// notifies "<table oid>:<change id>" on "realtime_changes" at commit; changes of tables with a
// subscriber here are fetched in batches, and for each change one call to
// realtime.visible_subscribers evaluates every subscriber's filter and reads the row as each
// distinct caller, so the table's policies decide who gets it. One thread handles the changes
// in commit order.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "db/database.hpp"
#include "realtime/hub.hpp"

namespace reelmark::backend::realtime {

inline constexpr std::string_view changes_channel = "realtime_changes";

// The callers of a change's audience, grouped so each distinct role and claims is asked once:
// [{role, claims, subscriptions: [{id, filters}]}].
[[nodiscard]] nlohmann::json callers_of(const std::vector<ChangeAudience>& audience);

// The ids in a PostgreSQL bigint[] text such as {1,3,6}.
[[nodiscard]] std::vector<std::uint64_t> parse_id_array(std::string_view text);

class ChangeFeed {
 public:
  ChangeFeed(db::Database& database, Hub& hub);
  ~ChangeFeed();
  ChangeFeed(const ChangeFeed&) = delete;
  ChangeFeed& operator=(const ChangeFeed&) = delete;

  // A notification on changes_channel (the listener's thread).
  void receive(std::string_view payload);

 private:
  void run(const std::stop_token& stop);
  void deliver(const std::vector<std::string>& ids);

  db::Database& database_;
  Hub& hub_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<std::string> pending_;
  std::jthread thread_;
};

}  // namespace reelmark::backend::realtime
