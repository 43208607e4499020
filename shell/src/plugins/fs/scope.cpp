/*
 * Decides whether a command may touch a path. Construction turns the variable patterns into
 * absolute globs, which do not change afterwards; admit then resolves the requested path and tests
 * it against deny, allow and the picked list, in that order. Since picked paths are resolved the
 * same way before they are stored, a plain string comparison finds them.
 */
#include "plugins/fs/scope.hpp"

#include <algorithm>

#include "plugins/fs/glob.hpp"
#include "plugins/fs/resolve_path.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;

// A pattern with its variable replaced by the folder, once as configured and once resolved, so a
// home folder reached through a symbolic link still matches its resolved paths.
void expand(const std::string& pattern, const BaseDirs& dirs, std::vector<std::string>& out) {
  if (pattern.empty() || pattern.front() != '$') {
    out.push_back(pattern);
    return;
  }
  const auto end = pattern.find('/');
  // Without a slash `end` is npos, so the whole pattern is the variable and `rest` stays empty.
  const auto folder = dirs.folder(std::string_view(pattern).substr(0, end));
  if (!folder) return;
  const std::string rest = end == std::string::npos ? "" : pattern.substr(end);
  const std::string plain = folder->lexically_normal().string();
  out.push_back(plain + rest);
  if (const auto real = resolve_path(*folder); real && real->native() != plain)
    out.push_back(real->native() + rest);
}

std::vector<std::string> expand_all(const std::vector<std::string>& patterns, const BaseDirs& dirs) {
  std::vector<std::string> out;
  for (const auto& pattern : patterns) expand(pattern, dirs, out);
  return out;
}

}  // namespace

// Expansion reads the member `dirs_`, not the moved-from parameter, so `dirs_` must stay declared
// before the two lists.
FsScope::FsScope(const ScopePatterns& patterns, BaseDirs dirs)
    : dirs_(std::move(dirs)),
      allow_(expand_all(patterns.allow, dirs_)),
      deny_(expand_all(patterns.deny, dirs_)) {}

stdfs::path FsScope::absolute(std::string_view path) const {
  stdfs::path given(path);
  if (given.is_absolute()) return given;
  return dirs_.folder("$APPDATA").value_or(stdfs::path("/")) / given;
}

bool FsScope::matches(const std::vector<std::string>& globs, const std::string& path) const {
  return std::ranges::any_of(globs, [&](const std::string& glob) { return glob_match(glob, path); });
}

std::expected<stdfs::path, std::string> FsScope::admit(std::string_view path) const {
  const stdfs::path absolute_path = absolute(path);
  const auto forbidden = [&] { return std::unexpected("forbidden path: " + absolute_path.string()); };
  // An embedded NUL would end the name early in system calls, so the path checked would differ
  // from the text given.
  if (path.empty() || path.find('\0') != std::string_view::npos) return forbidden();
  const auto resolved = resolve_path(absolute_path);
  if (!resolved) return forbidden();
  const std::string& text = resolved->native();
  // Deny comes first, so it also overrules a path the user picked.
  if (matches(deny_, text)) return forbidden();
  if (matches(allow_, text)) return *resolved;
  // Only the picked list changes after construction, so the globs are read without the lock.
  std::lock_guard lock(picked_mutex_);
  if (std::ranges::find(picked_, text) != picked_.end()) return *resolved;
  return forbidden();
}

void FsScope::allow_picked(const stdfs::path& path) {
  auto resolved = resolve_path(absolute(path.native()));
  // A picked path that cannot be resolved is dropped without an error.
  if (!resolved) return;
  std::lock_guard lock(picked_mutex_);
  picked_.push_back(std::move(*resolved).native());
}

}  // namespace reelmark::shell::plugins::fs
