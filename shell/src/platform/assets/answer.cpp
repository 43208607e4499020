/*
 * Turns one request target into a status, a header list and a body: the path goes to resolve, and
 * the strings of its result are moved, not copied, into the answer.
 */
#include "platform/assets/answer.hpp"

#include "platform/assets/resolver.hpp"

namespace reelmark::shell::assets {

Answer answer_for(const EmbeddedAssets& table, std::string_view target,
                  const std::optional<std::string>& policy) {
  // Without a '?' find gives npos, so substr keeps the whole target.
  std::string_view path = target.substr(0, target.find('?'));
  // A target such as "?v=3" leaves nothing before the '?'.
  if (path.empty()) path = "/";
  auto asset = resolve(table, path, policy);
  if (!asset) return Answer{.status = 500, .headers = {}, .body = {}};

  return Answer{.status = 200,
                .headers = asset_headers(std::move(asset->mime_type), std::move(asset->content_security_policy)),
                .body = std::move(asset->bytes)};
}

Headers asset_headers(std::string mime_type, std::optional<std::string> policy) {
  Headers headers{{"Content-Type", std::move(mime_type)}};
  if (policy) headers.emplace_back("Content-Security-Policy", std::move(*policy));
  headers.emplace_back("Cache-Control", "no-cache");
  return headers;
}

}  // namespace reelmark::shell::assets
