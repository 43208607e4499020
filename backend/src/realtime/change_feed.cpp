/*
 * Takes row-change notifications from the database to the subscribers on this backend. Arrivals
 * queue in pending_; the dispatcher thread cuts them into batches, pool threads ask the database
 * who may see which row, and the dispatcher hands finished batches to the sinks in the order they
 * were cut. mutex_ guards the queues and the delivered position, while database calls and sends
 * run without it. A second thread records that position and sends a fence, which comes back
 * through the same queue, so the position moves only after the changes ahead of it were handed
 * over.
 */
#include "realtime/change_feed.hpp"

#include "http/json_text.hpp"

#include <algorithm>
#include <charconv>
#include <expected>
#include <map>
#include <unordered_map>

#include <spdlog/spdlog.h>
#include <boost/asio/post.hpp>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr std::size_t batch_limit = 500;
constexpr auto upkeep_interval = 2s;
constexpr auto lag_warning = 5s;
constexpr auto lag_warning_repeat = 10s;
// Waits between attempts double up to the cap: 100, 200, 400, 800, 1600 and then 2000 ms each
// time.
constexpr auto first_retry = 100ms;
constexpr auto longest_retry = 2s;
// A batch that keeps failing this long is given up, so one change the database cannot check
// does not hold every later one for good.
constexpr auto give_up_after = 60s;

// How long a batch waits for room in the queues of the connections it goes to. A burst is
// written faster than sockets drain; waiting keeps subscribers that read as fast as they can
// from being closed as slow, and one that truly reads too slowly is closed after this.
constexpr auto room_wait = 2s;
constexpr auto room_poll = 2ms;

constexpr std::string_view fence_prefix = "fence:";

// The change as clients read it (data of a postgres_changes message).
constexpr std::string_view fetch_sql = R"(
select c.id, jsonb_build_object(
         'schema', c.schema_name, 'table', c.table_name,
         'commit_timestamp', to_jsonb(c.committed_at), 'type', c.kind,
         'columns', (select coalesce(jsonb_agg(jsonb_build_object('name', a.attname, 'type', t.typname)
                                               order by a.attnum), '[]')
                     from pg_catalog.pg_attribute a join pg_catalog.pg_type t on t.oid = a.atttypid
                     where a.attrelid = c.table_oid and a.attnum > 0 and not a.attisdropped),
         'record', c.record, 'old_record', c.old_record, 'errors', null)
from realtime.changes c
where c.id = any($1::bigint[]))";

// Answers with a change id and the subscriptions it passed for, as array text that parse_id_array
// reads. A change without a row here goes to nobody.
constexpr std::string_view visible_sql =
    "select change_id, subscription_ids from realtime.visible_changes($1::oid::regclass, $2::bigint[], "
    "$3::jsonb)";

// Nothing behind the oldest transaction still running can reach this backend's listener any more.
constexpr std::string_view register_sql = R"(
insert into realtime.feed_positions (instance, delivered_before)
values ($1, pg_snapshot_xmin(pg_current_snapshot()))
on conflict (instance) do update set delivered_before = excluded.delivered_before, seen_at = now()
returning delivered_before::text)";

// Renews seen_at even when the position has not moved: the clean-up leaves a backend silent for a
// minute out of its minimum, and changes that backend still needs could then be removed.
constexpr std::string_view record_position_sql = R"(
insert into realtime.feed_positions (instance, delivered_before) values ($1, $2::xid8)
on conflict (instance) do update set delivered_before = excluded.delivered_before, seen_at = now())";

// Behind every backend that reported within the minute; one silent for longer has stopped.
constexpr std::string_view clean_up_sql = R"(
with forgotten as (
  delete from realtime.feed_positions where seen_at < now() - interval '10 minutes'
)
delete from realtime.changes
where xact < (select min(delivered_before) from realtime.feed_positions
              where seen_at > now() - interval '1 minute'))";

// Delivered after every notification of the transactions that committed before it.
constexpr std::string_view fence_sql =
    "select pg_notify($1, $2 || $3 || ':' || pg_snapshot_xmin(pg_current_snapshot())::text)";

// Builds the text of a bigint[] parameter: ids 4, 7 and 9 give {4,7,9}, and no ids give {}.
std::string id_array(const auto& ids) {
  std::string text = "{";
  for (const auto id : ids) {
    if (text.size() > 1) text += ',';
    text += std::to_string(id);
  }
  return text + "}";
}

