/*
 * Reads a provider's JSON key set into OpenSSL public keys that can verify signatures. For each
 * entry, parse_jwks asks usable_algorithm whether it is a signing key of a supported type, then
 * builds it through rsa_key or p256_key. Entries of other kinds are skipped, but a supported key
 * with broken parameters fails the whole set. The name conversions and text_member are also used
 * when ID tokens are checked.
 */
#include "auth/jwks.hpp"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "encoding/base64.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

struct BnDeleter {
  void operator()(BIGNUM* n) const noexcept { BN_free(n); }
};
struct ParamBuildDeleter {
  void operator()(OSSL_PARAM_BLD* b) const noexcept { OSSL_PARAM_BLD_free(b); }
};
struct ParamDeleter {
  void operator()(OSSL_PARAM* p) const noexcept { OSSL_PARAM_free(p); }
};
struct KeyContextDeleter {
  void operator()(EVP_PKEY_CTX* c) const noexcept { EVP_PKEY_CTX_free(c); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;
using ParamBuild = std::unique_ptr<OSSL_PARAM_BLD, ParamBuildDeleter>;
using OsslParams = std::unique_ptr<OSSL_PARAM, ParamDeleter>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, KeyContextDeleter>;

// Bytes of a Base64url member of the key, or nullopt when it is missing or not Base64url.
std::optional<std::string> bytes_member(const json& jwk, const char* name) {
  const auto it = jwk.find(name);
  if (it == jwk.end() || !it->is_string()) return std::nullopt;
  auto bytes = encoding::from_base64(it->get<std::string>(), encoding::Base64::url_unpadded);
  // An empty value counts as missing, so the builders below get at least one byte.
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

// Reads the bytes as an unsigned big-endian number, the order in which JWK members hold it; null
// if OpenSSL cannot allocate it.
Bn big_number(const std::string& bytes) {
  return Bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                      nullptr));
}

// A public key of the named type from its parameters; null when OpenSSL refuses them (an EC
// point off its curve, for one).
PublicKey from_params(const char* type, const ParamBuild& build) {
  const OsslParams params(OSSL_PARAM_BLD_to_param(build.get()));
  const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr));
  EVP_PKEY* key = nullptr;
  // key stays null until EVP_PKEY_fromdata fills it, so the early return has nothing to free;
  // afterwards PublicKey owns it.
  if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0 ||
      EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0) {
    return nullptr;
  }
  return PublicKey(key);
}

std::expected<PublicKey, std::string> rsa_key(const json& jwk) {
  const auto n = bytes_member(jwk, "n");
  const auto e = bytes_member(jwk, "e");
  if (!n || !e) return std::unexpected("has no valid modulus and exponent");
  // The parameter builder keeps references to these numbers, not copies, so they must live until
  // from_params has converted it.
  const Bn modulus = big_number(*n);
  const Bn exponent = big_number(*e);
  const ParamBuild build(OSSL_PARAM_BLD_new());
  if (!modulus || !exponent || !build ||
      OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) <= 0 ||
      OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) <= 0) {
    return std::unexpected("could not be read");
  }
  auto key = from_params("RSA", build);
  if (!key) return std::unexpected("is not a valid RSA public key");
  return key;
}

std::expected<PublicKey, std::string> p256_key(const json& jwk) {
  const auto x = bytes_member(jwk, "x");
  const auto y = bytes_member(jwk, "y");
  // Coordinates must have their full 32 bytes. One sent without its leading zeros is refused,
  // because the point below depends on fixed positions.
  if (!x || !y || x->size() != 32 || y->size() != 32) {
    return std::unexpected("has no valid P-256 coordinates");
  }
  // The uncompressed point: 0x04, then x and y.
  const std::string point = std::string(1, '\x04') + *x + *y;
  // As with the RSA numbers, the builder only refers to point, which therefore has to outlive the
  // from_params call. The point is 65 bytes long: 1 + 32 + 32.
  const ParamBuild build(OSSL_PARAM_BLD_new());
  if (!build ||
      OSSL_PARAM_BLD_push_utf8_string(build.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) <= 0 ||
      OSSL_PARAM_BLD_push_octet_string(build.get(), OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()) <=
          0) {
    return std::unexpected("could not be read");
  }
  auto key = from_params("EC", build);
  if (!key) return std::unexpected("is not a point on P-256");
  return key;
}

