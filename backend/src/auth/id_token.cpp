/*
 * Verifies a provider's ID token and hands back its claims, or the first reason to refuse it. The
 * token is split at its dots, header and claims are decoded, and the signature is checked over the
 * text as received. Only then are issuer, audience, times, nonce and subject compared with what
 * the caller expects. Each helper returns an error with a kind, so callers can tell an unknown key
 * from a bad signature.
 */
#include "auth/id_token.hpp"

#include <vector>

#include <openssl/bn.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>

#include "auth/secrets.hpp"
#include "encoding/base64.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;
using Kind = IdTokenError::Kind;

std::unexpected<IdTokenError> refuse(Kind kind, std::string message) {
  return std::unexpected(IdTokenError{kind, std::move(message)});
}

std::optional<json> json_part(std::string_view part) {
  const auto text = encoding::from_base64(part, encoding::Base64::url_unpadded);
  if (!text) return std::nullopt;
  // With exceptions turned off, bad JSON comes back as a discarded value. Arrays and plain values
  // are refused too, because the callers look up members by name.
  auto value = json::parse(*text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

struct MdContextDeleter {
  void operator()(EVP_MD_CTX* c) const noexcept { EVP_MD_CTX_free(c); }
};
struct EcdsaSigDeleter {
  void operator()(ECDSA_SIG* s) const noexcept { ECDSA_SIG_free(s); }
};

// A JWS ES256 signature is r and s, 32 bytes each; OpenSSL verifies their DER form.
std::optional<std::string> der_from_jws(std::string_view raw) {
  // The two halves have fixed width, so another length cannot be split into r and s.
  if (raw.size() != 64) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data());
  std::unique_ptr<ECDSA_SIG, EcdsaSigDeleter> sig(ECDSA_SIG_new());
  BIGNUM* r = BN_bin2bn(bytes, 32, nullptr);
  BIGNUM* s = BN_bin2bn(bytes + 32, 32, nullptr);
  // On success ECDSA_SIG_set0 takes ownership of r and s, and sig frees them. On this path they
  // still belong to this function, and BN_free accepts null.
  if (!sig || !r || !s || ECDSA_SIG_set0(sig.get(), r, s) != 1) {
    BN_free(r);
    BN_free(s);
    return std::nullopt;
  }
  // A null pointer makes OpenSSL allocate the buffer, which is why it is released with
  // OPENSSL_free after the copy. The length varies: a number with its top bit set gains a zero
  // byte, so the form can reach 72 bytes.
  unsigned char* der = nullptr;
  const int length = i2d_ECDSA_SIG(sig.get(), &der);
  if (length <= 0) return std::nullopt;
  std::string out(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
  OPENSSL_free(der);
  return out;
}

bool signature_holds(const VerificationKey& key, std::string_view signed_part, std::string_view signature) {
  // Declared outside the branch because signature, a view, points into it until the verification
  // below.
  std::string der;
  if (key.algorithm == SignatureAlgorithm::es256) {
    auto converted = der_from_jws(signature);
    if (!converted) return false;
    der = std::move(*converted);
    signature = der;
  }
  const std::unique_ptr<EVP_MD_CTX, MdContextDeleter> context(EVP_MD_CTX_new());
  // OpenSSL returns 1 only for a match; 0 and negative values are failures, so a plain truth test
  // would accept errors.
  return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.key.get()) == 1 &&
         EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                          signature.size(), reinterpret_cast<const unsigned char*>(signed_part.data()),
                          signed_part.size()) == 1;
}

std::expected<void, IdTokenError> check_signature(const json& header, std::string_view signed_part,
                                                  std::string_view signature_part, const KeySet& keys) {
  const auto alg = header.find("alg");
  if (alg == header.end() || !alg->is_string())
    return refuse(Kind::malformed, "the ID token names no algorithm");
  const std::string name = alg->get<std::string>();
  // signature_algorithm would refuse "none" as well; the separate test gives it a clearer message.
  if (name == "none") return refuse(Kind::algorithm, "an unsigned ID token (alg none) is not accepted");
  const auto algorithm = signature_algorithm(name);
  if (!algorithm) return refuse(Kind::algorithm, "the ID token's algorithm " + name + " is not accepted");
  // Extensions the token says must be understood are not understood here.
  if (header.contains("crit")) return refuse(Kind::malformed, "the ID token asks for header extensions");
  const auto kid = header.find("kid");
  if (kid != header.end() && !kid->is_string())
    return refuse(Kind::malformed, "the ID token's key id is not text");

  // Keys are narrowed by id first and by algorithm second, and kid_known keeps the two failures
  // apart. With one published RS256 key "a", a token naming "b" ends as unknown_key, while a token
  // naming "a" with ES256 ends as algorithm. A token without an id passes the first filter for
  // each key, so unknown_key then means an empty set.
  std::vector<const VerificationKey*> candidates;
  bool kid_known = false;
  for (const auto& key : keys.keys) {
    if (kid != header.end() && key.kid != kid->get<std::string>()) continue;
    kid_known = true;
    if (key.algorithm == *algorithm) candidates.push_back(&key);
  }
  if (!kid_known) {
    return refuse(Kind::unknown_key, "the ID token is signed with a key the provider does not publish");
  }
  if (candidates.empty()) {
    return refuse(Kind::algorithm, "the ID token's algorithm " + name + " is not the one its key allows");
  }
  const auto signature = encoding::from_base64(signature_part, encoding::Base64::url_unpadded);
  if (!signature) return refuse(Kind::malformed, "the ID token's signature is not Base64url");
  // Several keys can remain when the token has no id or the set repeats one; a single match is
  // enough.
  for (const auto* key : candidates) {
    if (signature_holds(*key, signed_part, *signature)) return {};
  }
  return refuse(Kind::signature, "the ID token's signature does not match the provider's key");
}

