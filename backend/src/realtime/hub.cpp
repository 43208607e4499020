/*
 * Keeps the joined members in two maps, by topic key and by id, that share the same Member
 * objects, with a count of row-change subscriptions per table beside them. One mutex guards all
 * three: the public methods here that touch them lock it, while suspend, send_diff and fan_out
 * expect it to be held already. join fills the maps and leave undoes exactly what join added.
 * Frames go to the sinks under the lock, so members are sent presence changes in the order the
 * store made them. Methods that hand members out return copies or shared pointers, for use after
 * the lock is released.
 */
#include "realtime/hub.hpp"

#include <algorithm>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// A sink whose connection is gone is skipped; the member itself stays in the maps until leave is
// called.
void deliver(const Member& member, const Frame& frame) {
  if (auto sink = member.sink.lock()) sink->send(frame);
}

}  // namespace

// The prefix keeps the two kinds apart: "realtime:a" becomes "private realtime:a" or "public
// realtime:a". Every key passed to the hub must be built this way to be found.
std::string topic_key(std::string_view topic, bool is_private) {
  return (is_private ? "private " : "public ") + std::string(topic);
}

// Needs no lock, as instance_ is set only at construction. The slash ends the instance's name, so
// a search for "a/" does not match the owner "a1/7".
std::string Hub::owner_of(std::uint64_t member_id) const {
  return instance_ + "/" + std::to_string(member_id);
}

bool Hub::join(std::shared_ptr<Member> member) {
  std::lock_guard lock(mutex_);
  auto& topic = topics_[topic_key(member->topic, member->is_private)];
  const bool first = topic.members.empty();
  // Counts subscriptions, not members: two bindings of one member on the same table add two, and
  // leave takes two away.
  for (const auto& subscription : member->changes) ++watched_[subscription.table_oid];
  // The topic gets its copy of the pointer first, because the next line moves it away.
  topic.members.push_back(member);
  members_[member->id] = std::move(member);
  return first;
}

// An unknown id gives an empty diff and changes nothing, so a repeated leave has no effect.
PresenceDiff Hub::leave(std::uint64_t member_id) {
  std::lock_guard lock(mutex_);
  const auto found = members_.find(member_id);
  if (found == members_.end()) return {};
  // This copy keeps the member alive once its map entry is erased.
  const auto member = found->second;
  members_.erase(found);
  for (const auto& subscription : member->changes) {
    // The entry goes when its count reaches zero, since watches() only looks whether the table is
    // there.
    if (auto it = watched_.find(subscription.table_oid); it != watched_.end() && --it->second == 0) {
      watched_.erase(it);
    }
  }
  const auto key = topic_key(member->topic, member->is_private);
  auto& topic = topics_[key];
  // The member is taken out before the diff is sent, so it is not told of its own leaving.
  std::erase(topic.members, member);
  auto diff = topic.presence.untrack(owner_of(member_id));
  send_diff(topic, diff);
  // The presences of other backends go with the topic, so the next join is again the first and has
  // to ask for them.
  if (topic.members.empty()) topics_.erase(key);
  return diff;
}

void Hub::update_access(std::uint64_t member_id, db::Caller caller, Rights rights, std::uint64_t epoch) {
  std::lock_guard lock(mutex_);
  const auto it = members_.find(member_id);
  if (it == members_.end()) return;
  auto& member = *it->second;
  // Rights read at epoch 3 may arrive after a suspension has raised it to 4. The writes are then
  // off, and the "and" keeps them off until an answer read at epoch 4 comes. The caller and the
  // read rights are taken either way.
  if (member.access_epoch != epoch) {
    rights.broadcast_write = rights.broadcast_write && member.rights.broadcast_write;
    rights.presence_write = rights.presence_write && member.rights.presence_write;
  }
  member.caller = std::move(caller);
  member.rights = rights;
}

