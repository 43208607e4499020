/*
 * Exercises the Hub directly, without connections: members are joined by hand and the frames that
 * reach their sinks are counted. The tests cover who receives a broadcast, how presences disappear
 * with their member or their backend, and how write access is suspended and given back. Members
 * are grouped under a key made from the topic and whether it is private, so a public and a private
 * channel of the same name stay apart. Suspended members stay joined and keep receiving, but their
 * broadcasts and presence tracking are refused until an access update with a current epoch
 * arrives.
 */
#include "realtime/hub.hpp"

#include <algorithm>

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// Keeps frames as raw text, since most tests only count them. One sink may serve several members,
// and then its frames cannot be told apart by member.
struct Collect final : Sink {
  std::vector<std::string> frames;
  void send(Frame frame) override { frames.push_back(*frame.data); }
  void send_all(std::vector<Frame> batch) override {
    for (auto& frame : batch) send(std::move(frame));
  }
  [[nodiscard]] std::size_t room() const override { return 1; }
  void recheck_access(std::uint64_t) override {}
  void interrupt(std::uint64_t) override {}
};

// The member is public unless the test sets is_private before joining it, because the flag is part
// of the topic key.
std::shared_ptr<Member> member_on(std::string topic, std::uint64_t id, const std::shared_ptr<Collect>& sink) {
  auto member = std::make_shared<Member>();
  member->id = id;
  member->sink = sink;
  member->topic = std::move(topic);
  member->join_ref = "1";
  member->presence_enabled = true;
  member->presence_key = "key-" + std::to_string(id);
  return member;
}

TEST(Hub, BroadcastsSkipTheSenderUnlessItAskedForItsOwn) {
  Hub hub("b1");
  auto sender = std::make_shared<Collect>();
  auto other = std::make_shared<Collect>();
  auto self_member = member_on("realtime:r", 1, sender);
  hub.join(self_member);
  hub.join(member_on("realtime:r", 2, other));
  hub.join(member_on("realtime:elsewhere", 3, other));
  // The last argument is the id of the sending member. Member 3 shares a sink with member 2 but
  // sits on another topic, so exactly one frame may arrive there.
  hub.broadcast(topic_key("realtime:r", false), {"e", "{}", true}, 1);
  EXPECT_TRUE(sender->frames.empty());
  EXPECT_EQ(other->frames.size(), 1U);
  // The hub holds the same Member object, so the flag takes effect without a new join.
  self_member->self = true;
  hub.broadcast(topic_key("realtime:r", false), {"e", "{}", true}, 1);
  EXPECT_EQ(sender->frames.size(), 1U);
}

TEST(Hub, PresencesOfASilentBackendAreDroppedAndTheMembersTold) {
  Hub hub("b1");
  auto sink = std::make_shared<Collect>();
  hub.join(member_on("realtime:lobby", 1, sink));
  const auto key = topic_key("realtime:lobby", false);
  // The owner "b2/7" names backend b2 and its member 7, so this presence belongs to another
  // backend and only arrives here as a diff.
  hub.apply_presence(key, {{{"b2/7", "cy", "r1", json::object()}}, {}});
  ASSERT_EQ(sink->frames.size(), 1U);
  EXPECT_EQ(hub.presence_state(key).size(), 1U);
  hub.drop_instance("b2");
  ASSERT_EQ(sink->frames.size(), 2U);
  // The frame is a JSON array whose element 4 is the payload with the joins and leaves.
  EXPECT_EQ(json::parse(sink->frames[1])[4]["leaves"]["cy"]["metas"][0]["phx_ref"], "r1");
  EXPECT_TRUE(hub.presence_state(key).empty());
}

TEST(Hub, LeavingTakesTheMembersPresenceAlong) {
  Hub hub("b1");
  auto sink = std::make_shared<Collect>();
  hub.join(member_on("realtime:lobby", 1, sink));
  hub.join(member_on("realtime:lobby", 2, std::make_shared<Collect>()));
  hub.track(2, {{"name", "Ben"}}, "r9");
  const auto left = hub.leave(2);
  ASSERT_EQ(left.leaves.size(), 1U);
  // The hub makes the owner from its own name and the member id, b1 and 2.
  EXPECT_EQ(left.leaves[0].owner, "b1/2");
  EXPECT_TRUE(hub.presence_state(topic_key("realtime:lobby", false)).empty());
  EXPECT_EQ(sink->frames.size(), 2U);  // the join and the leave
}

