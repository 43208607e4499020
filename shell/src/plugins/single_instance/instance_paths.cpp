/*
 * Chooses the folder for the instance's socket and lock, creates it and refuses it unless it is
 * private to the user. instance_directory only computes a path from its arguments;
 * prepare_instance_paths feeds it the environment and the user id and does the file system work.
 */
#include "plugins/single_instance/instance_paths.hpp"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>

namespace reelmark::shell::plugins::single_instance {

std::filesystem::path instance_directory(std::optional<std::string_view> runtime_dir,
                                         const std::filesystem::path& temp_dir, unsigned user_id,
                                         std::string_view app_identifier) {
  // For the identifier "app" and user 1000, /run/user/1000 gives /run/user/1000/app. An unset,
  // empty or relative value falls back to, say, /tmp/app-1000, where the id keeps users apart.
  if (runtime_dir && std::filesystem::path(*runtime_dir).is_absolute()) {
    return std::filesystem::path(*runtime_dir) / app_identifier;
  }
  return temp_dir / fmt::format("{}-{}", app_identifier, user_id);
}

std::expected<InstancePaths, std::string> prepare_instance_paths(std::string_view app_identifier) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const auto directory = instance_directory(runtime ? std::optional<std::string_view>(runtime) : std::nullopt,
                                            std::filesystem::temp_directory_path(), getuid(), app_identifier);
  // EEXIST is usual from the second launch on. mkdir leaves an existing entry's owner and mode as
  // they are, so the checks below must still run.
  if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(fmt::format("cannot create {}: {}", directory.string(), std::strerror(errno)));
  }
  // lstat: a link planted in a shared temporary directory must not redirect the socket.
  struct stat info {};
  if (lstat(directory.c_str(), &info) != 0) {
    return std::unexpected(fmt::format("cannot inspect {}: {}", directory.string(), std::strerror(errno)));
  }
  // The mask 077 picks the group and other bits: 0700 passes, while 0750 leaves 050 and is
  // refused.
  if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) {
    return std::unexpected(fmt::format("{} is not a private directory of this user", directory.string()));
  }
  InstancePaths paths{directory, directory / "instance.sock", directory / "instance.lock"};
  // Equality is refused as well, to leave room for the closing null byte: with the 108 bytes Linux
  // has, 107 characters fit.
  if (paths.socket.native().size() >= sizeof(sockaddr_un{}.sun_path)) {
    return std::unexpected(
        fmt::format("the socket path {} is longer than a socket address allows", paths.socket.string()));
  }
  return paths;
}

}  // namespace reelmark::shell::plugins::single_instance
