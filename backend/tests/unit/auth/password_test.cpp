/*
 * Covers both sides of password handling: hashing with Argon2id and verifying against the stored
 * text, and checking a new password against a rule that yields machine-readable reasons and a
 * message.
 */
#include <gtest/gtest.h>

#include "auth/password.hpp"

namespace reelmark::backend::auth {
namespace {

TEST(PasswordHash, RoundTripsAndRefusesOtherPasswords) {
  const std::string hash = hash_password("Correct-Horse-9");
  EXPECT_TRUE(hash.starts_with("$argon2id$")) << hash;
  EXPECT_TRUE(verify_password(hash, "Correct-Horse-9"));
  EXPECT_FALSE(verify_password(hash, "Correct-Horse-8"));
  EXPECT_FALSE(verify_password(hash, ""));
  // Two hashes of one password differ by their salt and both verify.
  const std::string again = hash_password("Correct-Horse-9");
  EXPECT_NE(hash, again);
  EXPECT_TRUE(verify_password(again, "Correct-Horse-9"));
}

TEST(PasswordHash, MalformedStoredHashesNeverMatch) {
  // Damaged stored text counts as a mismatch and not as an error, and is not compared as plain
  // text: the second entry equals the password given.
  for (const std::string_view stored : {std::string_view(""), std::string_view("plain-text"),
                                        std::string_view("$argon2id$v=19$m=65536,t=2,p=1$broken")}) {
    EXPECT_FALSE(verify_password(stored, "plain-text")) << stored;
  }
  EXPECT_FALSE(verify_password(std::string(300, 'x'), "x"));
}

TEST(PasswordStrength, ReportsEachUnmetRule) {
  const PasswordRule rule{
      8, 1024, {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"}};
  struct Case {
    std::string_view password;
    std::vector<std::string> reasons;
  };
  // Length is counted in characters, not bytes: "Äbcdéf1" has 7 characters in 9 UTF-8 bytes and is
  // still too short for 8. Its Ä does not count as a capital, since only the listed letters fill a
  // class. Reasons come in a fixed order, length first.
  for (const auto& c : std::initializer_list<Case>{
           {"Abcdefg1", {}},
           {"abcdefg1", {"characters"}},
           {"Abc1", {"length"}},
           {"abc", {"length", "characters"}},
           {"ÄÖÜäöüß1Aa", {}},
           {"Äbcdéf1", {"length", "characters"}},
       }) {
    const auto weak = check_strength(c.password, rule);
    if (c.reasons.empty()) {
      EXPECT_FALSE(weak.has_value()) << c.password;
    } else {
      ASSERT_TRUE(weak.has_value()) << c.password;
      EXPECT_EQ(weak->reasons, c.reasons) << c.password;
      EXPECT_FALSE(weak->message.empty());
    }
  }
  // Too long and too short share the reason "length"; only the message tells them apart.
  const auto huge = check_strength("Aa1" + std::string(2000, 'x'), rule);
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->reasons, std::vector<std::string>{"length"});
  EXPECT_EQ(huge->message, "Password should be at most 1024 characters.");
  const auto short_one = check_strength("Ab1", rule);
  ASSERT_TRUE(short_one);
  EXPECT_EQ(short_one->message, "Password should be at least 8 characters.");
}

}  // namespace
}  // namespace reelmark::backend::auth
