#pragma once
// The back channel to an OpenID Connect provider: trading the authorization code for the
// provider's access token, then reading who signed in from its userinfo endpoint. Userinfo is
// fetched over the provider's own endpoint rather than trusted from an unverified ID token.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/settings.hpp"

namespace reelmark::backend::auth {

struct ProviderUser {
  std::string subject;
  std::optional<std::string> email;
  bool email_verified = false;
  nlohmann::json claims;  // the whole userinfo answer
};

// The provider's access token for the code (client_secret_post, with the PKCE verifier).
[[nodiscard]] std::expected<std::string, std::string> exchange_code(const OidcProvider& provider,
                                                                    std::string_view code,
                                                                    std::string_view redirect_uri,
                                                                    std::string_view code_verifier);

[[nodiscard]] std::expected<ProviderUser, std::string> fetch_userinfo(const OidcProvider& provider,
                                                                      std::string_view access_token);

// Reads a userinfo answer; the subject is required.
[[nodiscard]] std::expected<ProviderUser, std::string> parse_userinfo(const nlohmann::json& claims);

}  // namespace reelmark::backend::auth
