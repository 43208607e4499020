#pragma once
// "google-maps-proxy": place suggestions, place details, geocoding and a daily forecast for a
// signed-in user's page, asked of the maps service the deployment names, so its key never reaches
// the page. GET with the query action=autocomplete&input=, action=details&place_id=,
// action=geocode&address= or action=weather&lat=&lon=&days=; the answer is the service's JSON
// object ({predictions}, {address, lat, lon}, {lat, lon}, {forecastDays}). Errors: 401 without a
// signed-in caller, 400 for a missing or unknown parameter, 429 once a user has asked more than
// the limit within a minute, 503 without a configured service, 502 when the service fails.
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "functions/registry.hpp"

namespace reelmark::backend::functions {

struct MapsSettings {
  std::string upstream_url;  // the service's base address; empty: maps are off
  std::string api_key;       // sent to the service as a bearer token when set
  std::size_t requests_per_minute = 60;
};

// Requests of each user within the last minute; safe to use from several threads.
class PerUserRateLimit {
 public:
  explicit PerUserRateLimit(std::size_t per_minute) : per_minute_(per_minute) {}
  // Counts the request and answers whether it is within the limit.
  [[nodiscard]] bool admit(const std::string& user_id, std::chrono::steady_clock::time_point now);

 private:
  std::size_t per_minute_;
  std::mutex mutex_;
  std::map<std::string, std::deque<std::chrono::steady_clock::time_point>, std::less<>> recent_;
};

class MapsProxy {
 public:
  explicit MapsProxy(MapsSettings settings)
      : settings_(std::move(settings)), limit_(settings_.requests_per_minute) {}
  [[nodiscard]] http::Response handle(const FunctionCall& call);

 private:
  MapsSettings settings_;
  PerUserRateLimit limit_;
};

}  // namespace reelmark::backend::functions
