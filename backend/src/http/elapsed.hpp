#pragma once

#include <chrono>

namespace reelmark::backend::http {

// Milliseconds since `start`, for timing lines and logs.
inline double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace reelmark::backend::http
