/*
 * Checks the admin functions without a real database: which actions are registered, that callers
 * without a user token are turned away, and how fields are read from a request body. The refusal
 * test gives both entry points a database that records a test failure when asked, so it checks the
 * 401 and also that it came before any query.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include "functions/admin/action_fields.hpp"
#include "functions/admin/admin_actions.hpp"
#include "functions/admin/admin_insights.hpp"

namespace reelmark::backend::functions::admin {
namespace {

// A database no request may reach: the frame must refuse before it asks anything.
class UnreachableDatabase final : public db::Database {
 public:
  std::expected<void, db::Error> as_caller(const db::Caller&, const db::Work&) override {
    // Records the failure without leaving the function, so the calling code still gets an ordinary
    // error back; the work itself is never run.
    ADD_FAILURE() << "the database was asked";
    return std::unexpected(db::Error{"XX000", "unreachable", "", ""});
  }
  std::expected<void, db::Error> as_owner(const db::Work& work) override { return as_caller({}, work); }
};

TEST(AdminActions, CarriesEveryConsoleActionOnce) {
  const AdminActions actions = all_admin_actions({});
  for (const char* name :
       {"overview_stats", "list_users", "get_user_detail", "set_excluded_from_metrics", "set_test_account",
        "send_password_reset", "email_engagement_summary", "list_user_emails", "list_user_email_events"}) {
    EXPECT_NE(actions.find(name), nullptr) << name;
  }
  EXPECT_EQ(actions.find("drop_everything"), nullptr);
  AdminActions twice;
  twice.add("overview_stats", [](const FunctionCall&, const nlohmann::json&) { return failure(500, "no"); });
  // A second handler under the same name must throw, not replace the first one.
  EXPECT_THROW(twice.add("overview_stats",
                         [](const FunctionCall&, const nlohmann::json&) { return failure(500, "no"); }),
               std::logic_error);
}

TEST(AdminActions, RefuseACallerWithoutAUserTokenBeforeAskingTheDatabase) {
  UnreachableDatabase database;
  const auth::Mailer mailer("/nonexistent-outbox", std::nullopt);
  const std::string from = "Reelmark <no-reply@localhost>";
  const std::string site = "http://localhost:17421";
  http::Request request;
  // One body is used for both calls below and carries both an action and a query.
  request.body = R"({"action":"overview_stats","query":"signup_retention"})";
  // Neither caller's claims name a user, they hold just the role, and service_role gets no
  // exception.
  for (const char* role : {"anon", "service_role"}) {
    const db::Caller caller{role, {{"role", role}}};
    const FunctionCall call{request, caller, database, mailer, from, site};
    const auto actions = admin_actions(call, all_admin_actions({}));
    EXPECT_EQ(actions.status, 401) << role;
    const auto insights = admin_insights(call);
    EXPECT_EQ(insights.status, 401) << role;
    EXPECT_EQ(nlohmann::json::parse(insights.body).at("code"), "unauthorized") << role;
  }
}

TEST(ActionFields, ReadIntegersAndBooleansStrictly) {
  struct Case {
    nlohmann::json body;
    std::optional<long long> days;
    bool include_test;
  };
  // Missing or null days fall back to the default of 30, while a value of the wrong type gives an
  // empty optional, so the two can be told apart. The boolean has no such signal: the text "true"
  // simply reads as false.
  for (const auto& c : std::initializer_list<Case>{
           {nlohmann::json::object(), 30, false},
           {{{"days", nullptr}, {"include_test", true}}, 30, true},
           {{{"days", 7}, {"include_test", "true"}}, 7, false},
           {{{"days", "7"}}, std::nullopt, false},
           {{{"days", 7.5}}, std::nullopt, false},
       }) {
    EXPECT_EQ(int_field(c.body, "days", 30), c.days) << c.body.dump();
    EXPECT_EQ(bool_field(c.body, "include_test"), c.include_test) << c.body.dump();
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::admin