template <typename Number>
bool parse_number(std::string_view text, Number& value) {
  return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// The claims that say who calls, without those of the one token or session (see callers_of).
json caller_claims(const json& claims) {
  if (!claims.is_object()) return claims;
  auto kept = claims;
  for (const auto* name : {"exp", "iat", "nbf", "jti", "session_id"}) kept.erase(name);
  if (const auto amr = kept.find("amr"); amr != kept.end() && amr->is_array()) {
    for (auto& method : *amr) {
      if (method.is_object()) method.erase("timestamp");
    }
  }
  return kept;
}

// Errors that trying again will not mend: the table or a column is gone.
bool is_lasting(const db::Error& error) { return error.sqlstate == "42P01" || error.sqlstate == "42703"; }

}  // namespace

// Groups by role and stripped claims. For one role, {sub: a, exp: 100} and {sub: a, exp: 200} both
// reduce to {sub: a}, share a key and become one caller holding the subscriptions of both. The
// json type keeps object keys sorted, so the order the claims came in does not split a caller.
json callers_of(const std::vector<ChangeAudience>& audience) {
  std::map<std::string, json> by_caller;
  for (const auto& entry : audience) {
    auto claims = caller_claims(entry.caller.claims);
    auto& caller = by_caller[entry.caller.role + "\n" + http::json_text(claims)];
    if (caller.is_null()) {
      caller = {{"role", entry.caller.role}, {"claims", std::move(claims)}, {"subscriptions", json::array()}};
    }
    for (const auto* subscription : entry.subscriptions) {
      json filters = json::array();
      for (const auto& condition : subscription->conditions) filters.push_back(to_json(condition));
      caller["subscriptions"].push_back(
          {{"id", subscription->id}, {"event", subscription->event}, {"filters", std::move(filters)}});
    }
  }
  json callers = json::array();
  for (auto& [key, caller] : by_caller) callers.push_back(std::move(caller));
  return callers;
}

// Text without the surrounding braces gives no ids, and an item that is not a number is skipped:
// {1,NULL,3} gives 1 and 3. The order is kept, which deliveries_of relies on for its binary
// search.
std::vector<std::uint64_t> parse_id_array(std::string_view text) {
  std::vector<std::uint64_t> ids;
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return ids;
  text = text.substr(1, text.size() - 2);
  while (!text.empty()) {
    const auto comma = text.find(',');
    const auto item = text.substr(0, comma);
    std::uint64_t id = 0;
    if (parse_number(item, id)) ids.push_back(id);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return ids;
}

// The position is recorded before the threads start, since both use delivered_before_, and so a
// failure throws while there is no thread to stop. The callback can only return a bool, hence the
// error captured outside it.
ChangeFeed::ChangeFeed(db::Database& database, Hub& hub)
    : database_(database), hub_(hub), workers_(feed_workers) {
  std::string horizon;
  std::optional<db::Error> failure;
  const auto done = database_.as_owner([&](db::Connection& conn) {
    auto row = conn.exec(register_sql, {hub_.instance()});
    if (!row) {
      failure = row.error();
      return false;
    }
    horizon = std::string(row->value(0, 0));
    return true;
  });
  if (!done) failure = done.error();
  if (failure || !parse_number(horizon, delivered_before_)) {
    throw std::runtime_error("realtime: cannot record where row-change delivery starts: " +
                             (failure ? failure->message : "no position"));
  }
  dispatcher_ = std::jthread([this] { dispatch(stopping_.get_token()); });
  upkeeper_ = std::jthread([this] { upkeep(stopping_.get_token()); });
}

// The order matters. The dispatcher ends first, as it is the one that posts to workers_; upkeep
// ends before the delete below, or it could write the position back. A check waiting to retry
// wakes through its stop token, so joining the pool does not sit out the wait.
ChangeFeed::~ChangeFeed() {
  stopping_.request_stop();
  wake_.notify_all();
  dispatcher_.join();
  upkeeper_.join();
  workers_.join();
  // The others need not keep changes for this backend until it counts as silent.
  const auto done = database_.as_owner([&](db::Connection& conn) {
    return conn.exec("delete from realtime.feed_positions where instance = $1", {hub_.instance()})
        .has_value();
  });
  if (!done)
    spdlog::warn("realtime: forgetting this backend's delivery position failed: {}", done.error().message);
}

// "16400:17" becomes change 17 of table 16400. "fence:a:900" becomes an arrival with table_oid 0
// and id 900, provided a is this backend's instance; the last colon is the one that counts, so an
// instance may contain colons. What does not parse, and changes of tables nobody here watches,
// never enter the queue.
void ChangeFeed::receive(std::string_view payload) {
  Arrival arrival{0, 0, Clock::now()};
  if (payload.starts_with(fence_prefix)) {
    payload.remove_prefix(fence_prefix.size());
    const auto colon = payload.rfind(':');
    if (colon == std::string_view::npos || payload.substr(0, colon) != hub_.instance()) return;
    if (!parse_number(payload.substr(colon + 1), arrival.id)) return;
  } else {
    const auto colon = payload.find(':');
    if (colon == std::string_view::npos || !parse_number(payload.substr(0, colon), arrival.table_oid) ||
        !parse_number(payload.substr(colon + 1), arrival.id) || !hub_.watches(arrival.table_oid)) {
      return;
    }
  }
  std::lock_guard lock(mutex_);
  pending_.push_back(arrival);
  wake_.notify_all();
}

// Batches in flight were taken before everything in pending_, so the first change met from front
// to back is the oldest. Fences reach no subscriber and are not counted.
FeedBacklog ChangeFeed::backlog() const {
  std::lock_guard lock(mutex_);
  FeedBacklog backlog;
  std::optional<Clock::time_point> oldest;
  for (const auto& batch : in_flight_) {
    backlog.changes += batch->changes.size();
    if (!oldest && !batch->changes.empty()) oldest = batch->changes.front().at;
  }
  for (const auto& arrival : pending_) {
    if (arrival.table_oid == 0) continue;
    ++backlog.changes;
    if (!oldest) oldest = arrival.at;
  }
  if (oldest) {
    backlog.oldest = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *oldest);
  }
  return backlog;
}

