#include "db/process.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace reelmark::backend::db {
namespace {

// Only async-signal-safe calls between fork and exec; exit code 127 tells the parent that the
// child could not become the account or start the program.
[[noreturn]] void become_and_exec(const Spawn& spawn, std::vector<char*>& argv) {
  if (const int null = ::open("/dev/null", O_RDONLY); null >= 0) ::dup2(null, STDIN_FILENO);
  if (spawn.output_fd >= 0) {
    ::dup2(spawn.output_fd, STDOUT_FILENO);
    ::dup2(spawn.output_fd, STDERR_FILENO);
  }
  // Nothing else of ours (the listening socket, the data directory lock, database
  // connections) may live on in the child.
  if (::close_range(3, ~0U, 0) != 0) {
    for (int fd = 3; fd < 65536; ++fd) ::close(fd);
  }
  if (spawn.account) {
    const auto& account = *spawn.account;
    if (::setgroups(0, nullptr) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0) {
      ::_exit(127);
    }
  }
  // Set after the identity change, which clears it.
  if (spawn.stop_with_parent) ::prctl(PR_SET_PDEATHSIG, SIGINT);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

std::optional<Account> child_account() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* entry = ::getpwnam("postgres");
  if (entry == nullptr) {
    throw std::runtime_error(
        "running as root needs the \"postgres\" user to run the database; install postgresql-15 "
        "or start the backend as an ordinary user");
  }
  return Account{entry->pw_name, entry->pw_uid, entry->pw_gid};
}

pid_t spawn(const Spawn& spawn) {
  std::vector<char*> argv;
  for (const auto& arg : spawn.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    throw std::runtime_error("cannot start " + spawn.argv.front() + ": " + std::strerror(errno));
  }
  if (pid == 0) become_and_exec(spawn, argv);
  return pid;
}

std::optional<int> wait_exit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (done < 0 && errno != EINTR) return 128;  // not our child any more
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool can_reach(const std::optional<Account>& account, const std::filesystem::path& path) {
  if (!account) return ::access(path.c_str(), X_OK) == 0;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(account->gid) != 0 || ::setuid(account->uid) != 0) {
      ::_exit(2);
    }
    ::_exit(::access(path.c_str(), X_OK) == 0 ? 0 : 1);
  }
  return wait_exit(pid, std::chrono::seconds(10)) == 0;
}

}  // namespace reelmark::backend::db
