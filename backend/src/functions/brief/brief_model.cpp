/*
 * Posts one JSON request to the configured model endpoint and returns either the JSON object it
 * answered or a message saying what went wrong. ask_model uses a new curl handle for each call and
 * has collect gather the response in a local string. It then checks transport, HTTP status and
 * JSON shape in that order, so an error page is reported by its status and not as bad JSON.
 */
#include "functions/brief/brief_model.hpp"

#include "auth/curl_handle.hpp"

namespace reelmark::backend::functions::brief {
namespace {

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
  // libcurl may deliver the body in several pieces, and takes a returned count other than the one
  // offered as a write error.
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

}  // namespace

std::expected<nlohmann::json, std::string> ask_model(const ModelSettings& model,
                                                     const nlohmann::json& request) {
  const auto curl = auth::new_curl();
  if (!curl) return std::unexpected("the HTTP client could not start");
  auth::CurlList headers(curl_slist_append(nullptr, "Content-Type: application/json"));
  // release gives up the list first, so reset does not free the very list it is about to hold.
  headers.reset(curl_slist_append(headers.release(), "Accept: application/json"));
  if (!model.api_key.empty()) {
    headers.reset(curl_slist_append(headers.release(), ("Authorization: Bearer " + model.api_key).c_str()));
  }
  const std::string body = request.dump();
  std::string answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, model.url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  // libcurl keeps the pointer without copying, so body must outlive curl_easy_perform.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  if (const CURLcode rc = curl_easy_perform(curl.get()); rc != CURLE_OK) {
    return std::unexpected(std::string("the brief model could not be reached: ") + curl_easy_strerror(rc));
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status >= 300)
    return std::unexpected("the brief model answered HTTP " + std::to_string(status));
  auto parsed = nlohmann::json::parse(answer, nullptr, false);
  // With exceptions off, malformed JSON becomes a discarded value, which fails this test too.
  if (!parsed.is_object()) return std::unexpected("the brief model's answer is not a JSON object");
  return parsed;
}

}  // namespace reelmark::backend::functions::brief
