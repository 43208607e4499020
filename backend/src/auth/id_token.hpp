#pragma once
// Checks an OpenID Connect ID token before anything it says is believed: its signature against
// the provider's published keys, then who issued it, for whom, until when, and that it answers
// the nonce of this very sign-in.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/jwks.hpp"

namespace reelmark::backend::auth {

// How far the provider's clock may be from ours, in seconds, for "exp", "nbf" and "iat".
inline constexpr std::int64_t kIdTokenClockSkew = 60;

struct IdTokenCheck {
  std::string_view issuer;     // the provider's issuer, compared exactly
  std::string_view client_id;  // our client id at the provider: the audience
  std::string_view nonce;      // sent with this sign-in's authorization request
  std::int64_t now = 0;        // seconds since the epoch
};

struct IdTokenError {
  enum class Kind {
    malformed,
    algorithm,
    unknown_key,  // no published key has the token's key id: the provider may have rotated
    signature,
    issuer,
    audience,
    expired,
    not_yet_valid,
    nonce,
    subject,
    keys_unavailable,  // the provider's keys could not be had (only from ProviderKeys)
  };
  Kind kind;
  std::string message;
};

// The token's claims once every check holds, in this order: three Base64url parts with JSON
// objects; an algorithm of ours (never "none"), verified with the key of the token's "kid" (or,
// without one, the keys of that algorithm) and only when the key allows that algorithm; "iss";
// "aud" holding the client id, and "azp" naming it when there are several audiences or an "azp";
// "exp", "nbf" and "iat" against now with the skew above; "nonce"; a non-empty "sub".
[[nodiscard]] std::expected<nlohmann::json, IdTokenError> verify_id_token(std::string_view token,
                                                                          const KeySet& keys,
                                                                          const IdTokenCheck& check);

}  // namespace reelmark::backend::auth
