/*
 * Checks the presence store, which keeps one presence per owner and shows them to clients grouped
 * by key. Each change returns a diff of joins and leaves, which wire_diff turns into the client
 * form and relay_form into the form sent between backends. Applying a relayed diff to another
 * store should bring it to the same state and report only what was new there.
 */
#include "realtime/presence.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

TEST(Presence, TrackingJoinsAndReplacesTheOwnersPresence) {
  PresenceStore store;
  const auto first = store.track({"b1/1", "ann", "r1", {{"page", "script"}}});
  EXPECT_TRUE(first.leaves.empty());
  EXPECT_EQ(wire_diff(first),
            json::parse(R"({"joins":{"ann":{"metas":[{"page":"script","phx_ref":"r1"}]}},"leaves":{}})"));

  // The same owner tracks again, so one diff carries both sides: r2 joins and the replaced r1
  // leaves.
  const auto again = store.track({"b1/1", "ann", "r2", {{"page", "shots"}}});
  EXPECT_EQ(wire_diff(again), json::parse(R"({"joins":{"ann":{"metas":[{"page":"shots","phx_ref":"r2"}]}},
                                              "leaves":{"ann":{"metas":[{"page":"script","phx_ref":"r1"}]}}})"));
  store.track({"b2/4", "ann", "r3", json::object()});  // the same key from another channel
  // One key can have several owners, and each adds its own entry to metas.
  EXPECT_EQ(store.state(),
            json::parse(R"({"ann":{"metas":[{"page":"shots","phx_ref":"r2"},{"phx_ref":"r3"}]}})"));
}

TEST(Presence, UntrackingLeavesOnlyWhatTheOwnerHeld) {
  PresenceStore store;
  store.track({"b1/1", "ann", "r1", json::object()});
  store.track({"b1/2", "ben", "r2", json::object()});
  EXPECT_EQ(wire_diff(store.untrack("b1/1")),
            json::parse(R"({"joins":{},"leaves":{"ann":{"metas":[{"phx_ref":"r1"}]}}})"));
  // The owner holds nothing now, so a repeated untrack gives an empty diff and not an error.
  EXPECT_TRUE(store.untrack("b1/1").empty());
  EXPECT_EQ(store.state(), json::parse(R"({"ben":{"metas":[{"phx_ref":"r2"}]}})"));
}

TEST(Presence, DiffsFromAnotherBackendApplyOnceAndInOrder) {
  PresenceStore mine;
  PresenceStore theirs;
  const auto joined = theirs.track({"b2/9", "cy", "r1", {{"x", 1}}});
  const auto relayed = from_relay_form(relay_form(joined));
  EXPECT_EQ(relayed.joins, joined.joins);
  EXPECT_EQ(mine.apply(relayed).joins.size(), 1U);
  EXPECT_TRUE(mine.apply(relayed).empty());  // known already: nothing to tell clients
  const auto moved = theirs.track({"b2/9", "cy", "r2", {{"x", 2}}});
  // The store finds r1 under the same owner, so applying r2 also reports a leave, though its own
  // copy of r1 came over the relay.
  const auto changed = mine.apply(from_relay_form(relay_form(moved)));
  EXPECT_EQ(changed.leaves.size(), 1U);
  EXPECT_EQ(changed.joins.size(), 1U);
  EXPECT_EQ(mine.state(), theirs.state());
  EXPECT_TRUE(mine.apply(from_relay_form(relay_form(theirs.untrack("b2/9")))).leaves.size() == 1);
  EXPECT_TRUE(mine.empty());
}

TEST(Presence, OwnPresencesAreFoundByTheBackendsPrefix) {
  PresenceStore store;
  store.track({"b1/1", "ann", "r1", json::object()});
  store.track({"b2/1", "ben", "r2", json::object()});
  // The prefix includes the slash, so b1 does not also match a backend named b10.
  const auto own = store.owned_by("b1/");
  ASSERT_EQ(own.size(), 1U);
  EXPECT_EQ(own[0].key, "ann");
}

TEST(Presence, MalformedRelayEntriesAreSkipped) {
  // Of the three joins only the first has text for owner, key and ref. It has no meta and is still
  // accepted. Leaves that are not a list count as none, so one bad part does not lose the rest.
  const auto diff = from_relay_form(
      json::parse(R"({"joins":[{"owner":"b/1","key":"k","ref":"r"},{"owner":1},"x"],"leaves":3})"));
  EXPECT_EQ(diff.joins.size(), 1U);
  EXPECT_TRUE(diff.leaves.empty());
}

}  // namespace
}  // namespace reelmark::backend::realtime
