#include <gtest/gtest.h>

#include "auth/errors.hpp"
#include "auth/user_view.hpp"

namespace reelmark::backend::auth {
namespace {

using nlohmann::json;

const json row = json::parse(R"({
  "id": "3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b", "aud": "authenticated", "role": "authenticated",
  "email": "ana@example.com", "encrypted_password": "$argon2id$secret", "phone": null,
  "email_confirmed_at": "2026-12-15T19:00:00+00:00", "confirmed_at": "2026-12-15T19:00:00+00:00",
  "email_change": "new@example.com", "recovery_sent_at": null,
  "raw_app_meta_data": {"provider": "email", "providers": ["email"]},
  "raw_user_meta_data": {"display_name": "Ana"}, "created_at": "2026-12-15T18:00:00+00:00",
  "updated_at": "2026-12-15T19:00:00+00:00", "is_anonymous": false, "is_banned": false
})");

TEST(UserView, ShowsTheClientsFieldsAndNoSecrets) {
  const json identities = json::array({{{"id", "i1"},
                                        {"provider_id", "p1"},
                                        {"user_id", row["id"]},
                                        {"provider", "email"},
                                        {"identity_data", {{"email", "ana@example.com"}}}}});
  const json user = user_view(row, identities);
  EXPECT_EQ(user["email"], "ana@example.com");
  EXPECT_EQ(user["phone"], "");
  EXPECT_EQ(user["new_email"], "new@example.com");
  EXPECT_EQ(user["user_metadata"]["display_name"], "Ana");
  EXPECT_EQ(user["app_metadata"]["provider"], "email");
  EXPECT_EQ(user["email_confirmed_at"], "2026-12-15T19:00:00+00:00");
  EXPECT_FALSE(user.contains("recovery_sent_at"));
  EXPECT_FALSE(user.contains("encrypted_password"));
  EXPECT_FALSE(user.contains("is_banned"));
  EXPECT_EQ(user.dump().find("argon2"), std::string::npos);
  ASSERT_EQ(user["identities"].size(), 1u);
  EXPECT_EQ(user["identities"][0]["identity_id"], "i1");
  EXPECT_EQ(user["identities"][0]["id"], "p1");
}

TEST(UserView, AccessTokenClaimsAndSessionAnswer) {
  const TokenContext ctx{
      "http://127.0.0.1:54321/auth/v1", "s1", json::array({{{"method", "password"}, {"timestamp", 100}}}),
      std::chrono::system_clock::time_point(std::chrono::seconds(1000)), std::chrono::seconds(3600)};
  const json claims = access_claims(row, ctx);
  EXPECT_EQ(claims["sub"], row["id"]);
  EXPECT_EQ(claims["role"], "authenticated");
  EXPECT_EQ(claims["aud"], "authenticated");
  EXPECT_EQ(claims["iat"], 1000);
  EXPECT_EQ(claims["exp"], 4600);
  EXPECT_EQ(claims["session_id"], "s1");
  EXPECT_EQ(claims["aal"], "aal1");
  EXPECT_EQ(claims["amr"][0]["method"], "password");
  EXPECT_EQ(claims["user_metadata"]["display_name"], "Ana");
  const json session = session_view("at", "rt", ctx, json::object());
  EXPECT_EQ(session["token_type"], "bearer");
  EXPECT_EQ(session["expires_in"], 3600);
  EXPECT_EQ(session["expires_at"], 4600);
  EXPECT_EQ(session["refresh_token"], "rt");
}

TEST(Errors, BodyCarriesCodeInBothPlacesAndTheVersionHeader) {
  const auto response = to_response(errors::invalid_credentials());
  EXPECT_EQ(response.status, 400);
  const json body = json::parse(response.body);
  EXPECT_EQ(body["code"], "invalid_credentials");
  EXPECT_EQ(body["error_code"], "invalid_credentials");
  EXPECT_EQ(body["msg"], "Invalid login credentials");
  EXPECT_EQ(body["error"], "invalid_grant");
  EXPECT_EQ(body["error_description"], "Invalid login credentials");
  EXPECT_EQ(response.header("X-Supabase-Api-Version"), "2024-01-01");
  const json weak = json::parse(to_response(errors::weak_password({{"length"}, "too short"})).body);
  EXPECT_EQ(weak["weak_password"]["reasons"][0], "length");
  EXPECT_FALSE(json::parse(to_response(errors::otp_expired()).body).contains("error"));
}

}  // namespace
}  // namespace reelmark::backend::auth
