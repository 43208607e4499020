/*
 * Holds at most one presence per owner and reports each change as a diff of joins and leaves.
 * track and untrack change a single owner, while apply merges a diff and returns only what really
 * changed. Clients get entries grouped by key; the relay form keeps the owner, which apply needs.
 * Nothing here locks, so callers must take turns.
 */
#include "realtime/presence.hpp"

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// Entries with the same key share one list: two owners under "ann" give {"ann": {"metas": [first,
// second]}}. A phx_ref already in the meta is overwritten.
json metas_by_key(const std::vector<PresenceEntry>& entries) {
  json grouped = json::object();
  for (const auto& entry : entries) {
    json meta = entry.meta.is_object() ? entry.meta : json::object();
    meta["phx_ref"] = entry.ref;
    grouped[entry.key]["metas"].push_back(std::move(meta));
  }
  return grouped;
}

json entries_json(const std::vector<PresenceEntry>& entries) {
  json list = json::array();
  for (const auto& e : entries) {
    list.push_back({{"owner", e.owner}, {"key", e.key}, {"ref", e.ref}, {"meta", e.meta}});
  }
  return list;
}

std::vector<PresenceEntry> entries_of(const json& list) {
  std::vector<PresenceEntry> entries;
  if (!list.is_array()) return entries;
  for (const auto& e : list) {
    // A malformed entry is skipped and the rest are kept; the conversions below would throw on
    // values that are not strings.
    if (!e.is_object() || !e.value("owner", json()).is_string() || !e.value("key", json()).is_string() ||
        !e.value("ref", json()).is_string()) {
      continue;
    }
    entries.push_back({e["owner"], e["key"], e["ref"], e.value("meta", json::object())});
  }
  return entries;
}

}  // namespace

PresenceDiff PresenceStore::track(PresenceEntry entry) {
  PresenceDiff diff;
  // The replaced entry is reported as a leave, next to the join of the new one.
  if (const auto old = entries_.find(entry.owner); old != entries_.end()) {
    diff.leaves.push_back(old->second);
  }
  diff.joins.push_back(entry);
  entries_[entry.owner] = std::move(entry);
  return diff;
}

PresenceDiff PresenceStore::untrack(const std::string& owner) {
  PresenceDiff diff;
  if (const auto old = entries_.find(owner); old != entries_.end()) {
    diff.leaves.push_back(old->second);
    entries_.erase(old);
  }
  return diff;
}

PresenceDiff PresenceStore::apply(const PresenceDiff& diff) {
  PresenceDiff changed;
  for (const auto& leave : diff.leaves) {
    const auto it = entries_.find(leave.owner);
    // A late leave must not remove a newer presence: with ref 8 stored, a leave for ref 7 is
    // ignored.
    if (it != entries_.end() && it->second.ref == leave.ref) {
      changed.leaves.push_back(it->second);
      entries_.erase(it);
    }
  }
  for (const auto& join : diff.joins) {
    auto it = entries_.find(join.owner);
    if (it != entries_.end() && it->second == join) continue;  // known already
    if (it != entries_.end()) changed.leaves.push_back(it->second);
    entries_[join.owner] = join;
    changed.joins.push_back(join);
  }
  return changed;
}

std::vector<PresenceEntry> PresenceStore::owned_by(const std::string& prefix) const {
  std::vector<PresenceEntry> owned;
  for (const auto& [owner, entry] : entries_) {
    if (owner.starts_with(prefix)) owned.push_back(entry);
  }
  return owned;
}

json PresenceStore::state() const {
  std::vector<PresenceEntry> all;
  all.reserve(entries_.size());
  for (const auto& [owner, entry] : entries_) all.push_back(entry);
  return metas_by_key(all);
}

json wire_diff(const PresenceDiff& diff) {
  return {{"joins", metas_by_key(diff.joins)}, {"leaves", metas_by_key(diff.leaves)}};
}

json relay_form(const PresenceDiff& diff) {
  return {{"joins", entries_json(diff.joins)}, {"leaves", entries_json(diff.leaves)}};
}

// A missing or malformed list counts as empty.
PresenceDiff from_relay_form(const json& form) {
  if (!form.is_object()) return {};
  return {entries_of(form.value("joins", json())), entries_of(form.value("leaves", json()))};
}

}  // namespace reelmark::backend::realtime
