/*
 * Drives Channels the way a client connection would and checks what it answers, what it sends on
 * its own, and whether the channel stays joined. Each test makes a Bench, which wires a real Core,
 * token signer and list of ended sessions to a fake link and a database that fails each call.
 * Messages go in through push. Answers and channel messages are collected in the link's written
 * list, while frames the hub delivers to the member land in received. Tests clear or read written
 * between steps, because the checks count the frames in it.
 */
#include "realtime/channels.hpp"

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>

#include "tokens/jwt.hpp"

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// The relay's notifications go nowhere; nothing the channels check here asks the database.
class NoDatabase final : public db::Database {
 public:
  std::expected<void, db::Error> as_caller(const db::Caller&, const db::Work&) override {
    return std::unexpected(db::Error{"", "no database in this test", "", ""});
  }
  std::expected<void, db::Error> as_owner(const db::Work&) override {
    return std::unexpected(db::Error{"", "no database in this test", "", ""});
  }
};

// The connection's side: what the channels queue, and what the hub sends the channels' member.
class FakeLink final : public ChannelLink, public Sink, public std::enable_shared_from_this<FakeLink> {
 public:
  // Frames are parsed at once, so the checks can look at fields and one that is not valid JSON
  // throws here.
  void queue(Frame frame) override { written.push_back(json::parse(*frame.data)); }
  [[nodiscard]] bool closing() const override { return false; }
  // No test runs this context, so a handler posted to it would stay pending. What the tests check
  // has to happen within the call itself.
  [[nodiscard]] boost::asio::any_io_executor strand() override { return context.get_executor(); }
  // This and sink() need the link to be owned by a shared_ptr already, which is why Bench creates
  // it with make_shared.
  [[nodiscard]] std::shared_ptr<void> hold() override { return shared_from_this(); }
  [[nodiscard]] std::weak_ptr<Sink> sink() override { return weak_from_this(); }
  void send(Frame frame) override { received.push_back(json::parse(*frame.data)); }
  void send_all(std::vector<Frame> frames) override {
    for (auto& frame : frames) send(std::move(frame));
  }
  // A constant, so the link looks equally roomy however many frames it has collected.
  [[nodiscard]] std::size_t room() const override { return 100; }
  void recheck_access(std::uint64_t) override {}
  void interrupt(std::uint64_t) override {}

  boost::asio::io_context context;
  std::vector<json> written;   // answers and channel messages, in order
  std::vector<json> received;  // frames from the hub
};

const std::string room_topic = "realtime:room";

// Members are initialised in the order they are declared, and that order matters: core needs the
// database, signer and ended sessions, api_key needs the signer, and channels needs core, link and
// api_key. Channels also goes first on destruction, while what it was built from still exists.
struct Bench {
  NoDatabase database;
  tokens::Signer signer{"test-secret-test-secret-test-secret-test"};
  tokens::EndedSessions ended;
  std::shared_ptr<Core> core = std::make_shared<Core>(database, signer, ended, "test-instance", Limits{});
  std::shared_ptr<FakeLink> link = std::make_shared<FakeLink>();
  std::string api_key = signer.sign({{"role", "anon"}});
  Channels channels{core, *link, db::Caller{"anon", {{"role", "anon"}}}, api_key, Vsn::v1};

  // The exp claim is in Unix seconds, so callers pass test_start plus or minus an offset.
  [[nodiscard]] std::string token(std::string_view sub, std::int64_t exp, std::string_view session) const {
    return signer.sign({{"role", "authenticated"}, {"sub", sub}, {"exp", exp}, {"session_id", session}});
  }
  // The first field is the join reference, which comes back as "1" in the close and error messages
  // checked below. The second is a new message reference for each push.
  void push(std::string_view event, json payload, std::string_view to = room_topic) {
    channels.receive(
        {"1", std::to_string(++refs), std::string(to), std::string(event), std::move(payload), std::nullopt});
  }
  // Joins and forgets the join's answers.
  void join(json payload) {
    // The ASSERT below leaves only this helper, not the calling test, so a failed join is reported
    // but the test goes on. at(0) throws if nothing was answered.
    push("phx_join", std::move(payload));
    ASSERT_EQ(status_of(written().at(0)), "ok") << written().at(0);
    link->written.clear();
  }
  [[nodiscard]] const std::vector<json>& written() const { return link->written; }
  [[nodiscard]] static std::string status_of(const json& frame) {
    // Frames whose payload has no status, such as system messages, give an empty string here.
    return frame["payload"].value("status", "");
  }
  [[nodiscard]] static std::string reason_of(const json& frame) {
    // An accepted request has no reason and gives an empty string, so tables can use "" for
    // success. The payload must hold a response, because a const lookup does not create one.
    return frame["payload"]["response"].value("reason", "");
  }
  // Whether the channel is still joined: a push on a topic not joined is answered so.
  [[nodiscard]] bool joined() {
    // Empties the written list both before and after the probe, so a test must finish with its
    // earlier answers before calling this, including those held through a reference from
    // written(). Untracking works as a probe because a joined channel answers it with ok even when
    // nothing was tracked.
    link->written.clear();
    push("presence", {{"event", "untrack"}});
    const auto answer = written().at(0);
    link->written.clear();
    return status_of(answer) == "ok";
  }
  int refs = 0;
};

