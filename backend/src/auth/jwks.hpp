#pragma once
// The public keys an OpenID Connect provider publishes for its ID tokens (its JWK Set), read into
// OpenSSL keys. Each key carries the one signature algorithm it may verify, fixed by its type and
// curve (and by its own "alg" where it names one), so a token can never pick the algorithm itself.
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/types.h>
#include <nlohmann/json.hpp>

namespace reelmark::backend::auth {

enum class SignatureAlgorithm { rs256, es256 };

// The JWS name ("RS256", "ES256").
[[nodiscard]] std::string_view to_string(SignatureAlgorithm algorithm);
// The algorithm of that JWS name, if it is one keys here may carry.
[[nodiscard]] std::optional<SignatureAlgorithm> signature_algorithm(std::string_view name);

// A member of a JOSE object (a key, a token's header or claims) that is text; empty when it is
// absent or of another type.
[[nodiscard]] std::string text_member(const nlohmann::json& object, const char* name);

struct PublicKeyDeleter {
  void operator()(EVP_PKEY* key) const noexcept;
};
using PublicKey = std::unique_ptr<EVP_PKEY, PublicKeyDeleter>;

struct VerificationKey {
  std::string kid;  // empty when the provider gave none
  SignatureAlgorithm algorithm;
  PublicKey key;
};

struct KeySet {
  std::vector<VerificationKey> keys;
};

// The RSA keys of at least this many bits verify; shorter ones are left out of a set.
inline constexpr int kMinRsaBits = 2048;

// Reads a JWK Set document. Keys that cannot verify ID tokens here (encryption keys, symmetric
// keys, other types, curves or algorithms, short RSA keys) are left out; a document that is no key
// set, or a key of a usable type whose numbers do not read, is an error naming it.
[[nodiscard]] std::expected<KeySet, std::string> parse_jwks(const nlohmann::json& document);

}  // namespace reelmark::backend::auth
