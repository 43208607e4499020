/*
 * Tests the PKCE check that ties a code exchange to the client that began it, then the random
 * tokens, codes and hashes beside it. verifier_matches applies the text rules of
 * is_valid_code_text as well as the comparison.
 */
#include <gtest/gtest.h>

#include "auth/pkce.hpp"
#include "auth/secrets.hpp"

namespace reelmark::backend::auth {
namespace {

// Challenge computed independently (Node's crypto: sha256, base64url).
constexpr std::string_view verifier = "dBjftJeZ4CVP-mJ0kK3ej2jgSOkSuYOtHOdp7Y4rK0s";
constexpr std::string_view challenge = "LB4e9LpXxG4P_UO6BAQFn9plI30o0u4tXw8OPafFvZM";

TEST(Pkce, S256AcceptsOnlyTheMatchingVerifier) {
  EXPECT_TRUE(verifier_matches(verifier, challenge, ChallengeMethod::s256));
  // Differs from the verifier in its first character only.
  EXPECT_FALSE(
      verifier_matches("eBjftJeZ4CVP-mJ0kK3ej2jgSOkSuYOtHOdp7Y4rK0s", challenge, ChallengeMethod::s256));
  // The challenge itself is no verifier.
  EXPECT_FALSE(verifier_matches(challenge, challenge, ChallengeMethod::s256));
  // The plain method compares the two texts as they are, without hashing.
  EXPECT_TRUE(verifier_matches(verifier, verifier, ChallengeMethod::plain));
  EXPECT_FALSE(verifier_matches(verifier, challenge, ChallengeMethod::plain));
}

TEST(Pkce, VerifierTextIsChecked) {
  struct Case {
    std::string text;
    bool valid;
  };
  // Lengths from 43 to 128 are valid, and both limits are tested from either side. The texts
  // ending in a space or "=" have 43 characters, so only that last character can make them fail.
  // The final text, also 43 long, has all four permitted punctuation marks.
  for (const auto& c : std::initializer_list<Case>{{std::string(43, 'a'), true},
                                                   {std::string(42, 'a'), false},
                                                   {std::string(128, '~'), true},
                                                   {std::string(129, 'a'), false},
                                                   {std::string(42, 'a') + " ", false},
                                                   {std::string(42, 'a') + "=", false},
                                                   {"A-Z.a_z~01234567890123456789012345678901234", true}}) {
    EXPECT_EQ(is_valid_code_text(c.text), c.valid) << c.text;
  }
  // An invalid verifier never matches, even as its own plain challenge.
  EXPECT_FALSE(verifier_matches("short", "short", ChallengeMethod::plain));
}

TEST(Pkce, ChallengeMethodsAsClientsSendThem) {
  EXPECT_EQ(parse_challenge_method("s256"), ChallengeMethod::s256);
  // Both spellings of this method must be read; an unknown or empty name gives no method instead
  // of falling back to plain.
  EXPECT_EQ(parse_challenge_method("S256"), ChallengeMethod::s256);
  EXPECT_EQ(parse_challenge_method("plain"), ChallengeMethod::plain);
  EXPECT_FALSE(parse_challenge_method("sha1"));
  EXPECT_FALSE(parse_challenge_method(""));
}

TEST(Secrets, TokensAreLongRandomAndHashedStably) {
  const std::string a = random_token();
  const std::string b = random_token();
  EXPECT_EQ(a.size(), 43u);  // 256 bits, unpadded Base64url
  EXPECT_NE(a, b);
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string otp = random_otp();
  // The code is text, so a number below 100000 must keep its leading zeros to have six digits.
  EXPECT_EQ(otp.size(), 6u);
  EXPECT_EQ(otp.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
}  // namespace reelmark::backend::auth
