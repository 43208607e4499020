#pragma once
// The server's one signing key in use: signs and verifies HS256 tokens with the token secret.
// Immutable after construction, so any thread may use it.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tokens/jwt.hpp"

namespace reelmark::backend::tokens {

class Signer {
 public:
  explicit Signer(std::string secret) : secret_(std::move(secret)) {}

  [[nodiscard]] std::string sign(const nlohmann::json& claims) const { return sign_jwt(claims, secret_); }
  [[nodiscard]] std::expected<nlohmann::json, JwtError> verify(std::string_view token) const {
    return verify_jwt(token, secret_);
  }
  [[nodiscard]] std::expected<nlohmann::json, JwtError> verify(std::string_view token,
                                                               std::int64_t now) const {
    return verify_jwt(token, secret_, now);
  }
  // The key itself, for other HMACs made with the same secret (signed links).
  [[nodiscard]] const std::string& secret() const noexcept { return secret_; }

 private:
  std::string secret_;
};

}  // namespace reelmark::backend::tokens
