/*
 * Runs the address normaliser over a table of inputs and expects either the cleaned address or an
 * empty string, which is how a refusal is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "functions/callsheet_mail.hpp"

namespace reelmark::backend::functions {
namespace {

TEST(CallsheetMail, AddressesAreTrimmedLowerCasedOrRefused) {
  // The last case has 320 letters before the @, all of them allowed, so only its length can be the
  // reason for refusal.
  const std::pair<std::string, std::string> cases[] = {
      {" Gaffer@Example.COM\t", "gaffer@example.com"},
      {"a.b@mail.example.org", "a.b@mail.example.org"},
      {"no-at-sign", ""},
      {"@example.com", ""},
      {"a@b@example.com", ""},
      {"dolly@localhost", ""},
      {"dolly@.com", ""},
      {"dolly@example.", ""},
      {"two words@example.com", ""},
      {"line@example.com\r\nBcc: x@example.com", ""},
      {"", ""},
      {std::string(320, 'a') + "@example.com", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(normalized_email(text), expected) << text;
}

}  // namespace
}  // namespace reelmark::backend::functions
