// The token verifier and the request gate that reads tokens. Input, one of:
//   a token as a client sends it;
//   a header and a payload, one JSON text per line (the input starts with '{'), which the target
//   signs with the key first so the checks after the signature are reached too;
//   "gate", then the API key's claims, the Authorization header's scheme and the bearer token's
//   claims, one per line: both tokens are signed with the key and the request goes through the
//   gate (an "open" first line makes it an open path).
//
// A token that verifies has three parts, a header naming HS256 and the key's own signature over
// the first two (checked here independently); its time claims hold at the moment of checking;
// changing its signature or the key refuses it. The gate lets a request speak only for a request
// role, as the token (or else the API key) says, never with a user's token as its API key and
// never for a session that has ended.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "db/database.hpp"
#include "encoding/base64.hpp"
#include "http/gate.hpp"
#include "support/check.hpp"
#include "support/input.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/jwt.hpp"
#include "tokens/signer.hpp"

namespace encoding = reelmark::backend::encoding;
namespace tokens = reelmark::backend::tokens;
using namespace reelmark::fuzz;

namespace {

constexpr std::string_view key = "super-secret-jwt-token-with-at-least-32-characters";
constexpr std::int64_t now = 1'700'000'000;

std::string to_base64url(std::string_view bytes) {
  return encoding::to_base64(bytes, encoding::Base64::url_unpadded);
}

std::optional<std::string> from_base64url(std::string_view text) {
  return encoding::from_base64(text, encoding::Base64::url_unpadded);
}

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
  const auto header = nlohmann::json::parse(from_base64url(token.substr(0, first)).value());
  require(header.value("alg", "") == "HS256", "an accepted token names HS256", token);
  require(from_base64url(token.substr(second + 1)) == mac_of(token.substr(0, second)),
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

std::string signed_token(std::string_view header, std::string_view payload) {
  const auto signed_part = to_base64url(header) + "." + to_base64url(payload);
  return signed_part + "." + to_base64url(mac_of(signed_part));
}

void through_gate(std::string_view lines, bool open_path) {
  namespace http = reelmark::backend::http;
  const auto [key_claims, rest] = split_once(lines, "\n");
  const auto [scheme, bearer_claims] = split_once(rest, "\n");
  constexpr std::string_view header = R"({"alg":"HS256","typ":"JWT"})";
  http::Request request;
  request.method = "GET";
  request.path = "/rest/v1/projects";
  if (!key_claims.empty()) request.headers.emplace_back("apikey", signed_token(header, key_claims));
  if (!scheme.empty() || !bearer_claims.empty()) {
    request.headers.emplace_back("Authorization", std::string(scheme) + signed_token(header, bearer_claims));
  }
  static const tokens::Signer signer{std::string(key)};
  static const auto ended = [] {
    auto sessions = std::make_unique<tokens::EndedSessions>();
    sessions->add("ended-session", tokens::EndedSessions::Clock::now());
    return sessions;
  }();
  const auto caller = http::caller_of(request, signer, ended.get(), open_path);
  if (!caller) return;
  const auto what = std::string(lines);
  require(reelmark::backend::db::is_request_role(caller->role), "a caller has a request role", what);
  if (key_claims.empty()) {
    require(open_path && caller->role == "anon", "only an open path takes a request without a key", what);
    return;
  }
  const auto key_role = nlohmann::json::parse(key_claims, nullptr, false).value("role", "");
  require(key_role != "authenticated", "a user's token is no API key", what);
  const bool bearer = request.header("authorization").size() > 0;
  const auto speaking = nlohmann::json::parse(bearer ? bearer_claims : key_claims, nullptr, false);
  require(speaking.value("role", "") == caller->role, "the caller's role is the token's", what);
  require(caller->claims == speaking, "the caller's claims are the token's", what);
  if (bearer && speaking.contains("session_id")) {
    require(speaking["session_id"] != "ended-session", "an ended session's token is refused", what);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = as_text(data, size);
  const auto [first_line, lines] = split_once(input, "\n");
  if (first_line == "gate" || first_line == "gate open") {
    through_gate(lines, first_line == "gate open");
    return 0;
  }
  if (input.starts_with('{')) {
    const auto [header, payload] = split_once(input, "\n");
    const auto signed_part = to_base64url(header) + "." + to_base64url(payload);
    check(signed_part + "." + to_base64url(mac_of(signed_part)));
    return 0;
  }
  check(input);
  if (const auto decoded = from_base64url(input)) {
    require(from_base64url(to_base64url(*decoded)) == decoded, "Base64url text decodes to what it encodes");
  }
  return 0;
}
