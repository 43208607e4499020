/*
 * Checks signing and verifying of JSON web tokens with a fixed secret and a fixed current time, so
 * no result depends on the clock. Genuine tokens must return their claims unchanged. The refusals
 * come from one table that pairs a token with the expected kind of error; its tokens are signed
 * with unacceptable claims or another secret, altered after signing, or put together by hand.
 */
#include "tokens/jwt.hpp"

#include <gtest/gtest.h>

#include "encoding/base64.hpp"

namespace reelmark::backend::tokens {
namespace {

constexpr std::string_view secret = "0123456789abcdef0123456789abcdef0123456789abcdef";
constexpr std::int64_t now = 1'800'000'000;

std::string base64url(std::string_view bytes) {
  return encoding::to_base64(bytes, encoding::Base64::url_unpadded);
}

// Builds a token without the signer: the header text is taken as given and the signature is
// appended without encoding, so a case can name any algorithm or leave the signature empty.
std::string unsigned_token(std::string_view header, const nlohmann::json& claims,
                           std::string_view signature = "") {
  return base64url(header) + "." + base64url(claims.dump()) + "." + std::string(signature);
}

TEST(Jwt, SignedClaimsComeBackUnchanged) {
  const nlohmann::json claims{{"sub", "u1"}, {"role", "authenticated"}, {"exp", now + 60}};
  const auto token = sign_jwt(claims, secret);
  EXPECT_EQ(token.substr(0, token.find('.')), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");
  const auto verified = verify_jwt(token, secret, now);
  ASSERT_TRUE(verified) << verified.error().message;
  EXPECT_EQ(*verified, claims);
  // An expiry beyond what a 64-bit integer holds is still in the future.
  EXPECT_TRUE(verify_jwt(sign_jwt({{"exp", 1.6e19}}, secret), secret, now));
}

TEST(Jwt, RefusesTokensThatAreNotOurs) {
  using Kind = JwtError::Kind;
  const nlohmann::json claims{{"role", "service_role"}};
  const auto good = sign_jwt(claims, secret);
  auto tampered_payload = good;
  const auto dot = good.find('.');
  // Only the part between the first and the last dot changes, so the signature is still the one
  // made for the old claims.
  tampered_payload.replace(dot + 1, good.rfind('.') - dot - 1, base64url(R"({"role":"supabase_admin"})"));
  auto tampered_signature = good;
  // Picks a letter other than the present one, so the token differs whatever the signature ends
  // with.
  tampered_signature.back() = tampered_signature.back() == 'A' ? 'B' : 'A';

  struct Case {
    std::string name;
    std::string token;
    Kind kind;
  };
  // An exp equal to now already counts as expired. 1.6e19 is above the signed 64-bit maximum of
  // about 9.2e18, where a plain conversion to such an integer would be undefined.
  const std::vector<Case> cases{
      {"other secret", sign_jwt(claims, "another-secret-another-secret-xx"), Kind::signature},
      {"payload changed", tampered_payload, Kind::signature},
      {"signature changed", tampered_signature, Kind::signature},
      {"alg none", unsigned_token(R"({"alg":"none","typ":"JWT"})", claims), Kind::algorithm},
      {"alg None", unsigned_token(R"({"alg":"None"})", claims), Kind::algorithm},
      {"alg HS512", unsigned_token(R"({"alg":"HS512"})", claims, "c2ln"), Kind::algorithm},
      {"alg missing", unsigned_token(R"({"typ":"JWT"})", claims, "c2ln"), Kind::algorithm},
      {"expired", sign_jwt({{"exp", now}}, secret), Kind::expired},
      {"exp not a number", sign_jwt({{"exp", "soon"}}, secret), Kind::malformed},
      {"not yet valid", sign_jwt({{"nbf", now + 10}}, secret), Kind::not_yet_valid},
      // Times beyond what a 64-bit integer holds still count as times.
      {"not valid for ages", sign_jwt({{"nbf", 1.6e19}}, secret), Kind::not_yet_valid},
      {"not valid for aeons", sign_jwt({{"nbf", 1e300}}, secret), Kind::not_yet_valid},
      {"expired aeons ago", sign_jwt({{"exp", -1e300}}, secret), Kind::expired},
      {"payload not an object", sign_jwt(nlohmann::json::array({1}), secret), Kind::malformed},
      {"two parts", "eyJhbGciOiJIUzI1NiJ9.e30", Kind::malformed},
      {"four parts", good + ".x", Kind::malformed},
      {"empty", "", Kind::malformed},
      {"header not base64", "###." + good.substr(dot + 1), Kind::malformed},
  };
  for (const auto& c : cases) {
    const auto verified = verify_jwt(c.token, secret, now);
    ASSERT_FALSE(verified) << c.name;
    EXPECT_EQ(verified.error().kind, c.kind) << c.name << ": " << verified.error().message;
  }
}

}  // namespace
}  // namespace reelmark::backend::tokens
