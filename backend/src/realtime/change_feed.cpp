#include "realtime/change_feed.hpp"

#include "http/json_text.hpp"

#include <charconv>
#include <chrono>
#include <map>
#include <set>

#include <spdlog/spdlog.h>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

constexpr auto feed_cleanup_interval = std::chrono::seconds(30);
constexpr std::size_t batch_limit = 256;

// The change as clients read it (data of a postgres_changes message).
constexpr std::string_view fetch_sql = R"(
select c.id, c.table_oid, c.kind,
       jsonb_build_object(
         'schema', c.schema_name, 'table', c.table_name,
         'commit_timestamp', to_jsonb(c.committed_at), 'type', c.kind,
         'columns', (select coalesce(jsonb_agg(jsonb_build_object('name', a.attname, 'type', t.typname)
                                               order by a.attnum), '[]')
                     from pg_catalog.pg_attribute a join pg_catalog.pg_type t on t.oid = a.atttypid
                     where a.attrelid = c.table_oid and a.attnum > 0 and not a.attisdropped),
         'record', c.record, 'old_record', c.old_record, 'errors', null)
from realtime.changes c
where c.id = any($1::bigint[])
order by c.id)";

}  // namespace

json callers_of(const std::vector<ChangeAudience>& audience) {
  std::map<std::string, json> by_caller;
  for (const auto& entry : audience) {
    const auto claims = http::json_text(entry.caller.claims);
    auto& caller = by_caller[entry.caller.role + "\n" + claims];
    if (caller.is_null()) {
      caller = {{"role", entry.caller.role}, {"claims", entry.caller.claims},
                {"subscriptions", json::array()}};
    }
    for (const auto* subscription : entry.subscriptions) {
      json filters = json::array();
      for (const auto& condition : subscription->conditions) filters.push_back(to_json(condition));
      caller["subscriptions"].push_back({{"id", subscription->id}, {"filters", std::move(filters)}});
    }
  }
  json callers = json::array();
  for (auto& [key, caller] : by_caller) callers.push_back(std::move(caller));
  return callers;
}

std::vector<std::uint64_t> parse_id_array(std::string_view text) {
  std::vector<std::uint64_t> ids;
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return ids;
  text = text.substr(1, text.size() - 2);
  while (!text.empty()) {
    const auto comma = text.find(',');
    const auto item = text.substr(0, comma);
    std::uint64_t id = 0;
    if (std::from_chars(item.data(), item.data() + item.size(), id).ec == std::errc()) {
      ids.push_back(id);
    }
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return ids;
}

ChangeFeed::ChangeFeed(db::Database& database, Hub& hub)
    : database_(database), hub_(hub), thread_([this](const std::stop_token& stop) { run(stop); }) {}

ChangeFeed::~ChangeFeed() {
  thread_.request_stop();
  wake_.notify_all();
}

void ChangeFeed::receive(std::string_view payload) {
  const auto colon = payload.find(':');
  if (colon == std::string_view::npos) return;
  std::uint32_t table_oid = 0;
  if (std::from_chars(payload.data(), payload.data() + colon, table_oid).ec != std::errc()) return;
  if (!hub_.watches(table_oid)) return;
  std::lock_guard lock(mutex_);
  pending_.emplace_back(payload.substr(colon + 1));
  wake_.notify_one();
}

void ChangeFeed::run(const std::stop_token& stop) {
  auto next_cleanup = std::chrono::steady_clock::now() + feed_cleanup_interval;
  while (!stop.stop_requested()) {
    std::vector<std::string> ids;
    {
      std::unique_lock lock(mutex_);
      wake_.wait_until(lock, stop, next_cleanup, [&] { return !pending_.empty(); });
      const auto take = std::min(pending_.size(), batch_limit);
      ids.assign(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
    }
    if (!ids.empty()) deliver(ids);
    if (std::chrono::steady_clock::now() >= next_cleanup) {
      next_cleanup = std::chrono::steady_clock::now() + feed_cleanup_interval;
      // Every backend has fetched a change within seconds of its commit.
      const auto done = database_.as_owner([](db::Connection& conn) {
        return conn.exec("delete from realtime.changes where committed_at < now() - interval '2 minutes'")
            .has_value();
      });
      if (!done) spdlog::warn("realtime: clearing old changes failed: {}", done.error().message);
    }
  }
}

void ChangeFeed::deliver(const std::vector<std::string>& ids) {
  std::string id_list = "{";
  for (const auto& id : ids) id_list += (id_list.size() > 1 ? "," : "") + id;
  id_list += "}";

  struct Delivery {
    std::shared_ptr<const Member> member;
    json payload;
  };
  std::vector<Delivery> deliveries;
  const auto done = database_.as_owner([&](db::Connection& conn) {
    auto changes = conn.exec(fetch_sql, {id_list});
    if (!changes) return false;
    for (int row = 0; row < changes->rows(); ++row) {
      std::uint32_t table_oid = 0;
      const auto oid_text = changes->value(row, 1);
      std::from_chars(oid_text.data(), oid_text.data() + oid_text.size(), table_oid);
      const auto audience = hub_.change_audience(table_oid, changes->value(row, 2));
      if (audience.empty()) continue;
      auto visible = conn.exec("select realtime.visible_subscribers($1, $2::jsonb)",
                               {std::string(changes->value(row, 0)), http::json_text(callers_of(audience))});
      if (!visible) return false;
      const auto allowed_ids = parse_id_array(visible->value(0, 0));
      const std::set<std::uint64_t> allowed(allowed_ids.begin(), allowed_ids.end());
      const auto data = json::parse(changes->value(row, 3));
      for (const auto& entry : audience) {
        json member_ids = json::array();
        for (const auto* subscription : entry.subscriptions) {
          if (allowed.contains(subscription->id)) member_ids.push_back(subscription->id);
        }
        if (!member_ids.empty()) {
          deliveries.push_back({entry.member, {{"ids", std::move(member_ids)}, {"data", data}}});
        }
      }
    }
    return true;
  });
  if (!done) {
    spdlog::warn("realtime: {} row change(s) could not be delivered: {}", ids.size(),
                 done.error().message);
    return;
  }
  for (auto& delivery : deliveries) {
    const auto& member = *delivery.member;
    if (auto sink = member.sink.lock()) {
      sink->send(encode({member.join_ref, std::nullopt, member.topic, "postgres_changes",
                         std::move(delivery.payload), std::nullopt},
                        member.vsn));
    }
  }
}

}  // namespace reelmark::backend::realtime