// The only caller of hand_over, which is what keeps sends in order. It sleeps until the front
// batch is done, or until there is pending work, a free worker and room in flight. With three
// workers at most six batches are in flight, so finished ones can wait behind a slow front batch;
// further arrivals stay in pending_.
void ChangeFeed::dispatch(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    wake_.wait(lock, stop, [&] {
      return (!in_flight_.empty() && in_flight_.front()->done) ||
             (!pending_.empty() && checking_ < feed_workers && in_flight_.size() < 2 * feed_workers);
    });
    if (stop.stop_requested()) return;
    // Finished batches go to the connections in the order they were taken.
    while (!in_flight_.empty() && in_flight_.front()->done) {
      // Taken off the queue under the lock but sent without it, so that receive and the workers
      // are not held up while sockets drain.
      const auto batch = std::move(in_flight_.front());
      in_flight_.pop_front();
      lock.unlock();
      hand_over(*batch, stop);
      lock.lock();
      // The horizon counts only now that its batch has been handed over; max keeps the position
      // from moving back.
      if (batch->horizon) delivered_before_ = std::max(delivered_before_, *batch->horizon);
    }
    while (!pending_.empty() && checking_ < feed_workers && in_flight_.size() < 2 * feed_workers) {
      auto batch = std::make_shared<Batch>();
      // Takes fences along with changes: with change 10, a fence of 900 and change 11 pending, one
      // batch carries both changes and horizon 900. Whatever was queued before the fence is in
      // this batch or an earlier one, so the horizon holds once the batch is handed over.
      while (!pending_.empty() && batch->changes.size() < batch_limit) {
        const auto arrival = pending_.front();
        pending_.pop_front();
        if (arrival.table_oid == 0) {
          batch->horizon = std::max(batch->horizon.value_or(0), arrival.id);
        } else {
          batch->changes.push_back(arrival);
        }
      }
      in_flight_.push_back(batch);
      // Only fences: no worker is needed, but the batch still queues, as its horizon must wait for
      // the batches ahead of it.
      if (batch->changes.empty()) {
        batch->done = true;
        continue;
      }
      ++checking_;
      boost::asio::post(workers_, [this, batch] { check(batch); });
    }
  }
}

