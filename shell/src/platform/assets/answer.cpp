#include "answer.hpp"

#include "resolver.hpp"

namespace reelmark::shell::assets {

Answer answer_for(const EmbeddedAssets& table, std::string_view target,
                  const std::optional<std::string>& policy) {
  std::string_view path = target.substr(0, target.find('?'));
  if (path.empty()) path = "/";
  auto asset = resolve(table, path, policy);
  if (!asset) return Answer{.status = 500, .headers = {}, .body = {}};

  Answer answer{.status = 200, .headers = {{"Content-Type", std::move(asset->mime_type)}}, .body = {}};
  if (asset->content_security_policy) {
    answer.headers.emplace_back("Content-Security-Policy", std::move(*asset->content_security_policy));
  }
  answer.headers.emplace_back("Cache-Control", "no-cache");
  answer.body = std::move(asset->bytes);
  return answer;
}

}  // namespace reelmark::shell::assets