// Taken once at program start. Valid tokens get 60 or 600 seconds on top of it, so a slow run does
// not expire them, and expired ones lie a few seconds before it.
const auto test_start = tokens::unix_now();

TEST(Channels, RefusedJoinsAnswerWhyAndJoinNothing) {
  Bench bench;
  struct Case {
    std::string topic;
    json payload;
    std::string reason;  // the reply's reason holds it
  };
  // The cases share one bench on purpose: a refused join must leave nothing behind that changes
  // the next case.
  for (const auto& c : std::initializer_list<Case>{
           {"room", json::object(), "a channel topic begins with \"realtime:\""},
           {room_topic, {{"config", 3}}, "config must be an object"},
           {room_topic, json::parse(R"({"config": {"postgres_changes": [1]}})"), "must be an object"},
           {room_topic, {{"access_token", "not-a-token"}}, "Invalid token: "},
           {room_topic, {{"access_token", bench.token("ann", test_start - 10, "s1")}}, "Invalid token: "},
       }) {
    bench.link->written.clear();
    bench.push("phx_join", c.payload, c.topic);
    ASSERT_EQ(bench.written().size(), 1U) << c.payload;
    EXPECT_EQ(bench.status_of(bench.written()[0]), "error") << c.payload;
    EXPECT_NE(bench.reason_of(bench.written()[0]).find(c.reason), std::string::npos)
        << bench.written()[0] << " for " << c.payload;
    EXPECT_FALSE(bench.joined()) << c.payload;
  }
}

TEST(Channels, AJoinWithAnEndedSessionsTokenIsRefused) {
  Bench bench;
  // The token itself has 600 seconds left and a good signature, so its session is the only ground
  // for refusal.
  bench.ended.add("s-ended", tokens::EndedSessions::Clock::now());
  bench.push("phx_join", {{"access_token", bench.token("ann", test_start + 600, "s-ended")}});
  ASSERT_EQ(bench.written().size(), 1U);
  EXPECT_EQ(bench.reason_of(bench.written()[0]), "Invalid token: the token's session has ended");
  EXPECT_FALSE(bench.joined());
}

TEST(Channels, ATokenChangeKeepsTheChannelOnlyForAGoodToken) {
  struct Case {
    std::string name;
    json payload;
    std::string reason;  // empty: accepted
    bool closes;
  };
  // The case table needs tokens before each case's own bench exists. Every Bench signs with the
  // same secret, so tokens from this one verify in the others.
  const Bench issuer;
  for (const auto& c : std::initializer_list<Case>{
           {"no token", json::object(), "access_token needs a token", false},
           {"not a text", {{"access_token", 7}}, "access_token needs a token", false},
           {"expired",
            {{"access_token", issuer.token("ann", test_start - 5, "s1")}},
            "Invalid token: ",
            true},
           {"ended session",
            {{"access_token", issuer.token("ann", test_start + 600, "s-ended")}},
            "Invalid token: the token's session has ended",
            true},
           {"another user", {{"access_token", issuer.token("ben", test_start + 600, "s2")}}, "", false},
       }) {
    // A new bench for each case, since some cases close the channel.
    Bench bench;
    bench.ended.add("s-ended", tokens::EndedSessions::Clock::now());
    bench.join({{"access_token", bench.token("ann", test_start + 600, "s1")}});
    bench.push("access_token", c.payload);
    const auto& written = bench.written();
    // A refusal that closes the channel writes three frames: the error reply, a system message and
    // phx_close. Otherwise the reply is alone, also for a missing or non-text token, which is
    // refused but leaves the channel on its old token.
    ASSERT_EQ(written.size(), c.closes ? 3U : 1U) << c.name;
    if (c.reason.empty()) {
      EXPECT_EQ(bench.status_of(written[0]), "ok") << c.name;
    } else {
      EXPECT_TRUE(bench.reason_of(written[0]).starts_with(c.reason)) << written[0] << " " << c.name;
    }
    if (c.closes) {
      // The same reason as a system message, then the channel's close.
      EXPECT_EQ(written[1]["event"], "system") << c.name;
      EXPECT_EQ(written[1]["payload"]["message"], bench.reason_of(written[0])) << c.name;
      EXPECT_EQ(written[2]["event"], "phx_close") << c.name;
      EXPECT_EQ(written[2]["join_ref"], "1") << c.name;
    }
    EXPECT_EQ(bench.joined(), !c.closes) << c.name;
  }
}

