#pragma once
// Rows of the auth schema as the client library reads them: the user object, the session
// answer and the access token's claims.
#include <chrono>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::backend::auth {

// The client's user object from an auth.users row (as to_jsonb gives it) and the user's
// auth.identities rows. Never carries the password hash or any token.
[[nodiscard]] nlohmann::json user_view(const nlohmann::json& user_row, const nlohmann::json& identity_rows);

struct TokenContext {
  std::string issuer;
  std::string session_id;
  nlohmann::json amr;  // [{"method":"password","timestamp":…}]
  std::chrono::system_clock::time_point now;
  std::chrono::seconds lifetime;
};

// The access token's payload for a user row.
[[nodiscard]] nlohmann::json access_claims(const nlohmann::json& user_row, const TokenContext& ctx);

// {access_token, token_type, expires_in, expires_at, refresh_token, user}.
[[nodiscard]] nlohmann::json session_view(std::string_view access_token, std::string_view refresh_token,
                                          const TokenContext& ctx, nlohmann::json user);

}  // namespace reelmark::backend::auth
