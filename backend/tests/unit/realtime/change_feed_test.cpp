/*
 * Checks how subscriptions are grouped by caller before the database is asked about them, and how
 * the id arrays that come back are read. Both grouping tests fill one Member with change bindings,
 * build ChangeAudience entries that point at those bindings, and inspect the JSON from callers_of.
 * The pointers refer to elements of the member's vector, so the bindings have to be complete
 * before the audience is built.
 */
#include "realtime/change_feed.hpp"

#include <gtest/gtest.h>

#include <map>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

TEST(ChangeFeed, CallersAreGroupedSoEachRoleAndClaimsIsAskedOnce) {
  const auto member = std::make_shared<Member>();
  member->changes = {{1, "*", "shots", "", 42, {}},
                     {2, "INSERT", "shots", "project_id=eq.p", 42, {{"project_id", "eq", false, {"p"}}}}};
  const db::Caller ann{"authenticated", {{"sub", "ann"}}};
  const db::Caller ben{"authenticated", {{"sub", "ben"}}};
  const std::vector<ChangeAudience> audience{
      {member, ann, {&member->changes[0]}},
      {member, ben, {&member->changes[1]}},
      {member, ann, {&member->changes[1]}},
  };
  // Three entries become two callers: ann's two share role and claims, so bindings 1 and 2 go
  // under her, while ben gets binding 2 again.
  const auto callers = callers_of(audience);
  ASSERT_EQ(callers.size(), 2U);
  // The order of the callers is not part of the check, so each is recognised by its sub claim.
  for (const auto& caller : callers) {
    if (caller["claims"]["sub"] == "ann") {
      EXPECT_EQ(caller["subscriptions"].size(), 2U);
    } else {
      EXPECT_EQ(caller["subscriptions"], json::parse(R"([{"id":2,"event":"INSERT","filters":[
        {"column":"project_id","op":"eq","negated":false,"values":["p"]}]}])"));
    }
    EXPECT_EQ(caller["role"], "authenticated");
  }
}

TEST(ChangeFeed, SessionsOfOneCallerAreAskedOnceAndOtherCallersApart) {
  const auto member = std::make_shared<Member>();
  member->changes = {{1, "*", "shots", "", 42, {}},
                     {2, "*", "shots", "", 42, {}},
                     {3, "*", "shots", "", 42, {}},
                     {4, "*", "shots", "", 42, {}}};
  // Makes the claims of one sign-in. Sessions of the same user differ in session_id, iat, exp and
  // the amr timestamp, none of which may split the group, while a different aal must.
  const auto session = [](std::string_view sub, std::string_view id, int at, std::string_view aal) {
    return db::Caller{"authenticated",
                      {{"sub", sub},
                       {"role", "authenticated"},
                       {"aal", aal},
                       {"session_id", id},
                       {"iat", at},
                       {"exp", at + 3600},
                       {"amr", {{{"method", "password"}, {"timestamp", at}}}}}};
  };
  const std::vector<ChangeAudience> audience{
      {member, session("ann", "s1", 10, "aal1"), {&member->changes[0]}},
      {member, session("ann", "s2", 20, "aal1"), {&member->changes[1]}},
      {member, session("ann", "s3", 30, "aal2"), {&member->changes[2]}},
      {member, session("ben", "s4", 10, "aal1"), {&member->changes[3]}},
  };
  std::map<std::string, std::vector<std::uint64_t>> subscriptions_of;
  for (const auto& caller : callers_of(audience)) {
    // Seven claims go in and four come out. The amr entry keeps its method but loses its
    // timestamp, which would otherwise keep s1 and s2 apart.
    EXPECT_EQ(caller["claims"].size(), 4U) << caller["claims"];
    EXPECT_EQ(caller["claims"]["amr"], json::parse(R"([{"method":"password"}])"));
    auto& ids = subscriptions_of[caller["claims"]["sub"].get<std::string>() + " " +
                                 caller["claims"]["aal"].get<std::string>()];
    for (const auto& subscription : caller["subscriptions"]) ids.push_back(subscription["id"]);
  }
  const std::map<std::string, std::vector<std::uint64_t>> expected{
      {"ann aal1", {1, 2}}, {"ann aal2", {3}}, {"ben aal1", {4}}};
  EXPECT_EQ(subscriptions_of, expected);
}

TEST(ChangeFeed, IdArraysFromTheDatabaseAreRead) {
  struct Case {
    std::string_view text;
    std::vector<std::uint64_t> ids;
  };
  // Text without braces gives no ids instead of an error, so "1,2" reads as empty just as "" and
  // "{}" do.
  for (const auto& c :
       std::initializer_list<Case>{{"{}", {}}, {"{7}", {7}}, {"{1,3,6}", {1, 3, 6}}, {"", {}}, {"1,2", {}}}) {
    EXPECT_EQ(parse_id_array(c.text), c.ids) << c.text;
  }
}

}  // namespace
}  // namespace reelmark::backend::realtime
