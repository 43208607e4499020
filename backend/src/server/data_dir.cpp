/*
 * Picks the data directory and makes sure that one process at a time serves it, through a lock on
 * a file inside.
 */
#include "server/data_dir.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "files/atomic_file.hpp"

namespace reelmark::backend::server {
namespace fs = std::filesystem;

DataDirLock::DataDirLock(const fs::path& dir) {
  std::error_code error;
  // Only a directory created here gets mode 0700; an existing one keeps its permissions.
  if (!fs::exists(dir, error)) {
    fs::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot create " + dir.string() + ": " + error.message());
    ::chmod(dir.c_str(), 0700);
  }
  const auto path = dir / "serve.lock";
  // Close-on-exec matters because a started program that inherited the descriptor would keep the
  // lock alive.
  fd_ = files::Fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!fd_.valid()) {
    throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
  }
  if (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
    const auto holder = files::read_whole(path).value_or("");
    throw std::runtime_error("another reelmark-backend" +
                             (holder.empty() ? std::string() : " (pid " + holder + ")") + " is serving " +
                             dir.string() + "; stop it first");
  }
  // Written only once the lock is held, so a losing process cannot overwrite the holder's pid.
  // Without the truncation, 678 written over 12345 would read 67845.
  const auto pid = std::to_string(::getpid());
  if (::ftruncate(fd_.get(), 0) != 0 || ::pwrite(fd_.get(), pid.data(), pid.size(), 0) < 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
  }
}

fs::path default_data_dir() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return fs::path(data) / "reelmark" / "backend";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "reelmark" / "backend";
}

}  // namespace reelmark::backend::server
