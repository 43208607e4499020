#pragma once
// HS256 JSON Web Tokens: the access tokens the auth service hands out and the API keys.
// Verification accepts HS256 only, whatever the token's header claims, so a token cannot pick a
// weaker algorithm (or "none") for itself.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::backend::tokens {

struct JwtError {
  enum class Kind { malformed, algorithm, signature, expired, not_yet_valid };
  Kind kind;
  std::string message;
};

// A signed token carrying claims (a JSON object) as its payload.
[[nodiscard]] std::string sign_jwt(const nlohmann::json& claims, std::string_view secret);

// The claims of a token signed with secret, checked in this order: three Base64url parts, a
// header naming HS256, the signature (compared in constant time), then "exp" and "nbf" against
// now (seconds since the epoch).
[[nodiscard]] std::expected<nlohmann::json, JwtError> verify_jwt(std::string_view token,
                                                                 std::string_view secret, std::int64_t now);

// The same against the system clock.
[[nodiscard]] std::expected<nlohmann::json, JwtError> verify_jwt(std::string_view token,
                                                                 std::string_view secret);

// Seconds since the epoch.
[[nodiscard]] std::int64_t unix_now();

}  // namespace reelmark::backend::tokens
