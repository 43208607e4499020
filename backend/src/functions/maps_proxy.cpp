/*
 * Passes map and place queries from signed-in users to a configured service, keeping that
 * service's key on the server. The action table decides which parameters are required and which
 * are forwarded. A request that passes these checks is counted against the user's limit, then
 * sent, and its answer is returned only if it is a JSON object with a 2xx status. The limiter's
 * record of recent calls is the state that requests share, guarded by a mutex.
 */
#include "functions/maps_proxy.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "auth/curl_handle.hpp"
#include "auth/url.hpp"
#include "http/url.hpp"

namespace reelmark::backend::functions {
namespace {

using Clock = std::chrono::steady_clock;
// Measured on the steady clock, so a change of the system time neither frees nor blocks a user.
constexpr auto window = std::chrono::minutes(1);
constexpr std::size_t max_parameter_length = 500;

struct Action {
  std::string_view name;
  std::array<std::string_view, 3> parameters;  // empty names are unused slots
  std::size_t required;                        // the first ones are required
};

// Fill the slots from the left with the required names first: handle stops at the first empty name
// and compares the slot's index with required.
constexpr std::array<Action, 4> actions{{
    {"autocomplete", {"input", "", ""}, 1},
    {"details", {"place_id", "", ""}, 1},
    {"geocode", {"address", "", ""}, 1},
    {"weather", {"lat", "lon", "days"}, 2},
}};

// libcurl may call this many times for one body. Returning anything but the full byte count makes
// it abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

struct Upstream {
  long status = 0;
  std::string body;
};

std::expected<Upstream, std::string> get(const MapsSettings& settings, const std::string& url) {
  const auto curl = auth::new_curl();
  if (!curl) return std::unexpected("the HTTP client could not start");
  auth::CurlList headers(curl_slist_append(nullptr, "Accept: application/json"));
  if (!settings.api_key.empty()) {
    // Appending returns the head of the same list, so ownership is released first; otherwise reset
    // would free nodes the new head still uses.
    headers.reset(
        curl_slist_append(headers.release(), ("Authorization: Bearer " + settings.api_key).c_str()));
  }
  Upstream answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // Limits the transfer to these two schemes, whatever else libcurl was built to support.
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 8L);
  // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
  // several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // An HTTP error such as 404 still counts as CURLE_OK here; handle judges the status.
  if (const CURLcode rc = curl_easy_perform(curl.get()); rc != CURLE_OK) {
    return std::unexpected(std::string("the maps service could not be reached: ") + curl_easy_strerror(rc));
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

// Trailing slashes are dropped first: "maps//" and "geocode" give "maps/geocode".
std::string joined(std::string_view base, std::string_view action) {
  std::string url(base);
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url + "/" + std::string(action);
}

}  // namespace

// A sliding window per user. With a limit of 2 and calls at 0 s and 30 s, one at 50 s is refused
// and one at 60 s admitted, as the first has then expired.
bool PerUserRateLimit::admit(const std::string& user_id, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  auto& times = recent_[user_id];
  while (!times.empty() && now - times.front() >= window) times.pop_front();
  // A refused call is not recorded, so repeated attempts do not lengthen the wait.
  if (times.size() >= per_minute_) return false;
  times.push_back(now);
  // Users who stopped asking leave no entry behind.
  for (auto it = recent_.begin(); it != recent_.end();) {
    // Times are appended in order, so an expired last one means the whole entry is stale. The
    // current user's entry survives, having just gained a time.
    if (!it->second.empty() && now - it->second.back() >= window) {
      it = recent_.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}

http::Response MapsProxy::handle(const FunctionCall& call) {
  // May be the end iterator; it is read only further down, after the sign-in check.
  const auto subject = call.caller.claims.find("sub");
  if (!is_signed_in_user(call.caller)) {
    return failure(401, "sign in to use maps and places");
  }
  if (settings_.upstream_url.empty())
    return failure(503, "maps and places are not configured on this server");
  const auto params = http::parse_query(call.request.query);
  if (!params) return failure(400, "the query is badly encoded");
  const auto action_name = http::query_value(*params, "action");
  const Action* action = nullptr;
  for (const auto& candidate : actions) {
    if (action_name && candidate.name == *action_name) action = &candidate;
  }
  if (action == nullptr) return failure(400, "action must be autocomplete, details, geocode or weather");

  // Collects only names from the table, so other query parameters never reach the service.
  auth::Params forwarded;
  for (std::size_t i = 0; i < action->parameters.size() && !action->parameters[i].empty(); ++i) {
    const auto name = action->parameters[i];
    auto value = http::query_value(*params, name);
    if (!value || value->empty()) {
      // For weather, lat and lon sit below required = 2 and are demanded; a missing days at index
      // 2 is skipped.
      if (i < action->required) return failure(400, std::string(name) + " is required");
      continue;
    }
    if (value->size() > max_parameter_length) return failure(400, std::string(name) + " is too long");
    forwarded.emplace_back(std::string(name), std::move(*value));
  }
  // Placed after the checks so that a malformed request costs nothing; one the service then fails
  // to answer still counts.
  if (!limit_.admit(subject->get<std::string>(), Clock::now())) {
    auto answer = failure(429, "too many map requests; try again in a minute");
    answer.headers.emplace_back("Retry-After", "60");
    return answer;
  }

  auto upstream = get(settings_, auth::with_query(joined(settings_.upstream_url, action->name), forwarded));
  if (!upstream) return failure(502, upstream.error());
  // Redirects are not followed, so a 3xx ends here as a 502 too.
  if (upstream->status < 200 || upstream->status >= 300) {
    return failure(502, "the maps service answered HTTP " + std::to_string(upstream->status));
  }
  auto parsed = nlohmann::json::parse(upstream->body, nullptr, false);
  if (!parsed.is_object()) return failure(502, "the maps service's answer is not a JSON object");
  return http::Response::json(200, parsed);
}

}  // namespace reelmark::backend::functions
