/*
 * Talks to an OpenID Connect provider over libcurl and turns its answers into tokens, keys and a
 * signed-in user. Every request goes through call, which reports only transport failures;
 * json_answer then judges the HTTP status and insists on a JSON object. Failures come back as text
 * in std::expected. Checking the ID token's signature is left to the caller, who must do it
 * between fetch_jwks and read_provider_user.
 */
#include "auth/oidc.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "auth/curl_handle.hpp"
#include "auth/jwks.hpp"
#include "auth/url.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// Provider answers are small; anything larger is refused rather than buffered.
constexpr std::size_t max_answer = 1 << 20;

// libcurl treats a return value other than the size it offered as a write error and ends the
// transfer, so returning 0 stops an oversized answer. With 1,048,000 bytes held, a chunk of 1,000
// would pass the limit of 1,048,576 and is refused.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* out = static_cast<std::string*>(user);
  if (out->size() + size * count > max_answer) return 0;
  out->append(data, size * count);
  return size * count;
}

struct ProviderAnswer {
  long status = 0;
  std::string body;
};

// One request to the provider; a POST sends form as application/x-www-form-urlencoded.
std::expected<ProviderAnswer, std::string> call(const std::string& url, const std::string* form,
                                                const std::string& bearer) {
  const CurlHandle curl = new_curl();
  if (!curl) return std::unexpected("the HTTP client could not start");
  CurlList headers(curl_slist_append(nullptr, "Accept: application/json"));
  if (!bearer.empty()) {
    // The append returns the head of the list, so ownership is released to it and taken back from
    // its result. libcurl copies the string, so the temporary may go.
    headers.reset(curl_slist_append(headers.release(), ("Authorization: Bearer " + bearer).c_str()));
  }
  ProviderAnswer answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // Keeps a configured or discovered address from using libcurl's other schemes, such as file.
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // libcurl keeps only the pointer to the list, and likewise to the form below, so both must live
  // until the transfer is over.
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 15L);
  // Keeps libcurl from using signals for timeouts, which do not go well with threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  if (form != nullptr) {
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form->c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
  }
  // Success here means only that an answer arrived. A 404 or 500 passes too and is left to
  // json_answer.
  if (const CURLcode rc = curl_easy_perform(curl.get()); rc != CURLE_OK) {
    return std::unexpected(std::string("the provider could not be reached: ") + curl_easy_strerror(rc));
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

std::expected<json, std::string> json_answer(const ProviderAnswer& answer, std::string_view what) {
  // Parsing without exceptions gives a discarded value for bad JSON, which is not an object and is
  // refused below. The status is judged first, so an HTML error page is still reported by its
  // status. A 400 with the error "invalid_grant" reads "the provider's token endpoint answered
  // 400: invalid_grant".
  const json body = json::parse(answer.body, nullptr, false);
  if (answer.status < 200 || answer.status >= 300) {
    std::string detail = std::string(what) + " answered " + std::to_string(answer.status);
    if (body.is_object() && body.contains("error") && body["error"].is_string()) {
      detail += ": " + body["error"].get<std::string>();
    }
    return std::unexpected(detail);
  }
  if (!body.is_object()) return std::unexpected(std::string(what) + " did not answer with a JSON object");
  return body;
}

// The subject as text: providers send a string, a few a number.
std::optional<std::string> subject_of(const json& claims) {
  // A number becomes its JSON text, so 42 in one answer and "42" in the other name the same
  // subject. An empty string counts as no subject.
  const auto sub = claims.find("sub");
  if (sub == claims.end()) return std::nullopt;
  if (sub->is_number()) return sub->dump();
  if (!sub->is_string() || sub->get<std::string>().empty()) return std::nullopt;
  return sub->get<std::string>();
}

std::expected<json, std::string> fetch_json(const std::string& url, std::string_view what) {
  auto answer = call(url, nullptr, "");
  if (!answer) return std::unexpected(answer.error());
  return json_answer(*answer, what);
}

}  // namespace