TEST(Hub, SuspendedWritesStayOffUntilARecheckStartedAfterTheSuspensionAnswers) {
  Hub hub("b1");
  auto guest_sink = std::make_shared<Collect>();
  auto reader = std::make_shared<Collect>();
  const auto guest = member_on("realtime:sharedoc:k", 1, guest_sink);
  guest->is_private = true;
  const auto member = member_on("realtime:sharedoc:k", 2, reader);
  member->is_private = true;
  hub.join(guest);
  hub.join(member);
  hub.join(member_on("realtime:sharedoc:k", 3, std::make_shared<Collect>()));  // the public topic
  const Broadcast update{"y-supabase-update", "{}", true};
  ASSERT_TRUE(hub.broadcast_from(1, update));
  ASSERT_EQ(reader->frames.size(), 1U);

  // Read before the suspension, to play a recheck that was already under way when the writes were
  // stopped.
  const auto before = hub.access_epoch(1);
  const auto suspended = hub.suspend_writes({topic_key("realtime:sharedoc:k", true)});
  // Only the two private members are returned. Member 3 has the same topic name but a different
  // key.
  ASSERT_EQ(suspended.size(), 2U);
  EXPECT_FALSE(hub.broadcast_from(1, update));
  EXPECT_FALSE(hub.track(1, json::object(), "r1").has_value());
  EXPECT_EQ(reader->frames.size(), 1U);
  EXPECT_TRUE(hub.broadcast_from(3, update));  // the public topic of the same name is untouched

  // A recheck that read the policies before the suspension cannot give the writes back.
  hub.update_access(1, db::Caller{"anon", json::object()}, Rights{}, before);
  EXPECT_FALSE(hub.broadcast_from(1, update));
  // An epoch read after the suspension matches the current one, so this update gives the writes
  // back.
  hub.update_access(1, db::Caller{"anon", json::object()}, Rights{}, hub.access_epoch(1));
  EXPECT_TRUE(hub.broadcast_from(1, update));
  EXPECT_EQ(reader->frames.size(), 2U);

  // One member alone (its join overlapped such a change); the others keep writing.
  hub.update_access(2, db::Caller{"authenticated", json::object()}, Rights{}, hub.access_epoch(2));
  hub.suspend_member_writes(1);
  EXPECT_FALSE(hub.broadcast_from(1, update));
  EXPECT_TRUE(hub.broadcast_from(2, update));
}

TEST(Hub, SuspendingAUsersWritesTakesOnlyThatUsersPrivateChannels) {
  Hub hub("b1");
  const auto sink = std::make_shared<Collect>();
  // The sink is shared because this test looks at the return values of writes, not at who receives
  // them.
  const auto joined = [&](std::uint64_t id, std::string topic, bool is_private, json claims) {
    auto member = member_on(std::move(topic), id, sink);
    member->is_private = is_private;
    member->caller = db::Caller{"authenticated", std::move(claims)};
    hub.join(member);
  };
  joined(1, "realtime:presence:project:p", true, {{"sub", "cy"}});
  joined(2, "realtime:richdoc:d", true, {{"sub", "cy"}});
  joined(3, "realtime:richdoc:d", true, {{"sub", "dee"}});
  joined(4, "realtime:richdoc:d", false, {{"sub", "cy"}});  // a public channel has no policies to ask
  joined(5, "realtime:richdoc:d", true, json::object());    // the socket's API key, no user

  const auto suspended = hub.suspend_user_writes({"cy"});
  std::vector<std::uint64_t> ids;
  for (const auto& [id, member_sink] : suspended) ids.push_back(id);
  // The hub gives no order to rely on, so the ids are sorted before they are compared.
  std::ranges::sort(ids);
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2}));
  const Broadcast update{"y-supabase-update", "{}", true};
  EXPECT_FALSE(hub.broadcast_from(1, update));
  EXPECT_FALSE(hub.broadcast_from(2, update));
  EXPECT_FALSE(hub.track(2, json::object(), "r1").has_value());
  for (const std::uint64_t writer : {3U, 4U, 5U}) EXPECT_TRUE(hub.broadcast_from(writer, update)) << writer;
  // An empty list of users suspends nobody, not even member 5, whose claims have no sub.
  EXPECT_TRUE(hub.suspend_user_writes({}).empty());
}

}  // namespace
}  // namespace reelmark::backend::realtime
