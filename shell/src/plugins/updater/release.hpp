// The release manifest ("/desktop/latest.json" of the configured endpoint) and what the updater
// reads of it: `version`, `notes`, `pub_date`, and the package `url` and `signature` of this
// target in `platforms` (or at the manifest's top level), plus the order of versions.
#pragma once

#include <compare>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "context/semver.hpp"

namespace reelmark::shell::plugins::updater {

// The `platforms` key of this build, e.g. "linux-x86_64".
[[nodiscard]] std::string_view target_name();

struct Release {
  context::SemVer version;
  std::string notes;
  std::string date;  // as the manifest wrote it; empty when absent
  std::string url;
  std::string signature;  // Base64 text of the minisign signature file
};

[[nodiscard]] std::expected<Release, std::string> read_release(std::string_view manifest,
                                                               std::string_view target);

// Precedence of semantic versions; build metadata does not count.
[[nodiscard]] std::strong_ordering compare_versions(const context::SemVer& a, const context::SemVer& b);

// What the page's check answers: {version, currentVersion, date, body}.
[[nodiscard]] nlohmann::json update_json(const Release& release, const context::SemVer& current);

}  // namespace reelmark::shell::plugins::updater