bool names_client(const json& audience, std::string_view client_id) {
  // "aud" may be a single string or a list. Entries that are not strings are passed over, not
  // treated as errors.
  if (audience.is_string()) return audience.get<std::string>() == client_id;
  if (!audience.is_array()) return false;
  for (const auto& entry : audience) {
    if (entry.is_string() && entry.get<std::string>() == client_id) return true;
  }
  return false;
}

std::expected<void, IdTokenError> check_audience(const json& claims, std::string_view client_id) {
  const auto aud = claims.find("aud");
  if (aud == claims.end() || !names_client(*aud, client_id)) {
    return refuse(Kind::audience, "the ID token is not meant for this application");
  }
  const auto azp = claims.find("azp");
  const bool several = aud->is_array() && aud->size() > 1;
  // text_member gives an empty string for a missing or non-text "azp", which then fails the
  // comparison. For client "app", an audience of ["app", "other"] without "azp" is refused, while
  // plain "app" without it passes.
  if ((several || azp != claims.end()) && text_member(claims, "azp") != client_id) {
    return refuse(Kind::audience, "the ID token was issued to another application");
  }
  return {};
}

// A time claim as seconds; nullopt when absent, an error when not a number. Kept as a double: any
// number is a time, and one beyond an integer's range must still compare rightly.
std::expected<std::optional<double>, IdTokenError> time_claim(const json& claims, const char* name) {
  const auto it = claims.find(name);
  if (it == claims.end()) return std::nullopt;
  if (!it->is_number())
    return refuse(Kind::malformed, std::string("the ID token's \"") + name + "\" is not a number");
  return it->get<double>();
}

std::expected<void, IdTokenError> check_times(const json& claims, std::int64_t now) {
  const auto exp = time_claim(claims, "exp");
  const auto nbf = time_claim(claims, "nbf");
  const auto iat = time_claim(claims, "iat");
  // Wrong types are reported before missing claims, and the dereferences below rely on all three
  // reads having succeeded.
  for (const auto* read : {&exp, &nbf, &iat}) {
    if (!*read) return std::unexpected(read->error());
  }
  // Two layers are unwrapped here: *exp is the optional claim and **exp its number. Only "nbf" may
  // be absent.
  if (!*exp) return refuse(Kind::malformed, "the ID token has no expiry time");
  if (!*iat) return refuse(Kind::malformed, "the ID token has no issue time");
  // With now at 1000 and a skew of 60, late is 940 and early is 1060. An "exp" of 940 is refused
  // and 941 passes; an "nbf" or "iat" of 1060 passes and 1061 is refused.
  const double late = static_cast<double>(now - kIdTokenClockSkew);
  const double early = static_cast<double>(now + kIdTokenClockSkew);
  if (**exp <= late) return refuse(Kind::expired, "the ID token has expired");
  if ((*nbf && **nbf > early) || **iat > early)
    return refuse(Kind::not_yet_valid, "the ID token is not valid yet");
  return {};
}

}  // namespace

std::expected<json, IdTokenError> verify_id_token(std::string_view token, const KeySet& keys,
                                                  const IdTokenCheck& check) {
  // There must be exactly two dots. In "aa.bbb.cc" they stand at 2 and 6: the claims are the 3
  // characters from 3, the signed text is "aa.bbb", and the signature starts at 7.
  const auto first = token.find('.');
  const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    return refuse(Kind::malformed, "the ID token is not a signed JWT");
  }
  const auto header = json_part(token.substr(0, first));
  const auto claims = json_part(token.substr(first + 1, second - first - 1));
  if (!header || !claims) return refuse(Kind::malformed, "the ID token is not a signed JWT");
  // This must come before the claim checks, since until it succeeds the claims could have been
  // written by anyone.
  if (auto signed_ok = check_signature(*header, token.substr(0, second), token.substr(second + 1), keys);
      !signed_ok) {
    return std::unexpected(signed_ok.error());
  }

  if (text_member(*claims, "iss") != check.issuer) {
    return refuse(Kind::issuer, "the ID token was not issued by the provider");
  }
  if (auto audience = check_audience(*claims, check.client_id); !audience) {
    return std::unexpected(audience.error());
  }
  if (auto times = check_times(*claims, check.now); !times) return std::unexpected(times.error());
  const auto nonce = claims->find("nonce");
  if (nonce == claims->end()) return refuse(Kind::nonce, "the ID token has no nonce");
  // An empty expected nonce is refused outright, so a token with an empty nonce cannot match a
  // sign-in that has none.
  if (check.nonce.empty() || !nonce->is_string() ||
      !equal_in_constant_time(nonce->get<std::string>(), check.nonce)) {
    return refuse(Kind::nonce, "the ID token's nonce is not the one of this sign-in");
  }
  const auto sub = claims->find("sub");
  if (sub == claims->end() || !sub->is_string() || sub->get<std::string>().empty()) {
    return refuse(Kind::subject, "the ID token names no subject");
  }
  return *claims;
}

}  // namespace reelmark::backend::auth
