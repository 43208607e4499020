/*
 * Starts a browser in a child process and exchanges NUL-ended messages with it. start() prepares
 * all that can fail or allocate, forks, and lets the child rearrange its descriptors, drop root
 * and exec, while the parent keeps one end of each channel in a BrowserProcess. That object owns
 * the process, both descriptors and the profile folder, and its destructor releases them in that
 * order. send() frames and writes under a lock; receive() gathers reads in pending_ until a whole
 * message is there.
 */
#include "functions/pdf/browser_process.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace reelmark::backend::functions::pdf {
namespace {

// Everything that could reach another host is switched off: the pages are printed from HTML
// that carries client-supplied text. Requests the page itself makes are refused by the
// DevTools client; these flags keep the browser's own services quiet and send anything left
// to a proxy that does not exist.
const std::vector<std::string> browser_flags = {
    "--headless",
    "--remote-debugging-pipe",
    "--disable-gpu",
    "--disable-dev-shm-usage",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-extensions",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-default-apps",
    "--disable-sync",
    "--disable-breakpad",
    "--disable-domain-reliability",
    "--disable-features=Translate,MediaRouter,OptimizationHints,AutofillServerCommunication",
    "--metrics-recording-only",
    "--mute-audio",
    "--hide-scrollbars",
    "--font-render-hinting=none",
    "--proxy-server=127.0.0.1:9",
    "--proxy-bypass-list=<-loopback>",
    "--host-resolver-rules=MAP * ~NOTFOUND",
};

// The two ends of a one-way channel, whether a real pipe or a socket pair used in one direction.
struct Pipe {
  int read = -1;
  int write = -1;
};

std::expected<Pipe, std::string> make_pipe() {
  // Close-on-exec keeps these ends out of other programs this process may start; the browser gets
  // its own through dup2, which clears the flag on the copy.
  std::array<int, 2> fds{};
  if (::pipe2(fds.data(), O_CLOEXEC) != 0)
    return std::unexpected(std::string("pipe: ") + std::strerror(errno));
  return Pipe{fds[0], fds[1]};
}

// Commands travel over a socket pair rather than a pipe: writing to a browser that has just
// died then fails with EPIPE (MSG_NOSIGNAL) instead of raising SIGPIPE in this process.
std::expected<Pipe, std::string> make_command_channel() {
  std::array<int, 2> fds{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds.data()) != 0) {
    return std::unexpected(std::string("socketpair: ") + std::strerror(errno));
  }
  // Both ends of a socket pair are alike; the first is kept for send(), the second becomes the
  // browser's input.
  return Pipe{fds[1], fds[0]};
}

// The ids count only when change is true; their default of 0 is root's and must not be applied.
struct Identity {
  bool change = false;
  uid_t uid = 0;
  gid_t gid = 0;
};

