/*
 * Writes a file by filling a randomly named sibling and renaming it over the target. The path
 * overload opens the folder and hands its descriptor to the other, which does the work relative to
 * that descriptor, so the temporary file, the mode lookup and the rename refer to one folder even
 * if its path changes meanwhile. The order is fixed: create, set the mode, write, flush, rename,
 * flush the folder.
 */
#include "plugins/fs/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "plugins/log/unique_fd.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

// Attempts at a free temporary name before giving up.
constexpr int kNameAttempts = 100;

std::string failure(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// ".<name>.XXXXXX" with six random letters or digits.
std::string temporary_name(const std::string& name) {
  static constexpr std::string_view letters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string out = "." + name + ".";
  for (int i = 0; i < 6; ++i) out += letters[pick(random)];
  return out;
}

// Removes the temporary file unless it was renamed into place.
class TempFile {
 public:
  // Borrows the folder descriptor, which must stay open until this object is gone.
  TempFile(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  [[nodiscard]] const std::string& name() const { return name_; }
  // An empty name marks the file as handed over, so the destructor has nothing to unlink.
  void keep() { name_.clear(); }

 private:
  int folder_;
  std::string name_;
};

}  // namespace

std::expected<void, std::string> write_atomically(const std::filesystem::path& target,
                                                  std::string_view bytes) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  // O_PATH is enough to anchor the *at calls and asks for no read permission on the folder.
  const log::UniqueFd dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return std::unexpected(failure("cannot create a temporary file beside", target, errno));
  return write_atomically(dir.get(), target, bytes);
}

std::expected<void, std::string> write_atomically(int folder, const std::filesystem::path& target,
                                                  std::string_view bytes) {
  const std::string name = target.filename().string();
  log::UniqueFd fd;
  std::string temp_name;
  for (int attempt = 0; attempt < kNameAttempts && !fd; ++attempt) {
    temp_name = temporary_name(name);
    // O_EXCL makes a name already in use fail instead of opening someone's file; 0600 keeps the
    // content private until fchmod sets the final mode.
    fd = log::UniqueFd(
        ::openat(folder, temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    // Another random name helps only against a collision; other errors, such as a read-only
    // folder, would repeat, so they end the loop with errno intact.
    if (!fd && errno != EEXIST) break;
  }
  if (!fd) return std::unexpected(failure("cannot create a temporary file beside", target, errno));
  TempFile temp(folder, temp_name);
  const std::filesystem::path temp_shown = target.parent_path() / temp_name;

  struct stat existing {};
  const bool regular =
      ::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode);
  // The mask strips the file type: 0100755 becomes 0755.
  const mode_t mode = regular ? (existing.st_mode & 07777) : 0644;
  // Unlike the mode given to openat, fchmod's isn't reduced by the umask.
  if (::fchmod(fd.get(), mode) != 0)
    return std::unexpected(failure("cannot set the mode of", temp_shown, errno));
  for (std::size_t written = 0; written < bytes.size();) {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next round sends the
    // remaining 6.
    const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(failure("cannot write", temp_shown, errno));
    }
    written += static_cast<std::size_t>(n);
  }
  // Has to precede the rename, or a crash could leave the target's name on a file whose data never
  // reached the disk.
  if (::fsync(fd.get()) != 0) return std::unexpected(failure("cannot flush", temp_shown, errno));
  fd.reset();
  if (::renameat(folder, temp.name().c_str(), folder, name.c_str()) != 0) {
    return std::unexpected(failure("cannot replace", target, errno));
  }
  temp.keep();
  // Opened anew for reading because the caller's descriptor may be O_PATH, which fsync refuses.
  if (log::UniqueFd dir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir) {
    ::fsync(dir.get());  // the rename is durable once the folder is flushed; best effort
  }
  return {};
}

}  // namespace reelmark::shell::plugins::fs
