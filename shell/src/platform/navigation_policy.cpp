#include "platform/navigation_policy.hpp"

#include <webkit2/webkit2.h>

#include <string>

#include "platform/security_origin_ptr.hpp"

namespace reelmark::shell::platform {
namespace {

// A blob address names the origin that made it: "blob:http://localhost:17421/<id>".
std::string_view without_blob(std::string_view target) {
  return target.starts_with("blob:") ? target.substr(5) : target;
}

bool web_address(std::string_view target) {
  return target.starts_with("https://") || target.starts_with("http://");
}

}  // namespace

std::string origin_of(std::string_view url) {
  const SecurityOriginPtr origin(webkit_security_origin_new_for_uri(std::string(url).c_str()));
  if (!origin) return {};
  g_autofree char* text = webkit_security_origin_to_string(origin.get());
  return text != nullptr ? text : "";
}

bool same_origin(std::string_view a, std::string_view b) {
  const std::string first = origin_of(a);
  // Only web origins are tuples to compare; the engine writes others (about:, data:) as if they
  // were, so they are left out here.
  const bool web = first.starts_with("http://") || first.starts_with("https://");
  return web && first == origin_of(b);
}

NavigationVerdict navigation_verdict(std::string_view page_url, std::string_view target, bool new_window,
                                     bool user_gesture) {
  if (!new_window &&
      (same_origin(page_url, without_blob(target)) || target == "about:blank" || target == "about:srcdoc")) {
    return NavigationVerdict::load;
  }
  return user_gesture && web_address(target) ? NavigationVerdict::open_in_browser : NavigationVerdict::refuse;
}

}  // namespace reelmark::shell::platform