// Root runs the browser as "nobody": the browser's sandbox needs an ordinary account.
std::expected<Identity, std::string> browser_identity() {
  // Any other account is kept as it is.
  if (::geteuid() != 0) return Identity{};
  // Looked up here, ahead of the fork, because getpwnam is not async-signal-safe.
  const passwd* entry = ::getpwnam("nobody");
  if (entry == nullptr) return std::unexpected(std::string("running as root needs the \"nobody\" account"));
  return Identity{true, entry->pw_uid, entry->pw_gid};
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void exec_browser(const Identity& identity, int commands, int answers, std::vector<char*>& argv,
                               std::vector<char*>& env) {
  // Move both ends above the target numbers first, so neither dup2 overwrites the other.
  const int high_commands = ::fcntl(commands, F_DUPFD, 10);
  const int high_answers = ::fcntl(answers, F_DUPFD, 10);
  if (high_commands < 0 || high_answers < 0) ::_exit(127);
  // With answers at 3, for example, a direct dup2 of commands onto 3 would have closed it; the
  // copies at 10 or above are out of reach.
  if (::dup2(high_commands, 3) < 0 || ::dup2(high_answers, 4) < 0) ::_exit(127);
  if (const int null = ::open("/dev/null", O_RDWR); null >= 0) {
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  // Closes the high copies and whatever else was inherited, so the browser holds 0 to 4 alone. The
  // loop stands in where the kernel lacks close_range.
  if (::close_range(5, ~0U, 0) != 0) {
    for (int fd = 5; fd < 65536; ++fd) ::close(fd);
  }
  // The order matters: once setuid has given up root, the groups can no longer be changed. A
  // failed step ends the child rather than running the browser with root's rights. The
  // parent-death signal is set afterwards because a change of user clears it.
  if (identity.change &&
      (::setgroups(0, nullptr) != 0 || ::setgid(identity.gid) != 0 || ::setuid(identity.uid) != 0)) {
    ::_exit(127);
  }
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ::execve(argv[0], argv.data(), env.data());
  ::_exit(127);
}

}  // namespace

std::expected<std::unique_ptr<BrowserProcess>, std::string> BrowserProcess::start(
    const std::filesystem::path& executable) {
  // Checked early for a clear message: a failed execve would show only as a child that exits with
  // 127.
  if (::access(executable.c_str(), X_OK) != 0) {
    return std::unexpected("the browser " + executable.string() + " cannot be run: " + std::strerror(errno));
  }
  auto identity = browser_identity();
  if (!identity) return std::unexpected(identity.error());

  // mkdtemp replaces the X's in this string, so it must be writable and holds the real name
  // afterwards.
  std::string profile_template = (std::filesystem::temp_directory_path() / "reelmark-pdf-XXXXXX").string();
  if (::mkdtemp(profile_template.data()) == nullptr) {
    return std::unexpected(std::string("cannot make the browser's profile folder: ") + std::strerror(errno));
  }
  const std::filesystem::path profile = profile_template;
  // mkdtemp makes the folder for its owner alone, so "nobody" could not use it while root owns it.
  if (identity->change && ::chown(profile.c_str(), identity->uid, identity->gid) != 0) {
    std::filesystem::remove_all(profile);
    return std::unexpected(std::string("cannot hand the browser its profile folder: ") +
                           std::strerror(errno));
  }

  auto commands = make_command_channel();
  auto answers = make_pipe();
  if (!commands || !answers) {
    std::filesystem::remove_all(profile);
    return std::unexpected(!commands ? commands.error() : answers.error());
  }

  std::vector<std::string> args{executable.string()};
  args.insert(args.end(), browser_flags.begin(), browser_flags.end());
  args.push_back("--user-data-dir=" + profile.string());
  args.emplace_back("about:blank");
  const std::vector<std::string> environment{
      "HOME=" + profile.string(), "XDG_CONFIG_HOME=" + profile.string(), "XDG_CACHE_HOME=" + profile.string(),
      "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  // Built before the fork, since the child must not allocate. The pointers lead into args and
  // environment, which must stay unchanged until then.
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (const auto& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) exec_browser(*identity, commands->read, answers->write, argv, env);
  // Saved before the closes can overwrite errno. The parent gives up the child's ends at once:
  // while it held the write end of answers, receive() would never see the end of the stream.
  const int fork_error = errno;
  ::close(commands->read);
  ::close(answers->write);
  if (pid < 0) {
    ::close(commands->write);
    ::close(answers->read);
    std::filesystem::remove_all(profile);
    return std::unexpected(std::string("cannot start the browser: ") + std::strerror(fork_error));
  }
  // The constructor is private, which rules out make_unique. From here the object owns the
  // descriptors and the folder.
  return std::unique_ptr<BrowserProcess>(new BrowserProcess(pid, commands->write, answers->read, profile));
}

BrowserProcess::BrowserProcess(pid_t pid, int to_browser, int from_browser, std::filesystem::path profile)
    : pid_(pid), to_browser_(to_browser), from_browser_(from_browser), profile_(std::move(profile)) {}

// The browser is killed first so that it no longer writes to the folder being removed. No thread
// may still be in send() or receive(), as their descriptors close here. The error_code form keeps
// a failed removal from throwing out of a destructor.
BrowserProcess::~BrowserProcess() {
  kill();
  ::close(to_browser_);
  ::close(from_browser_);
  std::error_code ignored;
  std::filesystem::remove_all(profile_, ignored);
}

// The lock covers the whole message, since one message may take several writes and another
// thread's bytes must not land between them.
bool BrowserProcess::send(std::string_view message) {
  std::lock_guard lock(write_mutex_);
  std::string framed(message);
  framed.push_back('\0');
  std::string_view rest = framed;
  while (!rest.empty()) {
    const ssize_t written = ::send(to_browser_, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    // Part of the message may already be out, so the stream cannot be resumed after a false.
    if (written <= 0) return false;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A read may bring several messages or part of one, so pending_ is searched before reading again:
// after "ab", NUL, "cd" the call returns "ab" and keeps "cd" until its NUL arrives.
std::optional<std::string> BrowserProcess::receive() {
  for (;;) {
    if (const auto end = pending_.find('\0'); end != std::string::npos) {
      std::string message = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return message;
    }
    std::array<char, 64 * 1024> chunk{};
    const ssize_t got = ::read(from_browser_, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    // End of stream and read errors end alike; an unfinished message is not delivered.
    if (got <= 0) return std::nullopt;
    pending_.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

void BrowserProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  // Waits until the process is gone and reaps it, so no zombie is left; a signal just restarts the
  // wait.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Makes a second call, such as the destructor's, do nothing instead of signalling a number the
  // system may have given to another process.
  pid_ = -1;
}

}  // namespace reelmark::backend::functions::pdf
