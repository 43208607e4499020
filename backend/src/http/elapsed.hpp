#pragma once
// Timing of requests: elapsed milliseconds and the stages of a Server-Timing header.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace reelmark::backend::http {

// Milliseconds since `start`, for timing lines and logs.
inline double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One stage of a Server-Timing header: "<name>;dur=<ms>".
inline std::string server_timing(std::string_view name, double ms) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*s;dur=%.1f", static_cast<int>(name.size()), name.data(), ms);
  return text;
}

}  // namespace reelmark::backend::http
