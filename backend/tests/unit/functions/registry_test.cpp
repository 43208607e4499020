#include <gtest/gtest.h>

#include <stdexcept>

#include "functions/catalog.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {
namespace {

http::Response answer_ok(const FunctionCall&) { return http::Response::json(200, {{"ok", true}}); }

TEST(Registry, FindsFunctionsByTheirExactName) {
  Registry registry;
  registry.add("send-invite", answer_ok);
  // The lookup compares whole names, case included: one letter short, another capitalisation and
  // the empty name all give a null pointer.
  EXPECT_NE(registry.find("send-invite"), nullptr);
  EXPECT_EQ(registry.find("send-invit"), nullptr);
  EXPECT_EQ(registry.find("Send-Invite"), nullptr);
  EXPECT_EQ(registry.find(""), nullptr);
  // A second function under a taken name throws instead of quietly replacing the first.
  EXPECT_THROW(registry.add("send-invite", answer_ok), std::logic_error);
}

TEST(Catalog, CarriesTheTestProbeOnlyWhenAskedTo) {
  Registry plain;
  register_functions(plain, {});
  EXPECT_EQ(plain.find("test-probe"), nullptr);
  Registry testing;
  register_functions(testing, {.test_functions = true});
  EXPECT_NE(testing.find("test-probe"), nullptr);
}

TEST(Failure, AnswersTheStatusWithAnErrorText) {
  const auto response = failure(422, "the crew list is empty");
  EXPECT_EQ(response.status, 422);
  EXPECT_TRUE(response.header("content-type").starts_with("application/json"));
  EXPECT_EQ(nlohmann::json::parse(response.body), (nlohmann::json{{"error", "the crew list is empty"}}));
}

// The database road is not used by json_body; a call only needs something to refer to.
class NoDatabase final : public db::Database {
 public:
  // An empty expected means success, yet the work passed in is never run.
  std::expected<void, db::Error> as_caller(const db::Caller&, const db::Work&) override { return {}; }
  std::expected<void, db::Error> as_owner(const db::Work&) override { return {}; }
};

TEST(FunctionCall, ReadsAJsonObjectBodyOrAnswers400) {
  NoDatabase database;
  const auth::Mailer mailer("/nonexistent-outbox", std::nullopt);
  const std::string from = "Reelmark <no-reply@localhost>";
  const std::string site = "http://localhost:17421";
  const db::Caller caller{"anon", {{"role", "anon"}}};
  struct Case {
    std::string body;
    std::optional<nlohmann::json> parsed;  // nullopt: refused
  };
  // An empty body counts as an empty object, while "[1,2]" is valid JSON but refused because it is
  // no object.
  for (const auto& c : std::initializer_list<Case>{
           {"", nlohmann::json::object()},
           {R"({"invite_id":"7"})", nlohmann::json{{"invite_id", "7"}}},
           {"[1,2]", std::nullopt},
           {"not json", std::nullopt},
       }) {
    http::Request request;
    request.body = c.body;
    const FunctionCall call{request, caller, database, mailer, from, site};
    const auto body = call.json_body();
    if (c.parsed) {
      // ASSERT ends the test here, so the next line never dereferences a body that was refused.
      ASSERT_TRUE(body.has_value()) << c.body;
      EXPECT_EQ(*body, *c.parsed);
    } else {
      ASSERT_FALSE(body.has_value()) << c.body;
      EXPECT_EQ(body.error().status, 400);
    }
  }
}

}  // namespace
}  // namespace reelmark::backend::functions
