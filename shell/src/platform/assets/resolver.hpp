// Request path -> embedded file: the asset server's answers (served_assets.hpp) find their file
// here, so every reader of the table agrees on every path.
//
// The path is percent-decoded and split into segments at "/" and "\"; empty and "." segments
// vanish, ".." stays a literal segment (never resolved against its parent), so no path can name
// anything outside the table. Tried in order: the path, the path + ".html", the path +
// "/index.html", then the shell page "/index.html".
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::assets {

inline constexpr std::string_view shell_page_key = "/index.html";

// The table key a path names: "/" + its segments joined by "/"; never ends in a slash.
[[nodiscard]] std::string key_for_path(std::string_view path);

// The entry that answers `request_path` (which may carry a query or fragment; it plays no part):
// null only for a table without the shell page. Nothing is decoded.
[[nodiscard]] const AssetTableEntry* find_asset(const EmbeddedAssets& table, std::string_view request_path);

// The policy an HTML file is sent with: `policy` with the table's script hashes for `key` added to
// its script sources.
[[nodiscard]] std::string page_policy(const EmbeddedAssets& table, std::string_view key,
                                      std::string_view policy);

}  // namespace reelmark::shell::assets