// Room is awaited for all connections together, so a slow one delays this batch and those after
// it, but only until the deadline; then the frames are sent whether or not they fit. Deliveries
// hold weak pointers, so a sink that is gone by now drops out here.
void ChangeFeed::hand_over(Batch& batch, const std::stop_token& stop) {
  // Each connection's frames, in order, go to it in one hand-over rather than one by one.
  std::unordered_map<Sink*, std::pair<std::shared_ptr<Sink>, std::vector<Frame>>> frames_for;
  for (auto& delivery : batch.deliveries) {
    if (auto sink = delivery.sink.lock()) {
      auto& [held, frames] = frames_for[sink.get()];
      held = std::move(sink);
      frames.push_back(std::move(delivery.frame));
    }
  }
  const auto deadline = Clock::now() + room_wait;
  const auto has_room = [&] {
    return std::ranges::all_of(frames_for, [](const auto& entry) {
      return entry.second.first->room() >= entry.second.second.size();
    });
  };
  while (!has_room() && Clock::now() < deadline && !stop.stop_requested()) {
    std::this_thread::sleep_for(room_poll);
  }
  for (auto& [key, entry] : frames_for) entry.first->send_all(std::move(entry.second));
}

// Runs on a pool thread. Each way out of the loop leads to done being set and checking_ lowered,
// because the dispatcher waits for the front batch and one that never became done would block all
// that follow. A stop leaves the deliveries empty.
void ChangeFeed::check(const std::shared_ptr<Batch>& batch) {
  const auto stop = stopping_.get_token();
  const auto first_failure = Clock::now();
  auto wait = std::chrono::milliseconds(first_retry);
  std::vector<Delivery> deliveries;
  for (int attempt = 1; !stop.stop_requested(); ++attempt) {
    auto checked = deliveries_of(batch->changes);
    if (checked) {
      if (attempt > 1)
        spdlog::info("realtime: {} row change(s) checked on attempt {}", batch->changes.size(), attempt);
      deliveries = std::move(*checked);
      break;
    }
    if (is_lasting(checked.error()) || Clock::now() - first_failure >= give_up_after) {
      spdlog::error("realtime: {} row change(s) could not be checked and are not delivered: {}",
                    batch->changes.size(), checked.error().message);
      deliveries = notices_of_loss(batch->changes, checked.error().message);
      break;
    }
    spdlog::warn("realtime: checking {} row change(s) failed (attempt {}), trying again in {} ms: {}",
                 batch->changes.size(), attempt, wait.count(), checked.error().message);
    std::unique_lock lock(mutex_);
    // The predicate is always false, so notifications meant for the dispatcher do not cut the wait
    // short; only the time or a stop ends it.
    wake_.wait_for(lock, stop, wait, [] { return false; });
    wait = std::min<std::chrono::milliseconds>(wait * 2, longest_retry);
  }
  std::lock_guard lock(mutex_);
  batch->deliveries = std::move(deliveries);
  batch->done = true;
  --checking_;
  wake_.notify_all();
}

// Works on the whole batch in one as_owner call, so an error with one table fails all of it and
// check repeats the lot. Nothing has been sent at that point, so a repeat sends nothing twice.
std::expected<std::vector<ChangeFeed::Delivery>, db::Error> ChangeFeed::deliveries_of(
    const std::vector<Arrival>& changes) {
  std::map<std::uint32_t, std::vector<std::uint64_t>> ids_by_table;
  std::vector<std::uint64_t> ids;
  for (const auto& change : changes) {
    ids_by_table[change.table_oid].push_back(change.id);
    ids.push_back(change.id);
  }
  std::unordered_map<std::uint64_t, std::string> data;
  std::map<std::uint32_t, std::vector<ChangeAudience>> audiences;
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> allowed;  // change -> subscriptions
  std::optional<db::Error> failure;
  const auto done = database_.as_owner([&](db::Connection& conn) {
    auto fetched = conn.exec(fetch_sql, {id_array(ids)});
    if (!fetched) {
      failure = fetched.error();
      return false;
    }
    for (int row = 0; row < fetched->rows(); ++row) {
      std::uint64_t id = 0;
      if (parse_number(fetched->value(row, 0), id)) data.emplace(id, fetched->value(row, 1));
    }
    for (const auto& [table_oid, table_ids] : ids_by_table) {
      // Asked anew on each attempt, so a retry sees the subscribers of that moment. A table whose
      // last subscriber has left is skipped and its changes go to nobody.
      auto audience = hub_.change_audience(table_oid);
      if (audience.empty()) continue;
      auto visible = conn.exec(visible_sql, {std::to_string(table_oid), id_array(table_ids),
                                             http::json_text(callers_of(audience))});
      if (!visible) {
        failure = visible.error();
        return false;
      }
      for (int row = 0; row < visible->rows(); ++row) {
        std::uint64_t id = 0;
        if (parse_number(visible->value(row, 0), id)) allowed[id] = parse_id_array(visible->value(row, 1));
      }
      audiences.emplace(table_oid, std::move(audience));
    }
    return true;
  });
  if (failure) return std::unexpected(*failure);
  if (!done) return std::unexpected(done.error());

  std::vector<Delivery> deliveries;
  // Walks the changes rather than the allowed map, which has no order, so the deliveries keep the
  // order of arrival.
  for (const auto& change : changes) {
    const auto passed = allowed.find(change.id);
    const auto audience = audiences.find(change.table_oid);
    if (passed == allowed.end() || audience == audiences.end()) continue;
    // Serialised once for every subscriber it goes to.
    const auto payload_data = http::json_text(json::parse(data.at(change.id)));
    for (const auto& entry : audience->second) {
      json member_ids = json::array();
      for (const auto* subscription : entry.subscriptions) {
        // Needs the allowed ids in ascending order. A member with subscriptions 5 and 8, for a
        // change allowed to 3 and 8, gets one message naming 8 alone.
        if (std::ranges::binary_search(passed->second, subscription->id))
          member_ids.push_back(subscription->id);
      }
      if (member_ids.empty()) continue;
      const auto& member = *entry.member;
      deliveries.push_back(
          {member.sink, encode_change(member.join_ref, member.topic, member_ids, payload_data, member.vsn)});
    }
  }
  return deliveries;
}

