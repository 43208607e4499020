/*
 * Sends requests through the dispatcher and checks what the gate lets pass, which caller the
 * handler then sees, and how refusals and failures are worded. The fixture registers one route for
 * each behaviour under test, and its handlers record the last request and caller in members that
 * the tests read afterwards. Those members keep their values between calls, so the order of
 * requests inside a test matters. The last test leaves the dispatcher out and checks the router's
 * prefix matching directly.
 */
#include "http/dispatch.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "http/gate.hpp"

namespace reelmark::backend::http {
namespace {

// An expiry in seconds since 1970 that falls in the year 2096. It is larger than a signed 32-bit
// number can hold, hence the 64-bit type.
constexpr std::int64_t far_future = 4'000'000'000;

class DispatchTest : public ::testing::Test {
 protected:
  // The routes are added after all members, dispatch_ among them, have been constructed. The
  // handlers capture this, so they may only run while the fixture lives.
  DispatchTest() {
    router_.add({.prefix = "/rest/v1", .handler = [this](const Request& request, const db::Caller& caller) {
                   seen_request_ = request;
                   seen_caller_ = caller;
                   return Response::json(200, {{"ok", true}});
                 }});
    // This handler always throws, so a test that gets 401 from this prefix knows the gate answered
    // before the handler was reached.
    router_.add({.prefix = "/auth/v1",
                 .handler = [](const Request&, const db::Caller&) -> Response {
                   throw std::runtime_error("the handler broke");
                 },
                 .errors = ErrorStyle::auth});
    // Only the verify path below this prefix is open; the rest of the route still asks for a key.
    router_.add({.prefix = "/links/v1",
                 .handler =
                     [this](const Request&, const db::Caller& caller) {
                       seen_caller_ = caller;
                       return Response::json(200, {{"ok", true}});
                     },
                 .open = {"/links/v1/verify"}});
    // With checks_sessions set, the gate leaves ended sessions to the service, and the handler
    // sees their claims.
    router_.add({.prefix = "/own/v1",
                 .handler =
                     [this](const Request&, const db::Caller& caller) {
                       seen_caller_ = caller;
                       return Response::json(200, {{"ok", true}});
                     },
                 .checks_sessions = true});
    // These two routes differ only in the error style, so that one refusal can be compared across
    // services.
    for (const auto& [prefix, style] :
         {std::pair{"/files/v1", ErrorStyle::storage}, std::pair{"/calls/v1", ErrorStyle::functions}}) {
      router_.add({.prefix = prefix,
                   .handler =
                       [](const Request&, const db::Caller&) {
                         return Response::json(200, {{"ok", true}});
                       },
                   .errors = style});
    }
  }

  Request get(std::string path, Headers headers, std::string query = "") const {
    return {.method = "GET",
            .path = std::move(path),
            .query = std::move(query),
            .headers = std::move(headers),
            .body = ""};
  }

