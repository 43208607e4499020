#pragma once
// The back channel to an OpenID Connect provider: trading the authorization code for the
// provider's tokens, reading its published keys and its userinfo, and telling who signed in from
// the verified ID token and the userinfo about the same subject.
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
  nlohmann::json claims;  // the userinfo answer with the ID token's claims over it
};

struct ProviderTokens {
  std::string access_token;
  std::string id_token;  // not yet verified
};

// The provider's tokens for the code (client_secret_post, with the PKCE verifier); both are
// required.
[[nodiscard]] std::expected<ProviderTokens, std::string> exchange_code(const OidcProvider& provider,
                                                                       std::string_view code,
                                                                       std::string_view redirect_uri,
                                                                       std::string_view code_verifier);

// The provider's JWK Set: from its configured jwks_uri, else from the jwks_uri of its discovery
// document, whose issuer must be the configured one.
[[nodiscard]] std::expected<nlohmann::json, std::string> fetch_jwks(const OidcProvider& provider);

[[nodiscard]] std::expected<nlohmann::json, std::string> fetch_userinfo(const OidcProvider& provider,
                                                                        std::string_view access_token);

// Who signed in: the subject of the verified ID token, whose claims win over the userinfo's.
// Userinfo about another subject is refused.
[[nodiscard]] std::expected<ProviderUser, std::string> read_provider_user(const nlohmann::json& id_claims,
                                                                          const nlohmann::json& userinfo);

}  // namespace reelmark::backend::auth
