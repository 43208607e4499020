// The token verifier. Input: a token as a client sends it, or (when the input starts with '{')
// a header and a payload, one JSON text per line, which the target signs with the key first so
// the checks after the signature are reached too.
//
// A token that verifies has three parts, a header naming HS256 and the key's own signature over
// the first two (checked here independently); its time claims hold at the moment of checking;
// changing its signature or the key refuses it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "support/check.hpp"
#include "support/input.hpp"
#include "tokens/jwt.hpp"

namespace tokens = reelmark::backend::tokens;
using namespace reelmark::fuzz;

namespace {

constexpr std::string_view key = "super-secret-jwt-token-with-at-least-32-characters";
constexpr std::int64_t now = 1'700'000'000;

std::string mac_of(std::string_view signed_part) {
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(signed_part.data()),
                                signed_part.size());
  crypto_auth_hmacsha256_final(&state, mac);
  return {reinterpret_cast<const char*>(mac), sizeof mac};
}

// The time claim holds: absent, or a number on the right side of now.
void time_holds(const nlohmann::json& claims, const char* name, bool in_future, std::string_view token) {
  const auto it = claims.find(name);
  if (it == claims.end()) return;
  require(it->is_number(), "a time claim of an accepted token is a number", token);
  const double value = it->get<double>();
  const bool holds = in_future ? value > static_cast<double>(now) : value < static_cast<double>(now + 1);
  require(holds, in_future ? "an accepted token has not expired" : "an accepted token is valid already",
          token);
}

void check(std::string_view token) {
  const auto claims = tokens::verify_jwt(token, key, now);
  if (!claims) return;
  const auto first = token.find('.');
  const auto second = token.rfind('.');
  require(first != second && token.find('.', first + 1) == second, "an accepted token has three parts",
          token);
  const auto header = nlohmann::json::parse(tokens::base64url_decode(token.substr(0, first)).value());
  require(header.value("alg", "") == "HS256", "an accepted token names HS256", token);
  require(tokens::base64url_decode(token.substr(second + 1)) == mac_of(token.substr(0, second)),
          "an accepted token carries the key's signature", token);
  require(claims->is_object(), "an accepted token's claims are an object", token);
  time_holds(*claims, "exp", true, token);
  time_holds(*claims, "nbf", false, token);

  std::string tampered(token);
  char& signature_start = tampered[second + 1];
  signature_start = signature_start == 'A' ? 'B' : 'A';
  require(!tokens::verify_jwt(tampered, key, now), "a changed signature is refused", token);
  require(!tokens::verify_jwt(token, "another-secret-of-at-least-thirty-two-chars", now),
          "another key refuses the token", token);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = as_text(data, size);
  if (input.starts_with('{')) {
    const auto [header, payload] = split_once(input, "\n");
    const auto signed_part = tokens::base64url_encode(header) + "." + tokens::base64url_encode(payload);
    check(signed_part + "." + tokens::base64url_encode(mac_of(signed_part)));
    return 0;
  }
  check(input);
  if (const auto decoded = tokens::base64url_decode(input)) {
    require(tokens::base64url_decode(tokens::base64url_encode(*decoded)) == decoded,
            "Base64url text decodes to what it encodes");
  }
  return 0;
}
