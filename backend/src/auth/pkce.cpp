/*
 * Reads PKCE challenge methods and checks a client's verifier against the challenge stored with
 * its code.
 */
#include "auth/pkce.hpp"

#include <algorithm>

#include "auth/secrets.hpp"

namespace reelmark::backend::auth {

std::optional<ChallengeMethod> parse_challenge_method(std::string_view text) {
  if (text == "s256" || text == "S256") return ChallengeMethod::s256;
  if (text == "plain") return ChallengeMethod::plain;
  return std::nullopt;
}

// This spelling goes into the database, and parse_challenge_method must be able to read it back.
std::string_view to_string(ChallengeMethod method) {
  return method == ChallengeMethod::s256 ? "s256" : "plain";
}

bool is_valid_code_text(std::string_view text) {
  if (text.size() < 43 || text.size() > 128) return false;
  return std::ranges::all_of(text, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
  });
}

bool verifier_matches(std::string_view verifier, std::string_view challenge, ChallengeMethod method) {
  // A malformed verifier fails before any hashing or comparison.
  if (!is_valid_code_text(verifier)) return false;
  // For s256 the verifier's hash is compared with the challenge, for plain the verifier itself.
  const std::string expected =
      method == ChallengeMethod::s256 ? sha256_base64url(verifier) : std::string(verifier);
  return equal_in_constant_time(expected, challenge);
}

}  // namespace reelmark::backend::auth