std::uint64_t Hub::access_epoch(std::uint64_t member_id) const {
  std::lock_guard lock(mutex_);
  const auto it = members_.find(member_id);
  return it == members_.end() ? 0 : it->second->access_epoch;
}

// Only collects the sinks; asking the policies again is left to the caller, outside the lock.
std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> Hub::suspend_writes(
    const std::vector<std::string>& keys) {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> suspended;
  for (const auto& key : keys) {
    const auto topic = topics_.find(key);
    if (topic == topics_.end()) continue;
    for (const auto& member : topic->second.members) {
      suspend(*member);
      suspended.emplace_back(member->id, member->sink);
    }
  }
  return suspended;
}

void Hub::suspend_member_writes(std::uint64_t member_id) {
  std::lock_guard lock(mutex_);
  if (const auto it = members_.find(member_id); it != members_.end()) suspend(*it->second);
}

std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> Hub::suspend_user_writes(
    const std::vector<std::string>& user_ids) {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> suspended;
  for (const auto& [id, member] : members_) {
    if (!member->is_private) continue;
    const auto subject = member->caller.claims.find("sub");
    // The type is checked before get_ref, which throws on a claim that is not a string.
    if (subject == member->caller.claims.end() || !subject->is_string() ||
        std::ranges::find(user_ids, subject->get_ref<const std::string&>()) == user_ids.end()) {
      continue;
    }
    suspend(*member);
    suspended.emplace_back(id, member->sink);
  }
  return suspended;
}

// Reading stays allowed. The raised epoch is what lets update_access recognise an answer that was
// asked for earlier.
void Hub::suspend(Member& member) {
  member.rights.broadcast_write = false;
  member.rights.presence_write = false;
  ++member.access_epoch;
}

std::optional<db::Caller> Hub::caller_of(std::uint64_t member_id) const {
  std::lock_guard lock(mutex_);
  const auto it = members_.find(member_id);
  if (it == members_.end()) return std::nullopt;
  return it->second->caller;
}

void Hub::broadcast(const std::string& key, const Broadcast& broadcast, std::uint64_t from) {
  std::lock_guard lock(mutex_);
  const auto topic = topics_.find(key);
  if (topic != topics_.end()) fan_out(topic->second, broadcast, from);
}

// The right is checked and the frames are queued under one lock, so no suspension falls between
// them. True means the broadcast was accepted, not that anyone received it.
bool Hub::broadcast_from(std::uint64_t member_id, const Broadcast& broadcast) {
  std::lock_guard lock(mutex_);
  const auto found = members_.find(member_id);
  if (found == members_.end() || !found->second->rights.broadcast_write) return false;
  const auto topic = topics_.find(topic_key(found->second->topic, found->second->is_private));
  if (topic != topics_.end()) fan_out(topic->second, broadcast, member_id);
  return true;
}

void Hub::fan_out(const Topic& topic, const Broadcast& broadcast, std::uint64_t from) {
  // Encoded once per protocol version, then shared by every queue.
  std::optional<std::optional<Frame>> frames[2];
  for (const auto& member : topic.members) {
    if (!member->rights.broadcast_read || (member->id == from && !member->self)) continue;
    // The outer optional says whether this version was tried, the inner one whether it gave a
    // frame, so an empty result is not encoded again for each member. Sharing works because
    // members under one key have the same topic text.
    auto& frame = frames[member->vsn == Vsn::v1 ? 0 : 1];
    if (!frame) frame = encode_broadcast(member->topic, broadcast, member->vsn);
    if (*frame) deliver(*member, **frame);
  }
}

void Hub::send_diff(const Topic& topic, const PresenceDiff& diff) {
  if (diff.empty()) return;
  const auto payload = wire_diff(diff);
  for (const auto& member : topic.members) {
    if (!member->presence_enabled || !member->rights.presence_read) continue;
    // Encoded for each member, unlike a broadcast, because the frame carries the member's own
    // join_ref.
    deliver(*member,
            encode({member->join_ref, std::nullopt, member->topic, "presence_diff", payload, std::nullopt},
                   member->vsn));
  }
}

