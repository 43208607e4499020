// Where an absolute path really leads, worked out the way the kernel walks it on open: one
// component at a time, each existing symbolic link replaced by its target (at most 40 in all, as
// the kernel allows), `..` of an existing folder going to the real parent of that folder. Past a
// component that does not exist or is not a folder the rest is kept as written, since nothing
// there can be a link yet; a `..` there is refused, as the kernel would fail on it, so that
// `missing/..` cannot cancel out lexically and skip a link behind it. `.` and empty components
// drop out.
#pragma once

#include <filesystem>
#include <optional>

namespace reelmark::shell::plugins::fs {

// The resolved path, or nothing for a relative path, a `..` past a missing component, a link
// that cannot be read or more links than the limit (a loop).
[[nodiscard]] std::optional<std::filesystem::path> resolve_path(const std::filesystem::path& absolute);

}  // namespace reelmark::shell::plugins::fs
