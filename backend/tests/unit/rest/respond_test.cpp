/*
 * Checks how a query result becomes an HTTP answer: its status, headers and body. Each case has
 * plan_of turn a request into a plan and hands that plan to respond together with a QueryResult
 * built by hand, so row counts and totals come from the test and not from a query. The plan says
 * what the client asked for and the result says what was found; the tables vary the two
 * independently. Errors take a separate path through error_response, which needs no plan.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "fixture.hpp"
#include "rest/respond.hpp"

namespace reelmark::backend::rest::testing {
namespace {

// Cases keep the body as a plain pointer (null: no body); GCC 12 misreads optional strings
// inside initializer lists as uninitialised.
QueryResult result(std::optional<long long> total, long long page, const char* body) {
  QueryResult r;
  r.total = total;
  r.page = page;
  // A null pointer leaves r.body at its default. That is not the same as the text "null", and a
  // std::string must not be built from a null pointer.
  if (body) r.body = body;
  return r;
}

// Returns the first value whose name matches exactly, case included. A missing header gives "", so
// comparing with a non-empty value also fails when the header is absent.
std::string header(const http::Response& r, std::string_view name) {
  for (const auto& [k, v] : r.headers) {
    if (k == name) return v;
  }
  return "";
}

// The range runs from the offset over the rows in the page: offset 1 with 2 rows gives 1-2, and a
// total of 10 makes it 1-2/10. An empty page gives * before the slash, an unknown total gives *
// after it. The status is 206 when a known total exceeds the page (2 of 10, 0 of 10); 3 of 3, 0 of
// 0 and unknown totals stay 200.
TEST(Answer, ReadsCarryStatusAndContentRange) {
  struct Case {
    std::string target;
    http::Headers headers;
    std::optional<long long> total;
    long long page;
    const char* body;
    int status;
    std::string range;
  };
  // Page and body need not agree: "[]" beside a page of 3 still yields 0-2, so the range follows
  // the row count and not the body text.
  for (const auto& c : std::initializer_list<Case>{
           {"/projects", {}, std::nullopt, 3, "[1,2,3]", 200, "0-2/*"},
           {"/projects", {}, std::nullopt, 0, "[]", 200, "*/*"},
           {"/projects", {{"Prefer", "count=exact"}}, 3, 3, "[]", 200, "0-2/3"},
           {"/projects", {{"Prefer", "count=exact"}}, 0, 0, "[]", 200, "*/0"},
           {"/projects?offset=1&limit=2", {{"Prefer", "count=exact"}}, 10, 2, "[]", 206, "1-2/10"},
           {"/projects?offset=10", {{"Prefer", "count=exact"}}, 10, 0, "[]", 206, "*/10"},
           {"/projects", {{"Range", "0-0"}}, std::nullopt, 1, "[]", 200, "0-0/*"},
       }) {
    auto plan = plan_of(request("GET", c.target, "", c.headers));
    ASSERT_TRUE(plan);
    http::Response r = respond(*plan, result(c.total, c.page, c.body));
    EXPECT_EQ(r.status, c.status) << c.target;
    EXPECT_EQ(header(r, "Content-Range"), c.range) << c.target;
  }
}

TEST(Answer, AnOffsetPastTheEndIsNotSatisfiable) {
  auto plan = plan_of(request("GET", "/projects?offset=11", "", {{"Prefer", "count=exact"}}));
  http::Response r = respond(*plan, result(10, 0, "[]"));
  EXPECT_EQ(r.status, 416);
  EXPECT_EQ(nlohmann::json::parse(r.body)["code"], "PGRST103");
}

