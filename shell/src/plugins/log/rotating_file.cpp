/*
 * Appends lines to an active file and, before a write would pass the size limit, renames that file
 * with a time stamp and starts a new one. Old files are found and ordered by name alone, so the
 * name format and the parser of stamps must stay in step. `fd_` and `size_` describe the same open
 * file and change together; an empty `fd_` makes the next write open the file again.
 */
#include "plugins/log/rotating_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/core.h>

namespace reelmark::shell::log {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".log";

std::string errno_text(int error) { return std::generic_category().message(error); }

// The text between "<base>_" and ".log" when `name` is a rotated file's name; it orders the
// rotated files by age, oldest first.
std::optional<std::string_view> rotation_stamp(std::string_view name, std::string_view base) {
  // The length test comes first: it keeps the index in range and demands a stamp of at least one
  // character. With base "reelmark", "reelmark.log" is rejected and
  // "reelmark_2026-01-31_23-59-07.log" yields "2026-01-31_23-59-07".
  if (name.size() <= base.size() + 1 + kExtension.size() || !name.starts_with(base) ||
      name[base.size()] != '_' || !name.ends_with(kExtension)) {
    return std::nullopt;
  }
  return name.substr(base.size() + 1, name.size() - base.size() - 1 - kExtension.size());
}

}  // namespace

std::expected<RotatingFile, std::string> RotatingFile::open(
    RotationPolicy policy, const std::function<void(const std::string&)>& on_problem) {
  std::error_code error;
  fs::create_directories(policy.directory, error);
  if (error) {
    return std::unexpected(
        fmt::format("cannot create the log directory {}: {}", policy.directory.string(), error.message()));
  }
  RotatingFile file(std::move(policy));
  if (auto opened = file.open_active(); !opened) {
    return std::unexpected(opened.error());
  }
  // The second condition matters for a limit of 0, where an empty file would otherwise count as
  // full.
  if (file.size_ >= file.policy_.max_size && file.size_ > 0) {
    if (auto rotated = file.rotate(); !rotated) {
      on_problem(rotated.error());
    }
  }
  // Needed even without a rotation, for example when the kept number was lowered since the last
  // run.
  if (auto pruned = file.prune(file.policy_.kept_rotated); !pruned) {
    on_problem(pruned.error());
  }
  return file;
}

fs::path RotatingFile::active_path() const {
  return policy_.directory / (policy_.base_name + std::string(kExtension));
}

std::string RotatingFile::rotated_name(std::string_view base_name,
                                       std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // Zero padding makes the order of names the order of time, which pruning relies on. `tm` counts
  // years from 1900 and months from 0.
  return fmt::format("{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}{}", base_name, utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, kExtension);
}

std::expected<void, std::string> RotatingFile::open_active() {
  const fs::path path = active_path();
  // Lines from the page may carry the user's data: the file is the user's alone.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  if (!fd) {
    return std::unexpected(fmt::format("cannot open the log file {}: {}", path.string(), errno_text(errno)));
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    return std::unexpected(fmt::format("cannot read the size of {}: {}", path.string(), errno_text(errno)));
  }
  // Set only after both system calls succeeded, so a failure leaves the members as they were. An
  // existing file is continued, hence its length as the starting size.
  fd_ = std::move(fd);
  size_ = static_cast<std::uintmax_t>(status.st_size);
  return {};
}

std::expected<void, std::string> RotatingFile::write(std::string_view bytes) {
  if (!fd_) {
    // An earlier rotation renamed the active file but could not open a new one.
    if (auto opened = open_active(); !opened) {
      return opened;
    }
  }
  // With a limit of 100 and 90 bytes in the file, 10 more still fit and 11 cause a rotation.
  // Deciding before the write keeps a line whole in one file.
  if (size_ > 0 && size_ + bytes.size() > policy_.max_size) {
    if (auto rotated = rotate(); !rotated) {
      return rotated;
    }
  }
  // The system may accept fewer bytes than offered, so the rest is sent in further rounds. The
  // size grows by what was really written, which keeps it right if a later round fails. An
  // interrupted call wrote nothing and is repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return std::unexpected(
          fmt::format("cannot write to {}: {}", active_path().string(), errno_text(errno)));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    size_ += static_cast<std::uintmax_t>(written);
  }
  return {};
}

std::expected<void, std::string> RotatingFile::rotate() {
  if (policy_.kept_rotated > 0) {
    // Makes room for the file about to be added: with three kept, pruning leaves two and the
    // rename brings the count back to three.
    if (auto pruned = prune(policy_.kept_rotated - 1); !pruned) {
      return pruned;
    }
  }
  const fs::path target = policy_.directory / rotated_name(policy_.base_name, policy_.clock());
  std::error_code error;
  if (fs::exists(target, error)) {
    // A rotation within the same second: keep the earlier file as ".bak". A third rotation in
    // that second must not overwrite the first ".bak", so later ones are numbered (".2.bak", …).
    fs::path backup = target.string() + ".bak";
    for (int n = 2; fs::exists(backup, error); ++n) {
      backup = fmt::format("{}.{}.bak", target.string(), n);
    }
    fs::rename(target, backup, error);
    if (error) {
      return std::unexpected(
          fmt::format("cannot rename {} to {}: {}", target.string(), backup.string(), error.message()));
    }
  }
  // A rename replaces an existing target, which is why the name was freed above. Until it succeeds
  // the descriptor and size are untouched, so a later write can still use the current file.
  fs::rename(active_path(), target, error);
  // An active file deleted from outside leaves nothing to keep: start a new one.
  if (error && error != std::errc::no_such_file_or_directory) {
    return std::unexpected(
        fmt::format("cannot rename {} to {}: {}", active_path().string(), target.string(), error.message()));
  }
  // The old descriptor follows the renamed file. Dropping it before the open means that a failed
  // open leaves it empty, and the next write tries again instead of adding to the rotated file.
  fd_.reset();
  size_ = 0;
  return open_active();
}

std::expected<std::vector<fs::path>, std::string> RotatingFile::rotated_files() const {
  std::vector<std::pair<std::string, fs::path>> found;
  std::error_code error;
  for (fs::directory_iterator it(policy_.directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (const auto stamp = rotation_stamp(name, policy_.base_name)) {
      found.emplace_back(std::string(*stamp), it->path());
    }
  }
  // A listing that broke off is an error, since pruning would count too few files.
  if (error) {
    return std::unexpected(
        fmt::format("cannot list the log directory {}: {}", policy_.directory.string(), error.message()));
  }
  // std::string compares bytes as unsigned values, a prefix first: oldest stamp first.
  std::ranges::sort(found, {}, &std::pair<std::string, fs::path>::first);
  std::vector<fs::path> paths;
  paths.reserve(found.size());
  for (auto& entry : found) {
    paths.push_back(std::move(entry.second));
  }
  return paths;
}

std::expected<void, std::string> RotatingFile::prune(std::size_t keep) const {
  auto files = rotated_files();
  if (!files) {
    return std::unexpected(files.error());
  }
  // Adding `keep` to the index avoids the unsigned underflow of a subtraction when there are fewer
  // files than that. Five files with three to keep delete indexes 0 and 1, the oldest.
  for (std::size_t i = 0; i + keep < files->size(); ++i) {
    std::error_code error;
    // A file that is already gone sets no error.
    fs::remove((*files)[i], error);
    if (error) {
      return std::unexpected(
          fmt::format("cannot delete the old log file {}: {}", (*files)[i].string(), error.message()));
    }
  }
  return {};
}

}  // namespace reelmark::shell::log