TEST(Channels, ANewTokenIsWhatTheWatchLaterEnds) {
  Bench bench;
  bench.join({{"access_token", bench.token("ann", test_start + 600, "s1")}});
  bench.push("access_token", {{"access_token", bench.token("ann", test_start + 60, "s2")}});
  bench.link->written.clear();

  // The channel now runs on the s2 token, which has 60 seconds left at test_start, so the end of
  // s1 must not touch it.
  bench.ended.add("s1", tokens::EndedSessions::Clock::now());  // the old token's session
  bench.channels.close_ended(test_start);
  EXPECT_TRUE(bench.written().empty());
  // The s2 token expires at test_start + 60, so one second past that gives "1 seconds ago". The
  // first token would still have had 539 seconds, which shows that the new expiry is the one in
  // force.
  bench.channels.close_ended(test_start + 61);
  ASSERT_EQ(bench.written().size(), 2U);
  EXPECT_EQ(bench.written()[0]["payload"]["message"], "Token has expired 1 seconds ago");
  EXPECT_EQ(bench.written()[1]["event"], "phx_close");
  EXPECT_FALSE(bench.joined());
}

TEST(Channels, AnInterruptedChannelErrorsSoTheClientJoinsAgain) {
  Bench bench;
  bench.join(json::object());
  const auto members = bench.core->hub.members();
  ASSERT_EQ(members.size(), 1U);
  bench.channels.interrupt_member(members[0].first + 1000);  // not one of these channels
  EXPECT_TRUE(bench.written().empty());

  bench.channels.interrupt_member(members[0].first);
  const auto& written = bench.written();
  ASSERT_EQ(written.size(), 2U);
  EXPECT_EQ(written[0]["event"], "system");
  EXPECT_EQ(written[0]["payload"]["status"], "error");
  EXPECT_NE(written[0]["payload"]["message"].get<std::string>().find("may have been missed"),
            std::string::npos);
  // The client library takes a channel error as the cue to join again.
  EXPECT_EQ(written[1]["event"], "phx_error");
  EXPECT_EQ(written[1]["topic"], room_topic);
  EXPECT_EQ(written[1]["join_ref"], "1");
  EXPECT_FALSE(bench.joined());
  // The member has to leave the hub as well, or frames would go on arriving for a channel the
  // client was told is broken.
  EXPECT_TRUE(bench.core->hub.members().empty());

  // The same Channels object takes a new join on the topic after the error, with no new
  // connection.
  bench.join(json::object());
  EXPECT_TRUE(bench.joined());
}

TEST(Channels, BroadcastsReachTheSenderAndAreAcknowledgedOnlyWhenAsked) {
  struct Case {
    bool self;
    bool ack;
  };
  // The two flags are independent: self decides whether the hub delivers the message back to the
  // sender's sink, and ack whether a reply is written. All four combinations are tried, so one
  // flag cannot stand in for the other.
  for (const auto& c :
       std::initializer_list<Case>{{false, false}, {true, false}, {false, true}, {true, true}}) {
    Bench bench;
    bench.join({{"config", {{"broadcast", {{"self", c.self}, {"ack", c.ack}}}}}});
    bench.push("broadcast", {{"type", "broadcast"}, {"event", "cue"}, {"payload", {{"n", 1}}}});
    ASSERT_EQ(bench.link->received.size(), c.self ? 1U : 0U) << c.self << c.ack;
    if (c.self) {
      EXPECT_EQ(bench.link->received[0]["payload"]["event"], "cue");
      EXPECT_EQ(bench.link->received[0]["payload"]["payload"], json({{"n", 1}}));
    }
    ASSERT_EQ(bench.written().size(), c.ack ? 1U : 0U) << c.self << c.ack;
    if (c.ack) {
      EXPECT_EQ(bench.status_of(bench.written()[0]), "ok");
    }
  }
}

TEST(Channels, PushesOutsideAJoinedChannelAreAnswered) {
  struct Case {
    std::string topic;
    std::string event;
    std::string status;
    std::string reason;
  };
  // A heartbeat needs no join. Leaving a topic that was not joined is answered with ok, since the
  // client already has what it asked for, while a broadcast there is an error.
  for (const auto& c : std::initializer_list<Case>{
           {"phoenix", "heartbeat", "ok", ""},
           {"phoenix", "shout", "error", "unknown event \"shout\" on topic phoenix"},
           {room_topic, "broadcast", "error", "unmatched topic"},
           {room_topic, "phx_leave", "ok", ""},
       }) {
    Bench bench;
    bench.push(c.event, json::object(), c.topic);
    ASSERT_EQ(bench.written().size(), 1U) << c.event;
    EXPECT_EQ(bench.status_of(bench.written()[0]), c.status) << c.event;
    EXPECT_EQ(bench.reason_of(bench.written()[0]), c.reason) << c.event;
  }
}

}  // namespace
}  // namespace reelmark::backend::realtime