// The object media type accepts one row only, so 0 and 2 probe the limit from both sides.
TEST(Answer, OneObjectNeedsExactlyOneRow) {
  const http::Headers object = {{"Accept", "application/vnd.pgrst.object+json"}};
  for (long long rows : {0LL, 2LL}) {
    auto plan = plan_of(request("GET", "/projects", "", object));
    // Both rounds pass the same body, so the count in the details can only come from the page
    // field.
    http::Response r = respond(*plan, result(std::nullopt, rows, "null"));
    EXPECT_EQ(r.status, 406);
    auto body = nlohmann::json::parse(r.body);
    EXPECT_EQ(body["code"], "PGRST116");
    EXPECT_EQ(body["details"], "The result contains " + std::to_string(rows) + " rows");
  }
  // A PATCH shows that the object form also holds for writes that return rows. The representation
  // is what makes the answer 200 with a body, where a plain PATCH gives 204.
  auto plan = plan_of(
      request("PATCH", "/projects?id=eq.1", "{\"title\":\"t\"}",
              {{"Accept", "application/vnd.pgrst.object+json"}, {"Prefer", "return=representation"}}));
  http::Response one = respond(*plan, result(std::nullopt, 1, "{\"title\":\"t\"}"));
  EXPECT_EQ(one.status, 200);
  EXPECT_EQ(one.body, "{\"title\":\"t\"}");
  EXPECT_EQ(header(one, "Content-Type"), "application/vnd.pgrst.object+json; charset=utf-8");
}

// A table insert answers 201 with or without a representation, a plain PATCH 204, and a DELETE
// with a representation 200 even when no row matched. The heartbeat call and the second
// can_read_project call get the same result, one row and no body, yet answer 204 and 200 with
// "null": that difference comes from the plan. HEAD drops the body it is given.
TEST(Answer, WritesAndCallsAnswerAsTheClientExpects) {
  struct Case {
    std::string method;
    std::string target;
    std::string body;
    http::Headers headers;
    std::optional<long long> total;
    long long page;
    const char* rows;
    int status;
    std::string answer;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"POST", "/projects", "{\"title\":\"a\"}", {}, std::nullopt, 1, nullptr, 201, ""},
           {"POST",
            "/projects",
            "{\"title\":\"a\"}",
            {{"Prefer", "return=representation"}},
            std::nullopt,
            1,
            "[{\"title\":\"a\"}]",
            201,
            "[{\"title\":\"a\"}]"},
           {"PATCH", "/projects?id=eq.1", "{\"title\":\"a\"}", {}, std::nullopt, 1, nullptr, 204, ""},
           {"DELETE",
            "/projects?id=eq.1",
            "",
            {{"Prefer", "return=representation"}},
            std::nullopt,
            0,
            "[]",
            200,
            "[]"},
           {"POST", "/rpc/heartbeat", "{}", {}, std::nullopt, 1, nullptr, 204, ""},
           {"POST",
            "/rpc/can_read_project",
            "{\"p_project_id\":\"x\"}",
            {},
            std::nullopt,
            1,
            "true",
            200,
            "true"},
           {"POST",
            "/rpc/can_read_project",
            "{\"p_project_id\":\"x\"}",
            {},
            std::nullopt,
            1,
            nullptr,
            200,
            "null"},
           {"HEAD", "/projects", "", {}, std::nullopt, 2, "[1,2]", 200, ""},
       }) {
    auto plan = plan_of(request(c.method, c.target, c.body, c.headers));
    ASSERT_TRUE(plan) << c.target;
    http::Response r = respond(*plan, result(c.total, c.page, c.rows));
    EXPECT_EQ(r.status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(r.body, c.answer) << c.method << " " << c.target;
  }
  // With headers-only the returned row is still needed: its id, 7, is read from the result's body
  // to build the Location, and the body is then left out of the answer.
  auto located =
      plan_of(request("POST", "/projects", "{\"title\":\"a\"}", {{"Prefer", "return=headers-only"}}));
  http::Response r = respond(*located, result(std::nullopt, 1, "[{\"id\":\"7\"}]"));
  EXPECT_EQ(header(r, "Location"), "/projects?id=eq.7");
  EXPECT_TRUE(r.body.empty());
}

// The whole object is compared, so all four keys must be present, with details and hint as JSON
// null when there is nothing to say, and an extra key would fail too.
TEST(Answer, ErrorsHaveTheClientsShape) {
  http::Response r = error_response(errors::unknown_table("x", std::nullopt));
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(nlohmann::json::parse(r.body),
            (nlohmann::json{{"code", "PGRST205"},
                            {"details", nullptr},
                            {"hint", nullptr},
                            {"message", "Could not find the table 'public.x' in the schema cache"}}));
  // 42501 is PostgreSQL's code for insufficient privilege.
  EXPECT_EQ(header(error_response(from_database({"42501", "denied", "", ""}, true)), "WWW-Authenticate"),
            "Bearer");
}

}  // namespace
}  // namespace reelmark::backend::rest::testing