std::expected<ProviderTokens, std::string> exchange_code(const OidcProvider& provider, std::string_view code,
                                                         std::string_view redirect_uri,
                                                         std::string_view code_verifier) {
  const std::string form = encode_params({{"grant_type", "authorization_code"},
                                          {"code", std::string(code)},
                                          {"redirect_uri", std::string(redirect_uri)},
                                          {"client_id", provider.client_id},
                                          {"client_secret", provider.client_secret},
                                          {"code_verifier", std::string(code_verifier)}});
  auto answer = call(provider.token_endpoint, &form, "");
  if (!answer) return std::unexpected(answer.error());
  auto body = json_answer(*answer, "the provider's token endpoint");
  if (!body) return std::unexpected(body.error());
  ProviderTokens tokens{text_member(*body, "access_token"), text_member(*body, "id_token")};
  if (tokens.access_token.empty())
    return std::unexpected("the provider's token endpoint gave no access token");
  if (tokens.id_token.empty()) return std::unexpected("the provider's token endpoint gave no ID token");
  return tokens;
}

std::expected<json, std::string> fetch_jwks(const OidcProvider& provider) {
  std::string jwks_uri = provider.jwks_uri;
  // A configured address skips discovery. Otherwise each call makes two requests in turn, as
  // nothing is kept between calls.
  if (jwks_uri.empty()) {
    std::string base = provider.issuer;
    while (base.ends_with('/')) base.pop_back();
    auto discovery =
        fetch_json(base + "/.well-known/openid-configuration", "the provider's discovery document");
    if (!discovery) return std::unexpected(discovery.error());
    // Compared with the issuer as configured, not with the trimmed base, so a trailing slash on
    // one side alone is a mismatch.
    if (text_member(*discovery, "issuer") != provider.issuer) {
      return std::unexpected("the provider's discovery document is for another issuer");
    }
    jwks_uri = text_member(*discovery, "jwks_uri");
    if (jwks_uri.empty()) return std::unexpected("the provider's discovery document names no jwks_uri");
  }
  return fetch_json(jwks_uri, "the provider's jwks_uri");
}

std::expected<json, std::string> fetch_userinfo(const OidcProvider& provider, std::string_view access_token) {
  // The access token goes in the Authorization header, and a null form makes this a GET.
  auto answer = call(provider.userinfo_endpoint, nullptr, std::string(access_token));
  if (!answer) return std::unexpected(answer.error());
  return json_answer(*answer, "the provider's userinfo endpoint");
}

std::expected<ProviderUser, std::string> read_provider_user(const json& id_claims, const json& userinfo) {
  const auto subject = subject_of(id_claims);
  if (!subject) return std::unexpected("the provider's ID token names no subject");
  // Both sides are optional, so userinfo without a subject differs from the token's and is refused
  // as well.
  if (subject_of(userinfo) != subject) {
    return std::unexpected("the provider's userinfo is about another subject than its ID token");
  }
  ProviderUser user;
  user.subject = *subject;
  // Userinfo goes in first and the ID token's claims are written over it: if both carry an email,
  // the token's stays. Userinfo claims missing from the token are kept.
  user.claims = userinfo;
  // The claims about the token itself are no part of who signed in.
  static constexpr std::string_view token_claims[] = {"aud",   "azp", "exp",     "iat",   "nbf",
                                                      "nonce", "jti", "at_hash", "c_hash"};
  for (const auto& [name, value] : id_claims.items()) {
    if (std::ranges::find(token_claims, name) == std::end(token_claims)) user.claims[name] = value;
  }
  // The email and its flag are read after the merge, so they follow the same precedence as the
  // stored claims.
  const json& claims = user.claims;
  if (const auto email = claims.find("email"); email != claims.end() && email->is_string()) {
    user.email = email->get<std::string>();
  }
  // Some providers send the flag as the text "true".
  if (const auto verified = claims.find("email_verified"); verified != claims.end()) {
    // Any other value, such as the number 1 or the text "TRUE", leaves the address unverified.
    user.email_verified = (verified->is_boolean() && verified->get<bool>()) ||
                          (verified->is_string() && verified->get<std::string>() == "true");
  }
  return user;
}

}  // namespace reelmark::backend::auth
