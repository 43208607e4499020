/*
 * Keeps the registered routes in a vector and scans it for the longest prefix covering a path.
 */
#include "http/route.hpp"

namespace reelmark::backend::http {

bool is_under(std::string_view path, std::string_view prefix) {
  return path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == '/');
}

void Router::add(Route route) { routes_.push_back(std::move(route)); }

const Route* Router::find(std::string_view path) const {
  const Route* best = nullptr;
  for (const auto& route : routes_) {
    // Strictly longer, so of two equal prefixes the one added first wins.
    if (is_under(path, route.prefix) && (best == nullptr || route.prefix.size() > best->prefix.size())) {
      best = &route;
    }
  }
  return best;
}

}  // namespace reelmark::backend::http
