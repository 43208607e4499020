#pragma once
// What a join asks for, read from its payload: {config: {broadcast: {self, ack,
// replication_ready}, presence: {key, enabled}, private, postgres_changes: [{event, schema,
// table, filter}]}, access_token}. Checked here without a database; the tables are looked up
// when the join is prepared.
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "realtime/filter.hpp"

namespace reelmark::backend::realtime {

struct ChangeBinding {
  std::string event;  // "*", "INSERT", "UPDATE" or "DELETE", as sent
  std::string table;
  std::vector<FilterCondition> conditions;
  nlohmann::json echo;  // {event, schema, table, filter} as sent, for the join reply
};

struct JoinConfig {
  bool self = false;
  bool ack = false;
  bool replication_ready = false;
  std::string presence_key;  // empty: the server picks one
  bool presence_enabled = false;
  bool is_private = false;
  std::optional<std::string> access_token;
  std::vector<ChangeBinding> changes;
};

// The join's settings, or the reason it cannot be joined.
[[nodiscard]] std::expected<JoinConfig, std::string> parse_join(const nlohmann::json& payload);

// The filter columns of the bindings on one table.
[[nodiscard]] std::vector<std::string> filter_columns(const ChangeBinding& binding);

}  // namespace reelmark::backend::realtime
