#pragma once
// Who is present on one topic. Each joined channel (the owner, named by backend and channel)
// holds at most one presence: a key (the client's presence key) and its metadata. Changes
// come out as diffs that are sent to clients as presence_diff and to the other backends,
// which apply them to their own copy.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::realtime {

struct PresenceEntry {
  std::string owner;
  std::string key;
  std::string ref;  // phx_ref: tells two presences under one key apart
  nlohmann::json meta = nlohmann::json::object();
  friend bool operator==(const PresenceEntry&, const PresenceEntry&) = default;
};

struct PresenceDiff {
  std::vector<PresenceEntry> joins;
  std::vector<PresenceEntry> leaves;
  [[nodiscard]] bool empty() const { return joins.empty() && leaves.empty(); }
};

class PresenceStore {
 public:
  // The owner's presence becomes key/meta: the diff joins it and leaves the one it replaces.
  PresenceDiff track(PresenceEntry entry);
  PresenceDiff untrack(const std::string& owner);
  // A diff made by another backend; returns what it changed here.
  PresenceDiff apply(const PresenceDiff& diff);
  // Every presence whose owner begins with prefix (one backend's), for answering its state.
  [[nodiscard]] std::vector<PresenceEntry> owned_by(const std::string& prefix) const;
  // The presence_state payload: {key: {metas: [{phx_ref, …meta}]}}.
  [[nodiscard]] nlohmann::json state() const;
  [[nodiscard]] bool empty() const { return entries_.empty(); }

 private:
  std::map<std::string, PresenceEntry> entries_;  // by owner
};

// The presence_diff payload: {joins: {key: {metas}}, leaves: {key: {metas}}}.
[[nodiscard]] nlohmann::json wire_diff(const PresenceDiff& diff);

// The form backends exchange: the entries with their owners.
[[nodiscard]] nlohmann::json relay_form(const PresenceDiff& diff);
[[nodiscard]] PresenceDiff from_relay_form(const nlohmann::json& form);

}  // namespace reelmark::backend::realtime
