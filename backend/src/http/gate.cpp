/*
 * Turns a request's API key and bearer token into the role and claims it acts under, or into a
 * refusal. The key is verified first even when a bearer token follows, and the token's claims then
 * replace the key's entirely. Both go through the same verification, differing only in the refusal
 * an invalid one gets.
 */
#include "http/gate.hpp"

#include "http/url.hpp"

namespace reelmark::backend::http {
namespace {

// An empty header counts as absent and falls through to the query; a query that does not parse
// gives no key rather than an error of its own.
std::string api_key_of(const Request& request) {
  if (const auto header = request.header("apikey"); !header.empty()) return std::string(header);
  // The realtime socket cannot send headers from a browser, so it passes the key in the query.
  if (const auto params = parse_query(request.query)) {
    if (auto value = query_value(*params, "apikey")) return *value;
  }
  return {};
}

std::unexpected<GateRefusal> refuse(Refusal kind, std::string message) {
  return std::unexpected(GateRefusal{kind, std::move(message)});
}

// The claims of a verified token whose role may make requests.
std::expected<nlohmann::json, GateRefusal> verified(std::string_view token, const tokens::Signer& signer,
                                                    Refusal when_invalid) {
  auto claims = signer.verify(token);
  if (!claims) {
    // Expiry keeps its own kind for keys and bearer tokens alike; other failures take the kind the
    // caller passed in.
    const auto kind =
        claims.error().kind == tokens::JwtError::Kind::expired ? Refusal::expired_token : when_invalid;
    return refuse(kind, claims.error().message);
  }
  // Past this check the role is present and a string, which caller_of relies on when it reads
  // claims["role"] directly.
  const auto role = claims->find("role");
  if (role == claims->end() || !role->is_string() || !db::is_request_role(role->get<std::string>())) {
    return refuse(when_invalid, "the token's role may not make requests");
  }
  return std::move(*claims);
}

// Tokens without a session (API keys, tokens the service role makes) never end this way.
bool has_ended(const nlohmann::json& claims, const tokens::EndedSessions& ended) {
  const auto session = claims.find("session_id");
  return session != claims.end() && session->is_string() &&
         ended.contains(session->get_ref<const std::string&>());
}

}  // namespace

std::string without_api_key(std::string_view query) {
  std::string kept;
  // Works on the raw text, so the other parts keep their order and encoding: "a=1&apikey=k&b=2"
  // becomes "a=1&b=2", while "apikeys=1" stays.
  while (!query.empty()) {
    const auto amp = query.find('&');
    const auto part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (part == "apikey" || part.starts_with("apikey=")) continue;
    if (!kept.empty()) kept += '&';
    kept += part;
  }
  return kept;
}

std::expected<db::Caller, GateRefusal> caller_of(const Request& request, const tokens::Signer& signer,
                                                 const tokens::EndedSessions* ended, bool open_path) {
  const auto key = api_key_of(request);
  // Both credentials must be absent: an open path with an Authorization header but no key is still
  // refused with no_api_key.
  if (key.empty() && open_path && request.header("authorization").empty()) {
    return db::Caller{"anon", {{"role", "anon"}}};
  }
  if (key.empty()) return refuse(Refusal::no_api_key, "No API key found in request");
  auto key_claims = verified(key, signer, Refusal::bad_api_key);
  if (!key_claims) return refuse(key_claims.error().kind, "Invalid API key: " + key_claims.error().message);
  // A user's token can pass the same verification as a key, so its role has to be ruled out here.
  if ((*key_claims)["role"] == "authenticated") {
    return refuse(Refusal::bad_api_key, "Invalid API key: a user token is not an API key");
  }

  const auto authorization = request.header("authorization");
  if (authorization.empty()) {
    // Braces evaluate left to right, so the role is copied out before the claims are moved; the
    // order must stay.
    return db::Caller{(*key_claims)["role"].get<std::string>(), std::move(*key_claims)};
  }
  constexpr std::string_view scheme = "bearer ";
  // The scheme with its blank is 7 bytes, so at least 8 are needed: "Bearer " alone is refused,
  // and "BEARER x" goes on to verification.
  if (authorization.size() <= scheme.size() || !iequals(authorization.substr(0, scheme.size()), scheme)) {
    return refuse(Refusal::bad_token, "the Authorization header is not a Bearer token");
  }
  auto claims = verified(authorization.substr(scheme.size()), signer, Refusal::bad_token);
  if (!claims) return std::unexpected(claims.error());
  // Runs after verification, so an expired token of an ended session is reported as expired.
  if (ended != nullptr && has_ended(*claims, *ended)) {
    return refuse(Refusal::ended_session, "the token's session has ended");
  }
  return db::Caller{(*claims)["role"].get<std::string>(), std::move(*claims)};
}

}  // namespace reelmark::backend::http