// The algorithm a key of this type may verify; nullopt for a key that is no signing key here.
std::optional<SignatureAlgorithm> usable_algorithm(const json& jwk) {
  // "use" is optional, but when present it must be the text "sig"; an encryption key is left out
  // here.
  if (jwk.contains("use") && text_member(jwk, "use") != "sig") return std::nullopt;
  const std::string kty = text_member(jwk, "kty");
  // Stays empty for other key types and curves. An RSA key marked "PS256" gets rs256 from its type
  // and is then dropped, because its own "alg" differs.
  std::optional<SignatureAlgorithm> algorithm;
  if (kty == "RSA") algorithm = SignatureAlgorithm::rs256;
  if (kty == "EC" && text_member(jwk, "crv") == "P-256") algorithm = SignatureAlgorithm::es256;
  // A key that names its algorithm verifies that one only.
  if (algorithm && jwk.contains("alg") && text_member(jwk, "alg") != to_string(*algorithm))
    return std::nullopt;
  return algorithm;
}

}  // namespace

std::string text_member(const json& object, const char* name) {
  const auto it = object.find(name);
  // Missing and non-text members both give an empty string, so a caller that must tell them apart
  // has to look itself.
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void PublicKeyDeleter::operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }

std::string_view to_string(SignatureAlgorithm algorithm) {
  switch (algorithm) {
    case SignatureAlgorithm::rs256:
      return "RS256";
    case SignatureAlgorithm::es256:
      return "ES256";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

std::optional<SignatureAlgorithm> signature_algorithm(std::string_view name) {
  // Compares with to_string's spelling, so both directions agree; the match is exact and "rs256"
  // in lower case is not found.
  for (const auto algorithm : {SignatureAlgorithm::rs256, SignatureAlgorithm::es256}) {
    if (to_string(algorithm) == name) return algorithm;
  }
  return std::nullopt;
}

std::expected<KeySet, std::string> parse_jwks(const json& document) {
  const auto keys = document.is_object() ? document.find("keys") : document.end();
  if (!document.is_object() || keys == document.end() || !keys->is_array()) {
    return std::unexpected("the provider's key set has no \"keys\" list");
  }
  KeySet set;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const json& jwk = (*keys)[i];
    if (!jwk.is_object())
      return std::unexpected("key " + std::to_string(i) + " of the provider's key set is not an object");
    const auto algorithm = usable_algorithm(jwk);
    // Skipping lets a provider publish keys of other kinds beside the ones used here.
    if (!algorithm) continue;
    // A key without an id is kept under an empty one; it can still serve tokens that name no key.
    const std::string kid = text_member(jwk, "kid");
    auto key = *algorithm == SignatureAlgorithm::rs256 ? rsa_key(jwk) : p256_key(jwk);
    if (!key) {
      return std::unexpected("key " + std::to_string(i) + (kid.empty() ? "" : " (\"" + kid + "\")") +
                             " of the provider's key set " + key.error());
    }
    // Size is tested after building, when OpenSSL knows the modulus length. A short RSA key is
    // skipped, not an error, so the other keys stay usable; P-256 has a fixed size and needs no
    // test.
    if (*algorithm == SignatureAlgorithm::rs256 && EVP_PKEY_get_bits(key->get()) < kMinRsaBits) continue;
    set.keys.push_back({kid, *algorithm, std::move(*key)});
  }
  return set;
}

}  // namespace reelmark::backend::auth
