// The access-control tables: the permission manifests of every command group, the resolved
// capability (which command may be called from which window and page), and the global scopes
// that commands working on files consult. Built once at start-up, read-only afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "context/url_pattern.hpp"

namespace reelmark::shell::context {

// Every map of these tables orders its keys byte by byte.
template <typename Value>
using ByteMap = std::map<std::string, Value, std::less<>>;

struct PermissionEntry {
  std::string identifier;
  std::vector<std::string> commands_allow;
  std::vector<std::string> commands_deny;
  std::optional<std::vector<nlohmann::json>> scope_allow;
  std::optional<std::vector<nlohmann::json>> scope_deny;
};

struct PermissionSet {
  std::string identifier;
  std::string description;
  std::vector<std::string> permissions;
};

struct PermissionManifest {
  std::optional<PermissionSet> default_permission;
  std::optional<nlohmann::json> global_scope_schema;
  ByteMap<PermissionEntry> permissions;
  ByteMap<PermissionSet> permission_sets;
};

struct AccessScope {
  std::vector<nlohmann::json> allow;
  std::vector<nlohmann::json> deny;
};

// Source text and compiled form; copies of a grant share the compiled pattern.
struct OriginPattern {
  std::string source;
  std::shared_ptr<const UrlPattern> compiled;
};

struct LocalContext {};
using GrantContext = std::variant<LocalContext, OriginPattern>;

struct AllowedCommand {
  GrantContext context;
  std::vector<std::string> window_labels;   // glob patterns
  std::vector<std::string> webview_labels;  // glob patterns
  std::optional<std::uint64_t> scope_id;
};

// The sending page: one the framework serves itself, or any other with its full URL.
struct LocalOrigin {};
struct RemoteOrigin {
  std::string url;
};
using RequestOrigin = std::variant<LocalOrigin, RemoteOrigin>;

// A cache of resolved scope values, filled by the commands that use them.
struct ScopeCache {};

struct AccessAuthority {
  ByteMap<PermissionManifest> manifests;
  ByteMap<std::vector<AllowedCommand>> allowed;
  ByteMap<std::vector<AllowedCommand>> denied;
  std::map<std::uint64_t, AccessScope> scopes_by_id;
  ByteMap<AccessScope> global_scopes;
  bool has_app_group = false;
  std::map<std::uint64_t, ScopeCache> scope_caches;
  ScopeCache global_scope_cache;

  // The global scope of a command group, or null.
  [[nodiscard]] const AccessScope* global_scope(std::string_view group) const;
};

// Takes over the tables unchanged and adds one empty cache per scope identifier.
[[nodiscard]] AccessAuthority context_map_from_pairs(ByteMap<PermissionManifest> manifests,
                                                     ByteMap<std::vector<AllowedCommand>> allowed,
                                                     ByteMap<std::vector<AllowedCommand>> denied,
                                                     std::map<std::uint64_t, AccessScope> scopes_by_id,
                                                     ByteMap<AccessScope> global_scopes, bool has_app_group);

// The grants of `command` that match the sender, in table order; empty means refused.
[[nodiscard]] std::vector<AllowedCommand> check_command(const AccessAuthority& authority,
                                                        std::string_view command,
                                                        std::string_view window_label,
                                                        std::string_view webview_label,
                                                        const RequestOrigin& origin);

// The shipped tables (the 20 manifests, the 157 allowed commands, the global fs scope). A built-in
// pattern that does not compile raises `platform::Panic`.
[[nodiscard]] AccessAuthority shipped_access_authority();

}  // namespace reelmark::shell::context
