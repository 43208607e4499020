#pragma once
// Child processes for the embedded cluster (initdb, postgres). PostgreSQL refuses to run as
// root, so when this server runs as root its children run as the unprivileged "postgres" user
// that Debian's postgresql package creates.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelmark::backend::db {

struct Account {
  std::string name;
  uid_t uid;
  gid_t gid;
};

// The account children run as: nullopt means this process's own (it is not root). Throws when
// running as root and the "postgres" user does not exist.
[[nodiscard]] std::optional<Account> child_account();

struct Spawn {
  std::vector<std::string> argv;  // argv[0] is the program's full path
  std::optional<Account> account;
  int output_fd = -1;             // stdout and stderr; -1 keeps ours
  bool stop_with_parent = false;  // SIGINT to the child when this process dies
};

// Starts the child; throws naming the program when fork fails.
[[nodiscard]] pid_t spawn(const Spawn& spawn);

// The child's exit status (128 + signal when killed), waiting at most timeout; nullopt when it
// still runs after that.
[[nodiscard]] std::optional<int> wait_exit(pid_t pid, std::chrono::milliseconds timeout);

// Whether account may search every directory down to path (the children must reach their
// data and socket directories).
[[nodiscard]] bool can_reach(const std::optional<Account>& account, const std::filesystem::path& path);

}  // namespace reelmark::backend::db
