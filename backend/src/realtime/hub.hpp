#pragma once
// The channels joined on this backend, by topic: broadcast fan-out, presence per topic and the
// row-change subscriptions per table. Thread-safe: connections join and leave from their own
// strands, the change feed and the relay deliver from their threads. Frames are handed to each
// member's sink, which queues them on its connection; nothing here waits on a socket.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/database.hpp"
#include "realtime/filter.hpp"
#include "realtime/presence.hpp"
#include "realtime/protocol.hpp"

namespace reelmark::backend::realtime {

// What a member may do on its topic; a public channel allows everything.
struct Rights {
  bool broadcast_read = true;
  bool broadcast_write = true;
  bool presence_read = true;
  bool presence_write = true;
};

// One row-change binding of a joined channel.
struct ChangeSubscription {
  std::uint64_t id = 0;
  std::string event;  // "*", "INSERT", "UPDATE" or "DELETE"
  std::string table;
  std::string filter;  // as the client sent it
  std::uint32_t table_oid = 0;
  std::vector<FilterCondition> conditions;
};

// Where a member's frames go: its connection, which queues them.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void send(Frame frame) = 0;
  // The frames in their order, handed to the connection at once.
  virtual void send_all(std::vector<Frame> frames) = 0;
  // How many more frames its queue takes now (any thread; a moment's view).
  [[nodiscard]] virtual std::size_t room() const = 0;
  // The rights of the member's topic changed: ask the policies again (any thread).
  virtual void recheck_access(std::uint64_t member_id) = 0;
  // Messages for the member may have been lost on the way here (the database connection that
  // carries them was away): end its channel so the client joins again and catches up (any
  // thread).
  virtual void interrupt(std::uint64_t member_id) = 0;
};

// One joined channel of one connection. Fixed once joined, except caller and rights (a new
// access token, or a change of what the topic's policies read), which the hub guards.
struct Member {
  std::uint64_t id = 0;
  std::weak_ptr<Sink> sink;
  std::string topic;  // as on the wire: "realtime:<name>"
  bool is_private = false;
  std::optional<std::string> join_ref;
  Vsn vsn = Vsn::v2;
  bool self = false;  // receives its own broadcasts
  bool ack = false;   // broadcasts are acknowledged
  bool presence_enabled = false;
  std::string presence_key;
  std::vector<ChangeSubscription> changes;
  Rights rights;
  db::Caller caller;
  std::uint64_t access_epoch = 0;  // counts the suspensions of its writes
};

// Public and private channels of one name are different topics.
[[nodiscard]] std::string topic_key(std::string_view topic, bool is_private);

// A member's row-change subscriptions on one table, with its caller.
struct ChangeAudience {
  std::shared_ptr<const Member> member;
  db::Caller caller;
  std::vector<const ChangeSubscription*> subscriptions;
};

class Hub {
 public:
  // instance names this backend in presence owners ("<instance>/<member id>").
  explicit Hub(std::string instance) : instance_(std::move(instance)) {}

  // True when the member is the first on its topic here (its presence must be asked for).
  bool join(std::shared_ptr<Member> member);
  // Removes the member and its presence; the returned diff has been sent to local members.
  PresenceDiff leave(std::uint64_t member_id);
  // Rights asked for at epoch (access_epoch): a suspension since then keeps the writes off,
  // since the recheck it started is still to answer.
  void update_access(std::uint64_t member_id, db::Caller caller, Rights rights, std::uint64_t epoch);
  [[nodiscard]] std::optional<db::Caller> caller_of(std::uint64_t member_id) const;
  [[nodiscard]] std::uint64_t access_epoch(std::uint64_t member_id) const;
  // Takes the write rights from every member of the topics at once (what decides them has
  // changed) and returns those members, whose connections must ask the policies again.
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> suspend_writes(
      const std::vector<std::string>& keys);
  // The same for one member, whose rights were read before such a change arrived.
  void suspend_member_writes(std::uint64_t member_id);
  // The same for every private channel joined for these users (by their token's subject):
  // what they may reach has changed.
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> suspend_user_writes(
      const std::vector<std::string>& user_ids);

  // To every member of the topic that may read broadcasts, except the sender unless it asked
  // for its own (from is 0 for a broadcast from elsewhere).
  void broadcast(const std::string& key, const Broadcast& broadcast, std::uint64_t from);
  // A member's broadcast on its own topic; false, and sent to nobody, when it may not write.
  bool broadcast_from(std::uint64_t member_id, const Broadcast& broadcast);

  // The member's presence; the diff is sent to the topic's members and returned for relaying.
  // Nothing when the member may not track.
  std::optional<PresenceDiff> track(std::uint64_t member_id, nlohmann::json meta, std::string ref);
  PresenceDiff untrack(std::uint64_t member_id);
  // A diff from another backend, for a topic with members here.
  void apply_presence(const std::string& key, const PresenceDiff& diff);
  [[nodiscard]] nlohmann::json presence_state(const std::string& key) const;
  // This backend's own presences on a topic, to answer another backend's request.
  [[nodiscard]] std::vector<PresenceEntry> own_presences(const std::string& key) const;
  // Every topic with presences of this backend, with those presences (for a clean stop).
  [[nodiscard]] std::vector<std::pair<std::string, PresenceDiff>> own_presence_leaves() const;
  [[nodiscard]] bool has_topic(const std::string& key) const;
  // Forgets every presence another backend held here (it stopped answering); local members
  // are told they left.
  void drop_instance(const std::string& instance);

  // Every member joined here, with its sink.
  [[nodiscard]] std::vector<std::pair<std::uint64_t, std::weak_ptr<Sink>>> members() const;

  [[nodiscard]] bool watches(std::uint32_t table_oid) const;
  // The members with row-change subscriptions on the table, of any event.
  [[nodiscard]] std::vector<ChangeAudience> change_audience(std::uint32_t table_oid) const;

  [[nodiscard]] const std::string& instance() const { return instance_; }
  [[nodiscard]] std::string owner_of(std::uint64_t member_id) const;

 private:
  struct Topic {
    std::vector<std::shared_ptr<Member>> members;
    PresenceStore presence;
  };
  // Sends the diff to the topic's members that read presence; called with the lock held,
  // sinks only queue.
  static void send_diff(const Topic& topic, const PresenceDiff& diff);
  static void suspend(Member& member);
  // broadcast(), with the lock held.
  static void fan_out(const Topic& topic, const Broadcast& broadcast, std::uint64_t from);

  std::string instance_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Topic> topics_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Member>> members_;
  std::unordered_map<std::uint32_t, std::size_t> watched_;  // table oid -> subscriptions
};

}  // namespace reelmark::backend::realtime
