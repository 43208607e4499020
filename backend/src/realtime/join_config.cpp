/*
 * Turns a join's payload into a JoinConfig, or into the text of the first error met. Lookups go
 * through member(), which makes an absent field and an explicit null look alike. Flags of a wrong
 * type count as false, while a wrong type for config, access_token or postgres_changes refuses the
 * join. Each row-change entry passes through binding_of, which has parse_filter read its filter.
 */
#include "realtime/join_config.hpp"

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// Gives a shared null for a missing name or a parent that is not an object, so lookups can be
// chained without checks between them. The result otherwise points into object, which must outlive
// it.
const json& member(const json& object, const char* name) {
  static const json absent;
  if (!object.is_object()) return absent;
  const auto it = object.find(name);
  return it == object.end() ? absent : *it;
}

// Only a real true counts; 1 or "true" reads as false.
bool flag(const json& object, const char* name) {
  const auto& value = member(object, name);
  return value.is_boolean() && value.get<bool>();
}

std::expected<ChangeBinding, std::string> binding_of(const json& item) {
  if (!item.is_object()) return std::unexpected("each postgres_changes entry must be an object");
  ChangeBinding binding;
  const auto& event = member(item, "event");
  if (!event.is_string()) return std::unexpected("a postgres_changes entry needs an event");
  binding.event = event.get<std::string>();
  // The comparison is case-sensitive, so "insert" is refused.
  if (binding.event != "*" && binding.event != "INSERT" && binding.event != "UPDATE" &&
      binding.event != "DELETE") {
    return std::unexpected("unknown postgres_changes event \"" + binding.event +
                           "\" (one of *, INSERT, UPDATE, DELETE)");
  }
  const auto& schema = member(item, "schema");
  // The schema has no default: an entry that leaves it out is refused too.
  if (!schema.is_string() || schema.get<std::string>() != "public") {
    return std::unexpected("row changes are offered for schema \"public\" only");
  }
  const auto& table = member(item, "table");
  if (!table.is_string() || table.get<std::string>().empty() || table.get<std::string>() == "*") {
    return std::unexpected("a postgres_changes entry needs a table");
  }
  binding.table = table.get<std::string>();
  const auto& filter = member(item, "filter");
  if (!filter.is_null() && !filter.is_string()) {
    return std::unexpected("a postgres_changes filter must be a text");
  }
  if (filter.is_string()) {
    auto conditions = parse_filter(filter.get<std::string>());
    if (!conditions) return std::unexpected(conditions.error());
    binding.conditions = std::move(*conditions);
  }
  // Only these four fields are echoed, with their values as sent; nulls and other fields are left
  // out.
  binding.echo = json::object();
  for (const char* name : {"event", "schema", "table", "filter"}) {
    if (const auto& value = member(item, name); !value.is_null()) binding.echo[name] = value;
  }
  return binding;
}

}  // namespace

std::expected<JoinConfig, std::string> parse_join(const json& payload) {
  const auto& config = member(payload, "config");
  // A missing config is accepted and leaves every setting at its default.
  if (!config.is_null() && !config.is_object()) return std::unexpected("config must be an object");
  JoinConfig join;
  const auto& broadcast = member(config, "broadcast");
  join.self = flag(broadcast, "self");
  join.ack = flag(broadcast, "ack");
  join.replication_ready = flag(broadcast, "replication_ready");
  const auto& presence = member(config, "presence");
  // A key that is not a text is ignored rather than refused.
  if (const auto& key = member(presence, "key"); key.is_string()) join.presence_key = key.get<std::string>();
  join.presence_enabled = flag(presence, "enabled");
  join.is_private = flag(config, "private");
  // The token stands beside config in the payload, not inside it.
  if (const auto& token = member(payload, "access_token"); token.is_string()) {
    join.access_token = token.get<std::string>();
  } else if (!token.is_null()) {
    return std::unexpected("access_token must be a text");
  }
  const auto& changes = member(config, "postgres_changes");
  if (!changes.is_null() && !changes.is_array()) return std::unexpected("postgres_changes must be a list");
  if (changes.is_array()) {
    for (const auto& item : changes) {
      auto binding = binding_of(item);
      // One bad entry refuses the whole join.
      if (!binding) return std::unexpected(binding.error());
      join.changes.push_back(std::move(*binding));
    }
  }
  return join;
}

// Keeps the order and repeats of the conditions: id=gt.1,id=lt.9 gives "id" twice.
std::vector<std::string> filter_columns(const ChangeBinding& binding) {
  std::vector<std::string> columns;
  for (const auto& condition : binding.conditions) columns.push_back(condition.column);
  return columns;
}

}  // namespace reelmark::backend::realtime
