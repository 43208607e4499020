// Request path -> embedded file. Both readers of the table (the localhost asset server and the
// web view's own asset origin) resolve through here, so they agree on every path.
//
// The path is percent-decoded and split into segments at "/" and "\"; empty and "." segments
// vanish, ".." stays a literal segment (never resolved against its parent), so no path can name
// anything outside the table. Tried in order: the path, the path + ".html", the path +
// "/index.html", then the shell page "/index.html".
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::assets {

inline constexpr std::string_view shell_page_key = "/index.html";

struct Asset {
  std::string key;        // the table key that answered
  std::string bytes;      // uncompressed content
  std::string mime_type;
  std::optional<std::string> content_security_policy;  // only for HTML, only with a policy
};

// The table key a path names: "/" + its segments joined by "/"; never ends in a slash.
[[nodiscard]] std::string key_for_path(std::string_view path);

// `request_path` may carry a query or fragment; it plays no part. With a `policy`, an HTML
// asset gets it back with the table's script hashes added to its script sources.
// Errors: `missing` only for a table without the shell page; `corrupt_body` when the winning
// entry does not decode.
[[nodiscard]] std::expected<Asset, AssetError> resolve(
    const EmbeddedAssets& table, std::string_view request_path,
    const std::optional<std::string>& policy = std::nullopt);

}  // namespace reelmark::shell::assets
