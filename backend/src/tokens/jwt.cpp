/*
 * Builds and checks compact HS256 tokens: three unpadded Base64url parts joined by dots, holding
 * header, payload and MAC. Signing and verification share one HMAC helper and run it over the
 * encoded text before the second dot, not over re-serialised JSON, so the exact bytes sent are
 * what the signature covers. Verification hands refusals back as JwtError values and decodes the
 * payload only once the signature has matched. The key is passed in on each call; only the
 * constant header text is kept between calls.
 */
#include "tokens/jwt.hpp"

#include <array>
#include <chrono>
#include <optional>

#include <sodium.h>

#include "encoding/base64.hpp"
#include "tokens/secret.hpp"

namespace reelmark::backend::tokens {
namespace {

using encoding::Base64;

using Mac = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>;

// HMAC-SHA-256 with a key of any length (the multi-part form takes keys other than 32 bytes).
Mac hmac(std::string_view key, std::string_view message) {
  ensure_sodium();
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()),
                                message.size());
  Mac mac{};
  crypto_auth_hmacsha256_final(&state, mac.data());
  // The state holds material derived from the key. sodium_memzero is used because an ordinary
  // memset of a local about to go out of scope may be optimised away.
  sodium_memzero(&state, sizeof state);
  return mac;
}

std::string base64url(std::string_view bytes) { return encoding::to_base64(bytes, Base64::url_unpadded); }

std::unexpected<JwtError> refuse(JwtError::Kind kind, std::string message) {
  return std::unexpected(JwtError{kind, std::move(message)});
}

std::optional<nlohmann::json> json_object(std::string_view part) {
  const auto text = encoding::from_base64(part, Base64::url_unpadded);
  if (!text) return std::nullopt;
  // The false argument turns exceptions off: bad JSON gives a discarded value, which ends as
  // nullopt just like bad Base64 or a non-object such as [1].
  auto value = nlohmann::json::parse(*text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// A numeric time claim; nullopt when absent, error text when present but not a number. Kept as
// a double and compared as one: any number is a time, however far off, and converting one beyond
// the range of an integer would give an arbitrary result.
std::expected<std::optional<double>, std::string> time_claim(const nlohmann::json& claims, const char* name) {
  const auto it = claims.find(name);
  if (it == claims.end()) return std::nullopt;
  if (!it->is_number()) return std::unexpected(std::string("the \"") + name + "\" claim is not a number");
  return it->get<double>();
}

}  // namespace

std::int64_t unix_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string sign_jwt(const nlohmann::json& claims, std::string_view secret) {
  static const std::string header = base64url(R"({"alg":"HS256","typ":"JWT"})");
  std::string token = header + "." + base64url(claims.dump());
  const auto mac = hmac(secret, token);
  token += "." + base64url({reinterpret_cast<const char*>(mac.data()), mac.size()});
  return token;
}

std::expected<nlohmann::json, JwtError> verify_jwt(std::string_view token, std::string_view secret,
                                                   std::int64_t now) {
  using Kind = JwtError::Kind;
  const auto first = token.find('.');
  // Without a first dot npos is carried over, since npos + 1 would wrap to 0 and restart the
  // search. "a.b" then fails for want of a second dot, "a.b.c.d" for having a third.
  const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    return refuse(Kind::malformed, "the token does not have three parts");
  }
  const auto header = json_object(token.substr(0, first));
  if (!header) return refuse(Kind::malformed, "the token header is not a Base64url JSON object");
  const auto alg = header->find("alg");
  if (alg == header->end() || !alg->is_string() || *alg != "HS256") {
    return refuse(Kind::algorithm, "the token is not signed with HS256");
  }
  const auto signature = encoding::from_base64(token.substr(second + 1), Base64::url_unpadded);
  // The MAC covers the parts as received, dot included: for "aa.bb.cc", second is 5 and the
  // message is "aa.bb".
  const auto expected = hmac(secret, token.substr(0, second));
  // crypto_verify_32 reads 32 bytes from both sides, so the size has to be checked before it runs.
  if (!signature || signature->size() != expected.size() ||
      crypto_verify_32(reinterpret_cast<const unsigned char*>(signature->data()), expected.data()) != 0) {
    return refuse(Kind::signature, "the token signature does not match");
  }
  auto claims = json_object(token.substr(first + 1, second - first - 1));
  if (!claims) return refuse(Kind::malformed, "the token payload is not a Base64url JSON object");
  const auto exp = time_claim(*claims, "exp");
  if (!exp) return refuse(Kind::malformed, exp.error());
  // "exp" is exclusive and "nbf" inclusive: with now at 100, an exp of 100 has expired while an
  // nbf of 100 is already valid. An absent claim passes its check.
  if (*exp && **exp <= static_cast<double>(now)) return refuse(Kind::expired, "the token has expired");
  const auto nbf = time_claim(*claims, "nbf");
  if (!nbf) return refuse(Kind::malformed, nbf.error());
  if (*nbf && **nbf > static_cast<double>(now))
    return refuse(Kind::not_yet_valid, "the token is not valid yet");
  return std::move(*claims);
}

std::expected<nlohmann::json, JwtError> verify_jwt(std::string_view token, std::string_view secret) {
  return verify_jwt(token, secret, unix_now());
}

}  // namespace reelmark::backend::tokens