std::optional<PresenceDiff> Hub::track(std::uint64_t member_id, nlohmann::json meta, std::string ref) {
  std::lock_guard lock(mutex_);
  const auto found = members_.find(member_id);
  if (found == members_.end() || !found->second->rights.presence_write) return std::nullopt;
  const auto& member = *found->second;
  // The topic exists already: join created it, and it is erased only when its last member leaves.
  auto& topic = topics_[topic_key(member.topic, member.is_private)];
  auto diff =
      topic.presence.track({owner_of(member_id), member.presence_key, std::move(ref), std::move(meta)});
  send_diff(topic, diff);
  return diff;
}

// Does not ask for presence_write, so a member whose writes are suspended can still withdraw its
// presence.
PresenceDiff Hub::untrack(std::uint64_t member_id) {
  std::lock_guard lock(mutex_);
  const auto found = members_.find(member_id);
  if (found == members_.end()) return {};
  auto& topic = topics_[topic_key(found->second->topic, found->second->is_private)];
  auto diff = topic.presence.untrack(owner_of(member_id));
  send_diff(topic, diff);
  return diff;
}

void Hub::apply_presence(const std::string& key, const PresenceDiff& diff) {
  std::lock_guard lock(mutex_);
  const auto topic = topics_.find(key);
  // A topic without members here is not created, or it would stay in the map with nobody to leave
  // it.
  if (topic == topics_.end()) return;
  // Members get the diff that apply returns, not the incoming one, so what was known already is
  // not announced twice.
  send_diff(topic->second, topic->second.presence.apply(diff));
}

json Hub::presence_state(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto topic = topics_.find(key);
  return topic == topics_.end() ? json::object() : topic->second.presence.state();
}

std::vector<PresenceEntry> Hub::own_presences(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto topic = topics_.find(key);
  if (topic == topics_.end()) return {};
  return topic->second.presence.owned_by(instance_ + "/");
}

std::vector<std::pair<std::string, PresenceDiff>> Hub::own_presence_leaves() const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::string, PresenceDiff>> leaves;
  for (const auto& [key, topic] : topics_) {
    auto own = topic.presence.owned_by(instance_ + "/");
    if (!own.empty()) leaves.emplace_back(key, PresenceDiff{{}, std::move(own)});
  }
  return leaves;
}

void Hub::drop_instance(const std::string& instance) {
  std::lock_guard lock(mutex_);
  for (auto& [key, topic] : topics_) {
    auto gone = topic.presence.owned_by(instance + "/");
    // The entries were just read from this store, so their refs match and apply removes them all.
    if (!gone.empty()) send_diff(topic, topic.presence.apply({{}, std::move(gone)}));
  }
}

bool Hub::has_topic(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return topics_.contains(key);
}

bool Hub::watches(std::uint32_t table_oid) const {
  std::lock_guard lock(mutex_);
  return watched_.contains(table_oid);
}

std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> Hub::members() const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> all;
  all.reserve(members_.size());
  for (const auto& [id, member] : members_) all.emplace_back(id, member->sink);
  return all;
}

std::vector<ChangeAudience> Hub::change_audience(std::uint32_t table_oid) const {
  std::lock_guard lock(mutex_);
  std::vector<ChangeAudience> audience;
  if (!watched_.contains(table_oid)) return audience;
  for (const auto& [id, member] : members_) {
    // The shared pointer keeps the member alive, and with it the subscriptions pointed to below,
    // even if it leaves meanwhile. The caller is copied because update_access may replace it.
    ChangeAudience entry{member, member->caller, {}};
    for (const auto& subscription : member->changes) {
      if (subscription.table_oid == table_oid) {
        entry.subscriptions.push_back(&subscription);
      }
    }
    if (!entry.subscriptions.empty()) audience.push_back(std::move(entry));
  }
  return audience;
}

}  // namespace reelmark::backend::realtime