  const tokens::Signer signer_{"a-test-secret-that-is-long-enough-for-hs256"};
  // Initialised with signer_, so it has to stay declared after it: members are constructed in
  // order of declaration.
  const std::string anon_ = signer_.sign({{"role", "anon"}, {"exp", far_future}});
  Router router_;
  tokens::EndedSessions ended_;
  const Dispatcher dispatch_{router_, signer_, ended_};
  Request seen_request_;
  db::Caller seen_caller_;
};

// A bearer token outranks the key, and a key alone gives its own role. The third row also writes
// the header name and the scheme in lower case, as neither depends on case.
TEST_F(DispatchTest, TheTokenDecidesTheCaller) {
  const auto user = signer_.sign({{"role", "authenticated"}, {"sub", "u1"}, {"exp", far_future}});
  const auto service = signer_.sign({{"role", "service_role"}, {"exp", far_future}});
  struct Case {
    Headers headers;
    std::string role;
  };
  for (const auto& c :
       std::vector<Case>{{{{"apikey", anon_}}, "anon"},
                         {{{"apikey", anon_}, {"Authorization", "Bearer " + user}}, "authenticated"},
                         {{{"apikey", anon_}, {"authorization", "bearer " + service}}, "service_role"},
                         {{{"apikey", service}}, "service_role"}}) {
    const auto response = dispatch_(get("/rest/v1/projects", c.headers));
    EXPECT_EQ(response.status, 200) << c.role;
    EXPECT_EQ(seen_caller_.role, c.role);
    EXPECT_EQ(seen_caller_.claims["role"], c.role);
  }
  // Looks at the caller left by the last row, whose service token has no subject. The "u1" of the
  // second row must not have survived into it.
  EXPECT_EQ(seen_caller_.claims.value("sub", ""), "");
  (void)dispatch_(get("/rest/v1/projects", {{"apikey", anon_}, {"Authorization", "Bearer " + user}}));
  EXPECT_EQ(seen_caller_.claims["sub"], "u1");
}

TEST_F(DispatchTest, RefusalsCarryTheShapeOfTheServicesClient) {
  // An expiry of 1 is one second after the start of 1970, long past.
  const auto expired = signer_.sign({{"role", "authenticated"}, {"exp", 1}});
  const auto user = signer_.sign({{"role", "authenticated"}, {"exp", far_future}});
  const auto admin = signer_.sign({{"role", "postgres"}, {"exp", far_future}});
  // Has an acceptable role but is signed with another secret, so only the signature can give it
  // away.
  const auto foreign = tokens::Signer("another-secret-another-secret-another").sign({{"role", "anon"}});
  struct Case {
    std::string name;
    Headers headers;
    int status;
    std::string code;
  };
  // A correct signature is not enough: a user's token is no API key, and the role "postgres" is
  // refused although signed with the right secret. Only the expired token gets PGRST303; every
  // other refusal here is PGRST301.
  for (const auto& c : std::vector<Case>{
           {"no key", {}, 401, "PGRST301"},
           {"foreign key", {{"apikey", foreign}}, 401, "PGRST301"},
           {"user token as key", {{"apikey", user}}, 401, "PGRST301"},
           {"expired bearer", {{"apikey", anon_}, {"Authorization", "Bearer " + expired}}, 401, "PGRST303"},
           {"not bearer", {{"apikey", anon_}, {"Authorization", "Basic dTpw"}}, 401, "PGRST301"},
           {"empty bearer", {{"apikey", anon_}, {"Authorization", "Bearer "}}, 401, "PGRST301"},
           {"other role", {{"apikey", anon_}, {"Authorization", "Bearer " + admin}}, 401, "PGRST301"}}) {
    const auto response = dispatch_(get("/rest/v1/projects", c.headers));
    EXPECT_EQ(response.status, c.status) << c.name;
    const auto body = nlohmann::json::parse(response.body);
    EXPECT_EQ(body["code"], c.code) << c.name;
    EXPECT_FALSE(body["message"].get<std::string>().empty()) << c.name;
    // Both keys have to be present, even when their value is null.
    EXPECT_TRUE(body.contains("details") && body.contains("hint")) << c.name;
    // Only a token of an ended session is refused as the end of the session.
    EXPECT_FALSE(body.contains("error_code")) << c.name;
  }
  // The same expired token on the auth route: there "code" is the number 401 and the reason stands
  // in "error_code", where the REST shape has a text code.
  const auto auth =
      dispatch_(get("/auth/v1/user", {{"apikey", anon_}, {"Authorization", "Bearer " + expired}}));
  EXPECT_EQ(auth.status, 401);
  const auto body = nlohmann::json::parse(auth.body);
  EXPECT_EQ(body["code"], 401);
  EXPECT_EQ(body["error_code"], "bad_jwt");
  EXPECT_EQ(body["msg"], "the token has expired");
}

TEST_F(DispatchTest, TokensOfEndedSessionsAreRefusedAsEndedUnlessTheServiceChecksThem) {
  ended_.add("s-ended", tokens::EndedSessions::Clock::now());
  // Builds a user token for a session; null leaves the claim out altogether instead of signing a
  // null into it.
  const auto token = [&](const nlohmann::json& session) {
    nlohmann::json claims{{"role", "authenticated"}, {"sub", "u1"}, {"exp", far_future}};
    if (!session.is_null()) claims["session_id"] = session;
    return signer_.sign(claims);
  };
  struct Case {
    std::string name;
    std::string path;
    std::string token;
    int status;
  };
  // Only a text claim that names an ended session is refused: a token without a session, or with
  // the number 7 in its place, passes. The row for the service that checks sessions itself must
  // stay last, because the check after the loop reads the caller it left behind.
  for (const auto& c : std::vector<Case>{{"ended", "/rest/v1/projects", token("s-ended"), 401},
                                         {"live", "/rest/v1/projects", token("s-live"), 200},
                                         {"no session", "/rest/v1/projects", token(nullptr), 200},
                                         {"session not a text", "/rest/v1/projects", token(7), 200},
                                         {"ended, service checks", "/own/v1/user", token("s-ended"), 200}}) {
    const auto response = dispatch_(get(c.path, {{"apikey", anon_}, {"Authorization", "Bearer " + c.token}}));
    EXPECT_EQ(response.status, c.status) << c.name;
  }
  EXPECT_EQ(seen_caller_.claims["session_id"], "s-ended");

  // Each service's client reads the refusal in its own shape, and every shape names the end of
  // the session with the auth API's code for it.
  const std::string ended = "the token's session has ended";
  struct Shape {
    std::string path;
    nlohmann::json body;
  };
  // The status is the text "401" for storage but the number 401 for functions, which also put
  // "Invalid JWT: " before the message. Whole bodies are compared, so an additional key fails as
  // well.
  for (const auto& c : std::vector<Shape>{
           {"/rest/v1/projects",
            {{"code", "PGRST303"},
             {"message", ended},
             {"details", nullptr},
             {"hint", nullptr},
             {"error_code", "session_not_found"}}},
           {"/files/v1/object/list/covers",
            {{"statusCode", "401"},
             {"error", "InvalidJWT"},
             {"message", ended},
             {"error_code", "session_not_found"}}},
           {"/calls/v1/generate-pdf",
            {{"code", 401}, {"error", "Invalid JWT: " + ended}, {"error_code", "session_not_found"}}}}) {
    const auto response =
        dispatch_(get(c.path, {{"apikey", anon_}, {"Authorization", "Bearer " + token("s-ended")}}));
    EXPECT_EQ(response.status, 401) << c.path;
    EXPECT_EQ(nlohmann::json::parse(response.body), c.body) << c.path;
  }
}

TEST_F(DispatchTest, OpenPathsTakeRequestsWithoutAKeyAsAnon) {
  struct Case {
    std::string path;
    Headers headers;
    int status;
  };
  // An open path covers whole segments: "/verify/again" is below it, "/verified" is not. It
  // excuses only missing credentials: a forged key or bearer token is still refused.
  for (const auto& c : std::vector<Case>{{"/links/v1/verify", {}, 200},
                                         {"/links/v1/verify/again", {}, 200},
                                         {"/links/v1/verified", {}, 401},
                                         {"/links/v1/user", {}, 401},
                                         {"/links/v1/verify", {{"apikey", "forged"}}, 401},
                                         {"/links/v1/verify", {{"Authorization", "Bearer forged"}}, 401}}) {
    // Cleared so that the caller of an earlier row cannot satisfy the checks below.
    seen_caller_ = {};
    const auto response = dispatch_(get(c.path, c.headers));
    EXPECT_EQ(response.status, c.status) << c.path;
    if (c.status == 200) {
      EXPECT_EQ(seen_caller_.role, "anon") << c.path;
      // No token was sent, so the claims hold the role and nothing else, not even an expiry.
      EXPECT_EQ(seen_caller_.claims, nlohmann::json({{"role", "anon"}}));
    }
  }
}

TEST_F(DispatchTest, TheApiKeyParameterPassesTheGateAndStaysThere) {
  // The key arrives in the query alone, without a header, and stands between two other parameters
  // to show that both survive in order.
  const auto response = dispatch_(get("/rest/v1/projects", {}, "select=id&apikey=" + anon_ + "&order=id"));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(seen_request_.query, "select=id&order=id");
  EXPECT_EQ(without_api_key("apikey=1"), "");
  // A bare "apikey" without a value is removed too, but "apikeys" stays, since the whole name has
  // to match.
  EXPECT_EQ(without_api_key("a=1&apikey&b=2&apikeys=3"), "a=1&b=2&apikeys=3");
}

TEST_F(DispatchTest, EveryAnswerIsCrossOriginAndTimed) {
  const auto ok = dispatch_(get("/rest/v1/projects", {{"apikey", anon_}}));
  // The key is good and no route has this prefix, so the answer is 404 and not a refusal.
  const auto missing = dispatch_(get("/storage/v1/object", {{"apikey", anon_}}));
  const auto broken = dispatch_(get("/auth/v1/user", {{"apikey", anon_}}));
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(broken.status, 500);
  EXPECT_EQ(nlohmann::json::parse(broken.body)["error_code"], "unexpected_failure");
  // Failures need these headers as much as successes do: without the allowed origin a browser
  // hides the answer from the page, error text included.
  for (const auto* response : {&ok, &missing, &broken}) {
    EXPECT_EQ(response->header("access-control-allow-origin"), "*");
    EXPECT_NE(response->header("access-control-expose-headers").find("Content-Range"),
              std::string_view::npos);
    EXPECT_NE(response->header("server-timing").find("dur="), std::string_view::npos);
  }
}

TEST_F(DispatchTest, PreflightsNeedNoKey) {
  // A browser sends a preflight without the key itself and only names the header it intends to
  // use, so asking for a key here would block every such call. The requested headers stand last
  // because the second half of the test changes them through back().
  auto request = get("/rest/v1/projects", {{"Origin", "http://localhost:17421"},
                                           {"Access-Control-Request-Method", "PATCH"},
                                           {"Access-Control-Request-Headers", "apikey, prefer"}});
  request.method = "OPTIONS";
  const auto response = dispatch_(request);
  EXPECT_EQ(response.status, 204);
  EXPECT_EQ(response.header("access-control-allow-headers"), "apikey, prefer");
  EXPECT_NE(response.header("access-control-allow-methods").find("PATCH"), std::string_view::npos);

  request.headers.back().second = "apikey, <script>";
  // "<script>" is no valid header name, so the list is not echoed. The request never mentioned
  // x-client-info; finding it shows that a list of the server's own was sent instead.
  EXPECT_NE(dispatch_(request).header("access-control-allow-headers").find("x-client-info"),
            std::string_view::npos);
}

TEST(Router, TheLongestWholeSegmentPrefixWins) {
  Router router;
  for (const char* prefix : {"/rest/v1", "/rest/v1/rpc", "/auth/v1"}) {
    // Null handlers are enough, as the test only looks routes up and never calls one.
    router.add({.prefix = prefix, .handler = nullptr});
  }
  struct Case {
    std::string_view path;
    std::string_view prefix;
  };
  // "/rest/v1/rpcs" begins with the characters of "/rest/v1/rpc" but its segment is longer, so the
  // shorter "/rest/v1" takes it. "/rest/v10" matches nothing for the same reason. An empty prefix
  // stands for no route.
  for (const auto& c : std::initializer_list<Case>{{"/rest/v1", "/rest/v1"},
                                                   {"/rest/v1/", "/rest/v1"},
                                                   {"/rest/v1/projects", "/rest/v1"},
                                                   {"/rest/v1/rpc/heartbeat", "/rest/v1/rpc"},
                                                   {"/rest/v1/rpcs", "/rest/v1"},
                                                   {"/rest/v10", ""},
                                                   {"/auth", ""},
                                                   {"/", ""}}) {
    const auto* route = router.find(c.path);
    EXPECT_EQ(route ? std::string_view(route->prefix) : std::string_view(), c.prefix) << c.path;
  }
}

}  // namespace
}  // namespace reelmark::backend::http
