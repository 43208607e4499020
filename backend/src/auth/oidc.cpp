#include "auth/oidc.hpp"

#include <memory>

#include "auth/curl_handle.hpp"

#include "auth/url.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// Provider answers are small; anything larger is refused rather than buffered.
constexpr std::size_t max_answer = 1 << 20;

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* out = static_cast<std::string*>(user);
  if (out->size() + size * count > max_answer) return 0;
  out->append(data, size * count);
  return size * count;
}

struct Answer {
  long status = 0;
  std::string body;
};

// One request to the provider; a POST sends form as application/x-www-form-urlencoded.
std::expected<Answer, std::string> call(const std::string& url, const std::string* form,
                                        const std::string& bearer) {
  const CurlHandle curl = new_curl();
  if (!curl) return std::unexpected("the HTTP client could not start");
  CurlList headers(curl_slist_append(nullptr, "Accept: application/json"));
  if (!bearer.empty()) {
    headers.reset(curl_slist_append(headers.release(), ("Authorization: Bearer " + bearer).c_str()));
  }
  Answer answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 15L);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  if (form != nullptr) {
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form->c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
  }
  if (const CURLcode rc = curl_easy_perform(curl.get()); rc != CURLE_OK) {
    return std::unexpected(std::string("the provider could not be reached: ") + curl_easy_strerror(rc));
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

std::expected<json, std::string> json_answer(const Answer& answer, std::string_view what) {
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

}  // namespace

std::expected<std::string, std::string> exchange_code(const OidcProvider& provider, std::string_view code,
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
  const auto token = body->find("access_token");
  if (token == body->end() || !token->is_string() || token->get<std::string>().empty()) {
    return std::unexpected("the provider's token endpoint gave no access token");
  }
  return token->get<std::string>();
}

std::expected<ProviderUser, std::string> fetch_userinfo(const OidcProvider& provider,
                                                        std::string_view access_token) {
  auto answer = call(provider.userinfo_endpoint, nullptr, std::string(access_token));
  if (!answer) return std::unexpected(answer.error());
  auto body = json_answer(*answer, "the provider's userinfo endpoint");
  if (!body) return std::unexpected(body.error());
  return parse_userinfo(*body);
}

std::expected<ProviderUser, std::string> parse_userinfo(const json& claims) {
  ProviderUser user;
  user.claims = claims;
  const auto sub = claims.find("sub");
  if (sub == claims.end() || !(sub->is_string() || sub->is_number()) ||
      (sub->is_string() && sub->get<std::string>().empty())) {
    return std::unexpected("the provider's userinfo has no subject");
  }
  user.subject = sub->is_string() ? sub->get<std::string>() : sub->dump();
  if (const auto email = claims.find("email"); email != claims.end() && email->is_string()) {
    user.email = email->get<std::string>();
  }
  // Some providers send the flag as the text "true".
  if (const auto verified = claims.find("email_verified"); verified != claims.end()) {
    user.email_verified = (verified->is_boolean() && verified->get<bool>()) ||
                          (verified->is_string() && verified->get<std::string>() == "true");
  }
  return user;
}

}  // namespace reelmark::backend::auth
