// What an HTTP reader of the table sends back for one request target: the asset with its type
// and "Cache-Control: no-cache", or an empty 500 when the table cannot answer (no shell page, or
// a body that does not decode). Pure: no sockets, so it is tested with a table of targets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::assets {

using Headers = std::vector<std::pair<std::string, std::string>>;  // in sending order

struct Answer {
  unsigned status = 200;
  Headers headers;
  std::string body;
};

// The headers of a file's answer: its type, its policy (HTML with a policy only), no-cache.
[[nodiscard]] Headers asset_headers(std::string mime_type, std::optional<std::string> policy);

// `target` is the request target as sent ("/assets/app.js?v=3"); an empty path is "/".
[[nodiscard]] Answer answer_for(const EmbeddedAssets& table, std::string_view target,
                                const std::optional<std::string>& policy = std::nullopt);

}  // namespace reelmark::shell::assets
