/*
 * Works out the real location of a path from a queue of components still to walk and a string
 * holding the part already resolved. Each name is taken from the queue's front, checked on disk
 * and appended; a link instead puts its target's components back at the front. Once a name is
 * missing or is no folder, the disk is no longer asked and the remaining names are just appended.
 */
#include "plugins/fs/resolve_path.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::fs {
namespace {

constexpr int kMaxLinks = 40;

// The components of `path` in order, without empty ones.
std::deque<std::string> components(std::string_view path) {
  std::deque<std::string> out;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) out.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string child(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// "/a/b" gives "/a", "/a" gives "/", and "/" stays "/", so `..` cannot climb above the root.
std::string parent(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == 0 ? "/" : folder.substr(0, slash);
}

std::optional<std::string> link_target(const std::string& link) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
  // readlink cuts a long target silently and adds no terminator, so a completely filled buffer
  // counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
  target.resize(static_cast<std::size_t>(length));
  return target;
}

}  // namespace

std::optional<std::filesystem::path> resolve_path(const std::filesystem::path& absolute) {
  if (!absolute.is_absolute()) return std::nullopt;
  std::deque<std::string> pending = components(absolute.native());
  std::string resolved = "/";
  bool reachable = true;  // `resolved` is an existing folder, reached through real folders only
  int links = 0;
  while (!pending.empty()) {
    std::string name = std::move(pending.front());
    pending.pop_front();
    if (name == ".") continue;
    if (name == "..") {
      if (!reachable) return std::nullopt;
      resolved = parent(resolved);
      continue;
    }
    std::string next = child(resolved, name);
    struct stat info {};
    if (!reachable || ::lstat(next.c_str(), &info) != 0) {
      resolved = std::move(next);
      reachable = false;
      continue;
    }
    if (S_ISLNK(info.st_mode)) {
      if (++links > kMaxLinks) return std::nullopt;
      const auto target = link_target(next);
      if (!target) return std::nullopt;
      // A relative target starts at the folder holding the link, which `resolved` still names
      // because `next` was not stored.
      if (target->front() == '/') resolved.erase(1);  // back to "/"
      auto inner = components(*target);
      // With /a/l linking to "../b", "/a/l/x" leaves "..", "b", "x" pending at "/a" and ends as
      // "/b/x".
      pending.insert(pending.begin(), inner.begin(), inner.end());
      continue;
    }
    resolved = std::move(next);
    // After a plain file this turns false, so "file/.." is refused.
    reachable = S_ISDIR(info.st_mode);
  }
  return std::filesystem::path(resolved);
}

}  // namespace reelmark::shell::plugins::fs
