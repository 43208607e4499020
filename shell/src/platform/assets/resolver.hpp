// Request path -> embedded file. Every reader of the table (the answer of one request, the
// localhost asset server) resolves through here, so they agree on every path.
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

// The entry that answers `request_path` (which may carry a query or fragment; it plays no part):
// null only for a table without the shell page. Nothing is decoded.
[[nodiscard]] const AssetTableEntry* find_asset(const EmbeddedAssets& table, std::string_view request_path);

// The policy an HTML file is sent with: `policy` with the table's script hashes for `key` added to
// its script sources.
[[nodiscard]] std::string page_policy(const EmbeddedAssets& table, std::string_view key,
                                      std::string_view policy);

// `request_path` as for find_asset, and the file decoded. With a `policy`, an HTML
// asset gets it back with the table's script hashes added to its script sources.
// Errors: `missing` only for a table without the shell page; `corrupt_body` when the winning
// entry does not decode.
[[nodiscard]] std::expected<Asset, AssetError> resolve(
    const EmbeddedAssets& table, std::string_view request_path,
    const std::optional<std::string>& policy = std::nullopt);

}  // namespace reelmark::shell::assets
