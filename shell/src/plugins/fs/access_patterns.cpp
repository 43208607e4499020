/*
 * Flattens the access tables' allow and deny entries into plain pattern lists for the file-system
 * scope. An entry that isn't an object with a text `path` is skipped without an error.
 */
#include "plugins/fs/access_patterns.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

std::vector<std::string> paths_of(const std::vector<nlohmann::json>& entries) {
  std::vector<std::string> paths;
  for (const auto& entry : entries) {
    if (entry.is_object() && entry.contains("path") && entry["path"].is_string())
      paths.push_back(entry["path"]);
  }
  return paths;
}

}  // namespace

ScopePatterns access_patterns(const context::AccessScope* scope) {
  if (scope == nullptr) return {};
  return {.allow = paths_of(scope->allow), .deny = paths_of(scope->deny)};
}

}  // namespace reelmark::shell::plugins::fs
