#include "atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "plugins/log/unique_fd.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

std::string failure(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Removes the temporary file unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  [[nodiscard]] const std::string& path() const { return path_; }
  void keep() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace

std::expected<void, std::string> write_atomically(const std::filesystem::path& target,
                                                  std::string_view bytes) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  log::UniqueFd fd(::mkstemp(pattern.data()));
  if (!fd) return std::unexpected(failure("cannot create a temporary file beside", target, errno));
  TempFile temp(pattern);

  struct stat existing {};
  const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
  if (::fchmod(fd.get(), mode) != 0) return std::unexpected(failure("cannot set the mode of", temp.path(), errno));
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(failure("cannot write", temp.path(), errno));
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return std::unexpected(failure("cannot flush", temp.path(), errno));
  fd.reset();
  if (::rename(temp.path().c_str(), target.c_str()) != 0) {
    return std::unexpected(failure("cannot replace", target, errno));
  }
  temp.keep();
  if (log::UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir) {
    ::fsync(dir.get());  // the rename is durable once the folder is flushed; best effort
  }
  return {};
}

}  // namespace reelmark::shell::plugins::fs
