#include "realtime/change_feed.hpp"

#include <gtest/gtest.h>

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
  const auto callers = callers_of(audience);
  ASSERT_EQ(callers.size(), 2U);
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

TEST(ChangeFeed, IdArraysFromTheDatabaseAreRead) {
  struct Case {
    std::string_view text;
    std::vector<std::uint64_t> ids;
  };
  for (const auto& c :
       std::initializer_list<Case>{{"{}", {}}, {"{7}", {7}}, {"{1,3,6}", {1, 3, 6}}, {"", {}}, {"1,2", {}}}) {
    EXPECT_EQ(parse_id_array(c.text), c.ids) << c.text;
  }
}

}  // namespace
}  // namespace reelmark::backend::realtime
