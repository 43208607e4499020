#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "auth/settings.hpp"

namespace reelmark::backend::auth {
namespace {

using nlohmann::json;

TEST(Settings, EmptyFileGivesTheDefaults) {
  const auto s = parse_settings(json::object(), "/data");
  ASSERT_TRUE(s) << s.error();
  EXPECT_FALSE(s->mailer_autoconfirm);
  EXPECT_EQ(s->outbox, std::filesystem::path("/data/outbox"));
  EXPECT_EQ(s->refresh_reuse_interval, std::chrono::seconds(10));
  EXPECT_EQ(s->password.min_length, 8u);
  EXPECT_FALSE(s->smtp);
  EXPECT_TRUE(s->providers.empty());
  EXPECT_EQ(s->issuer(), "http://127.0.0.1:54321/auth/v1");
}

TEST(Settings, FieldsAndProvidersAreRead) {
  const auto s = parse_settings(json::parse(R"({
    "site_url": "http://localhost:5173", "external_url": "http://127.0.0.1:9000/",
    "mailer_autoconfirm": true, "jwt_expiry": 600, "outbox": "mail",
    "smtp": {"url": "smtp://mail.local:587", "user": "u", "password": "p"},
    "providers": {"google": {"issuer": "https://accounts.example", "authorization_endpoint": "https://a/auth",
      "token_endpoint": "https://a/token", "userinfo_endpoint": "https://a/userinfo",
      "jwks_uri": "https://a/keys", "client_id": "cid", "client_secret": "sec"}}
  })"),
                                "/data");
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE(s->mailer_autoconfirm);
  EXPECT_EQ(s->external_url, "http://127.0.0.1:9000");
  EXPECT_EQ(s->jwt_expiry, std::chrono::seconds(600));
  EXPECT_EQ(s->outbox, std::filesystem::path("/data/mail"));
  ASSERT_TRUE(s->smtp);
  EXPECT_EQ(s->smtp->url, "smtp://mail.local:587");
  ASSERT_EQ(s->providers.count("google"), 1u);
  EXPECT_EQ(s->providers.at("google").client_id, "cid");
  EXPECT_EQ(s->providers.at("google").scopes, "openid email profile");
  EXPECT_EQ(s->providers.at("google").jwks_uri, "https://a/keys");
}

TEST(Settings, BadFieldsAreNamed) {
  struct Case {
    const char* file;
    const char* error;
  };
  for (const auto& c : std::initializer_list<Case>{
           {R"({"mailer_autoconfirm": "yes"})", "mailer_autoconfirm has the wrong type"},
           {R"({"jwt_expiry": 0})", "jwt_expiry must be a positive number of seconds"},
           {R"({"password_min_length": 4})", "password_min_length must be at least 6"},
           {R"({"smtp": {"user": "u"}})", "smtp.url is required"},
           {R"({"providers": {"g": {"client_id": "c"}}})", "providers.g.authorization_endpoint is required"},
           {R"({"providers": {"g": 3}})", "providers.g must be an object"},
           {R"({"providers": {"g": {"authorization_endpoint": "a", "token_endpoint": "t",
              "userinfo_endpoint": "u", "client_id": "c"}}})",
            "providers.g.issuer is required"},
           {R"([1])", "the auth settings must be a JSON object"},
       }) {
    const auto s = parse_settings(json::parse(c.file), "/data");
    ASSERT_FALSE(s) << c.file;
    EXPECT_EQ(s.error(), c.error) << c.file;
  }
}

}  // namespace
}  // namespace reelmark::backend::auth
