// Glob patterns over absolute paths, matched segment by segment: `*` is any run of characters
// inside one segment, `?` one character, `**` a whole segment run — zero or more segments inside a
// pattern, one or more at its end, so `dir/**` admits what lies below `dir` but not `dir` itself.
// Names that begin with a dot are matched like any other; letter case counts.
#pragma once

#include <string_view>

namespace reelmark::shell::plugins::fs {

[[nodiscard]] bool glob_match(std::string_view pattern, std::string_view path);

}  // namespace reelmark::shell::plugins::fs