// Three changes of one table and two of another give a member subscribed to both two notices, one
// with each count. No filter or policy was evaluated, so a count can include rows the member would
// not have received.
std::vector<ChangeFeed::Delivery> ChangeFeed::notices_of_loss(const std::vector<Arrival>& changes,
                                                              const std::string& reason) const {
  std::map<std::uint32_t, std::size_t> lost;
  for (const auto& change : changes) ++lost[change.table_oid];
  std::vector<Delivery> notices;
  for (const auto& [table_oid, count] : lost) {
    for (const auto& entry : hub_.change_audience(table_oid)) {
      const auto& member = *entry.member;
      notices.push_back(
          {member.sink, encode(system_message(member.topic, member.join_ref, "postgres_changes", false,
                                              std::to_string(count) + " row change(s) of " +
                                                  entry.subscriptions.front()->table +
                                                  " could not be checked and were not delivered: " + reason),
                               member.vsn)});
    }
  }
  return notices;
}

// The position is stored before the clean-up, which takes its minimum over the stored ones. The
// fence sent last comes back through receive and gives the position a later round records. The
// first step that fails ends the round, and the next round starts over.
void ChangeFeed::upkeep(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, stop, upkeep_interval, [] { return false; });
    }
    if (stop.stop_requested()) return;
    std::uint64_t position = 0;
    {
      std::lock_guard lock(mutex_);
      position = delivered_before_;
    }
    std::optional<db::Error> failure;
    const auto done = database_.as_owner([&](db::Connection& conn) {
      const std::vector<std::pair<std::string_view, std::vector<db::Param>>> steps{
          {record_position_sql, {hub_.instance(), std::to_string(position)}},
          {clean_up_sql, {}},
          {fence_sql, {std::string(changes_channel), std::string(fence_prefix), hub_.instance()}}};
      for (const auto& [sql, params] : steps) {
        if (auto step = conn.exec(sql, params); !step) {
          failure = step.error();
          return false;
        }
      }
      return true;
    });
    if (failure || !done) {
      spdlog::warn("realtime: recording the delivery position failed: {}",
                   failure ? failure->message : done.error().message);
    }
    watch_backlog();
  }
}

// backlog() locks mutex_ itself and the mutex is not recursive, so it is called before the lock is
// taken. The first lagging round warns at once, later ones every ten seconds at most, and lagging_
// makes the caught-up message appear once.
void ChangeFeed::watch_backlog() {
  const auto backlog = this->backlog();
  std::lock_guard lock(mutex_);
  const auto now = Clock::now();
  if (backlog.oldest >= lag_warning) {
    if (!lagging_ || now - lag_warned_ >= lag_warning_repeat) {
      spdlog::warn("realtime: row changes are {} ms behind ({} waiting to be delivered)",
                   backlog.oldest.count(), backlog.changes);
      lag_warned_ = now;
    }
    lagging_ = true;
  } else if (lagging_) {
    spdlog::info("realtime: row changes have caught up");
    lagging_ = false;
  }
}

}  // namespace reelmark::backend::realtime
