/*
 * Checks parse_join, which reads a client's phx_join payload into settings and change bindings, or
 * gives an error text. The tests feed it a full payload, an empty one and a table of broken ones.
 * It only looks at the form of the payload and keeps the access token as plain text, so checking
 * that token is left to the caller.
 */
#include "realtime/join_config.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

TEST(JoinConfig, TheClientsJoinPayloadIsRead) {
  const auto payload = json::parse(R"({
    "config": {"broadcast": {"self": true, "ack": false, "replication_ready": true},
               "presence": {"key": "user-1", "enabled": true}, "private": true,
               "postgres_changes": [{"event": "*", "schema": "public", "table": "shots",
                                     "filter": "project_id=eq.p1"},
                                    {"event": "DELETE", "schema": "public", "table": "scenes"}]},
    "access_token": "token"})");
  const auto join = parse_join(payload);
  ASSERT_TRUE(join.has_value()) << join.error();
  EXPECT_TRUE(join->self);
  EXPECT_FALSE(join->ack);
  EXPECT_TRUE(join->replication_ready);
  EXPECT_EQ(join->presence_key, "user-1");
  EXPECT_TRUE(join->presence_enabled);
  EXPECT_TRUE(join->is_private);
  // The text is not a JWT and is still accepted here.
  EXPECT_EQ(join->access_token, "token");
  ASSERT_EQ(join->changes.size(), 2U);
  EXPECT_EQ(join->changes[0].table, "shots");
  // The filter text has already been parsed into conditions, so a bad filter refuses the whole
  // join. A binding without a filter has an empty list.
  EXPECT_EQ(join->changes[0].conditions, (std::vector<FilterCondition>{{"project_id", "eq", false, {"p1"}}}));
  // The reply repeats each binding as sent, without fields it did not send.
  EXPECT_EQ(join->changes[1].echo, json({{"event", "DELETE"}, {"schema", "public"}, {"table", "scenes"}}));
  EXPECT_TRUE(join->changes[1].conditions.empty());
}

TEST(JoinConfig, AnEmptyPayloadJoinsWithDefaults) {
  const auto join = parse_join(json::object());
  ASSERT_TRUE(join.has_value());
  EXPECT_FALSE(join->self);
  EXPECT_FALSE(join->is_private);
  EXPECT_TRUE(join->presence_key.empty());
  // A missing token stays apart from an empty one, which lets the caller see that none was sent.
  EXPECT_EQ(join->access_token, std::nullopt);
  EXPECT_TRUE(join->changes.empty());
}

TEST(JoinConfig, BadJoinsAreRefusedWithTheirReason) {
  struct Case {
    std::string_view payload;
    std::string_view reason;
  };
  // Each payload has one thing wrong, so the reason shows which check refused it. The last case
  // passes the text check for filter and fails on the unknown operator bad, with the reason coming
  // through from the filter parser. Bindings outside the public schema are refused even when they
  // are otherwise complete.
  for (
      const auto& c : std::initializer_list<Case>{
          {R"({"config": 3})", "config must be an object"},
          {R"({"access_token": 5})", "access_token must be a text"},
          {R"({"config": {"postgres_changes": {}}})", "must be a list"},
          {R"({"config": {"postgres_changes": [1]}})", "must be an object"},
          {R"({"config": {"postgres_changes": [{"schema": "public", "table": "t"}]}})", "needs an event"},
          {R"({"config": {"postgres_changes": [{"event": "TRUNCATE", "schema": "public", "table": "t"}]}})",
           "unknown postgres_changes event"},
          {R"({"config": {"postgres_changes": [{"event": "*", "schema": "auth", "table": "users"}]}})",
           "schema \"public\" only"},
          {R"({"config": {"postgres_changes": [{"event": "*", "schema": "public"}]}})", "needs a table"},
          {R"({"config": {"postgres_changes": [{"event": "*", "schema": "public", "table": "t", "filter": 1}]}})",
           "must be a text"},
          {R"({"config": {"postgres_changes": [{"event": "*", "schema": "public", "table": "t", "filter": "x=bad.1"}]}})",
           "unknown operator"},
      }) {
    const auto join = parse_join(json::parse(c.payload));
    ASSERT_FALSE(join.has_value()) << c.payload;
    // Only part of the message is compared, so its wording around the phrase may change.
    EXPECT_NE(join.error().find(c.reason), std::string::npos) << c.payload << ": " << join.error();
  }
}

}  // namespace
}  // namespace reelmark::backend::realtime
