/*
 * Answers which grants let a sender run a command. The command name is looked up first, then each
 * of its grants is tested against the sender's origin and labels, and the matching ones are
 * returned as copies. The tables are moved in once, and the lookups here change nothing.
 */
#include "context/access_authority.hpp"

#include <fnmatch.h>

#include <algorithm>

namespace reelmark::shell::context {
namespace {

// Window and web-view labels: whole-label glob match, case significant.
bool label_matches(const std::vector<std::string>& patterns, std::string_view label) {
  // fnmatch needs null-terminated text, hence the copy. With flags 0 a "*" also matches "/" and a
  // leading dot: "main-*" matches "main-2" but not "main".
  const std::string text(label);
  return std::ranges::any_of(
      patterns, [&](const std::string& pattern) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; });
}

// A local grant admits only a local origin and a pattern grant only a remote one, so a URL pattern
// never admits a local page.
bool context_matches(const GrantContext& grant, const RequestOrigin& origin) {
  if (std::holds_alternative<LocalContext>(grant)) return std::holds_alternative<LocalOrigin>(origin);
  const auto* remote = std::get_if<RemoteOrigin>(&origin);
  return remote != nullptr && std::get<OriginPattern>(grant).compiled->matches(remote->url);
}

}  // namespace

const AccessScope* AccessAuthority::global_scope(std::string_view group) const {
  const auto found = global_scopes.find(group);
  return found == global_scopes.end() ? nullptr : &found->second;
}

AccessAuthority context_map_from_pairs(ByteMap<PermissionManifest> manifests,
                                       ByteMap<std::vector<AllowedCommand>> allowed,
                                       ByteMap<std::vector<AllowedCommand>> denied,
                                       std::map<std::uint64_t, AccessScope> scopes_by_id,
                                       ByteMap<AccessScope> global_scopes, bool has_app_group) {
  std::map<std::uint64_t, ScopeCache> caches;
  // Must come before scopes_by_id is moved from below.
  for (const auto& [id, scope] : scopes_by_id) caches.emplace(id, ScopeCache{});
  return AccessAuthority{
      .manifests = std::move(manifests),
      .allowed = std::move(allowed),
      .denied = std::move(denied),
      .scopes_by_id = std::move(scopes_by_id),
      .global_scopes = std::move(global_scopes),
      .has_app_group = has_app_group,
      .scope_caches = std::move(caches),
      .global_scope_cache = {},
  };
}

std::vector<AllowedCommand> check_command(const AccessAuthority& authority, std::string_view command,
                                          std::string_view window_label, std::string_view webview_label,
                                          const RequestOrigin& origin) {
  // A denied entry refuses the command for every window and origin; its contexts and labels are
  // not read.
  if (authority.denied.contains(command)) return {};
  const auto found = authority.allowed.find(command);
  if (found == authority.allowed.end()) return {};
  std::vector<AllowedCommand> selected;
  for (const AllowedCommand& grant : found->second) {
    if (!context_matches(grant.context, origin)) continue;
    // One matching label is enough; a grant with both lists empty matches no sender.
    if (label_matches(grant.webview_labels, webview_label) ||
        label_matches(grant.window_labels, window_label)) {
      selected.push_back(grant);
    }
  }
  return selected;
}

}  // namespace reelmark::shell::context
