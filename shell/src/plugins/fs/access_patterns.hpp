// The patterns of a scope of the access tables: each entry's `path` text, in stored order.
#pragma once

#include "context/access_authority.hpp"
#include "plugins/fs/scope.hpp"

namespace reelmark::shell::plugins::fs {

// No scope (a group without one) gives no patterns, so nothing is admitted.
[[nodiscard]] ScopePatterns access_patterns(const context::AccessScope* scope);

}  // namespace reelmark::shell::plugins::fs
