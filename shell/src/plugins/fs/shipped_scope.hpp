// The file-system scope the shell ships with: the 25 allow patterns, in their stored order
// (repeats included; a repeat admits nothing new), and no deny pattern.
#pragma once

#include "scope.hpp"

namespace reelmark::shell::plugins::fs {

[[nodiscard]] inline ScopePatterns shipped_scope() {
  return {.allow = {"$APPCONFIG", "$APPCONFIG/**", "$APPDATA", "$APPDATA/**", "$APPLOCALDATA",
                    "$APPLOCALDATA/**", "$APPCACHE", "$APPCACHE/**", "$APPLOG", "$APPLOG/**",
                    "$APPDATA", "$APPDATA/**", "$APPDATA", "$APPDATA/**", "$DOWNLOAD",
                    "$DOWNLOAD/**", "$DOWNLOAD", "$DOWNLOAD/**", "$HOME", "$HOME/**", "$HOME/**",
                    "/Volumes/**", "$DESKTOP/**", "$DOCUMENT/**", "$DOWNLOAD/**"},
          .deny = {}};
}

}  // namespace reelmark::shell::plugins::fs
