#include "http/route.hpp"

namespace reelmark::backend::http {

void Router::add(Route route) { routes_.push_back(std::move(route)); }

const Route* Router::find(std::string_view path) const {
  const Route* best = nullptr;
  for (const auto& route : routes_) {
    const auto& prefix = route.prefix;
    const bool matches = path.starts_with(prefix) &&
                         (path.size() == prefix.size() || path[prefix.size()] == '/');
    if (matches && (best == nullptr || prefix.size() > best->prefix.size())) best = &route;
  }
  return best;
}

}  // namespace reelmark::backend::http
