/*
 * Recognises and answers preflights, and adds the origin headers that other answers share. The
 * preflight answer already includes those headers. They are appended without looking for earlier
 * ones, so each answer should go through allow_origin once.
 */
#include "http/cors.hpp"

#include <algorithm>
#include <cctype>

namespace reelmark::backend::http {
namespace {

// The headers the backend client sends (tables, auth, storage, functions).
constexpr std::string_view client_headers =
    "authorization, apikey, content-type, x-client-info, prefer, range, accept-profile, "
    "content-profile, x-supabase-api-version, x-upsert, cache-control, x-retry-count";

// A list of header names as Access-Control-Request-Headers carries it: tokens, commas, spaces.
bool is_header_list(std::string_view text) {
  // An accepted list is echoed into a response header, so other characters, line breaks included,
  // reject the whole list: "x-a, x-b" passes, "x-a: 1" does not. Taking unsigned char matters
  // because isalnum is undefined for negative values.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == ',' || c == ' ';
  });
}

}  // namespace

bool is_preflight(const Request& request) {
  return request.method == "OPTIONS" && !request.header("access-control-request-method").empty();
}

Response preflight(const Request& request) {
  Response response;
  response.status = 204;
  const auto asked = request.header("access-control-request-headers");
  // This assignment replaces the whole header list, so allow_origin has to come after it. Browsers
  // may reuse the answer for up to 86400 seconds, one day.
  response.headers = {
      {"Access-Control-Allow-Methods", "GET, HEAD, POST, PUT, PATCH, DELETE, OPTIONS"},
      {"Access-Control-Allow-Headers", std::string(is_header_list(asked) ? asked : client_headers)},
      {"Access-Control-Max-Age", "86400"},
  };
  allow_origin(response);
  return response;
}

void allow_origin(Response& response) {
  response.headers.emplace_back("Access-Control-Allow-Origin", "*");
  response.headers.emplace_back(
      "Access-Control-Expose-Headers",
      "Content-Range, Content-Location, Location, Preference-Applied, Server-Timing, "
      "X-Supabase-Api-Version");
}

}  // namespace reelmark::backend::http
