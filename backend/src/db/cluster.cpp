/*
 * Runs a private PostgreSQL server as a child process for the lifetime of a Cluster object. The
 * constructor does all the work in a fixed order: directories, log, initdb when no cluster exists,
 * stale lock, then the server, polled until it answers. Each step relies on the ones before it,
 * and failures throw with a message for the operator. Output of initdb and the server goes through
 * an OutputCapture into the log, whose tail is quoted when either fails.
 */
#include "db/cluster.hpp"

#include <libpq-fe.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <spdlog/spdlog.h>

#include "files/atomic_file.hpp"

namespace reelmark::backend::db {
namespace fs = std::filesystem;
namespace {

constexpr auto start_timeout = std::chrono::seconds(60);
// Applies to each signal separately, so the destructor may block for up to two minutes.
constexpr auto stop_timeout = std::chrono::seconds(60);
// The socket's name must fit sun_path (108 bytes including the terminator).
constexpr std::size_t socket_path_limit = 107;

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

void make_private_dir(const fs::path& dir, const std::optional<Account>& account) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) fail("cannot create " + dir.string() + ": " + error.message());
  if (account && ::chown(dir.c_str(), account->uid, account->gid) != 0) {
    fail("cannot give " + dir.string() + " to " + account->name + ": " + std::strerror(errno));
  }
  // The mode is set explicitly because the umask shapes what create_directories makes, and
  // PostgreSQL refuses a data directory that is open to others.
  if (::chmod(dir.c_str(), 0700) != 0) {
    fail("cannot make " + dir.string() + " private: " + std::strerror(errno));
  }
}

// A live (not zombie) PostgreSQL process: /proc/<pid>/stat reads "<pid> (<name>) <state> …".
bool is_running_postgres(pid_t pid) {
  // A process that is gone has no such file; stat then stays empty and the result is false.
  // Checking the name keeps a reused pid of some unrelated program from passing for the server.
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(in, stat);
  const auto open = stat.find('(');
  // Searched from the end, since a process name may itself contain a parenthesis. In "42
  // (postgres) S 1" the closing one is at index 12 and the state at 14, hence close + 2.
  const auto close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 2 >= stat.size()) {
    return false;
  }
  const auto name = stat.substr(open + 1, close - open - 1);
  return (name == "postgres" || name == "postmaster") && stat[close + 2] != 'Z';
}

}  // namespace

// The paths are built from options_, not options, which has been moved from by then. That relies
// on options_ being declared before them.
Cluster::Cluster(ClusterOptions options)
    : options_(std::move(options)),
      account_(child_account()),
      pg_dir_(options_.data_dir / "pg"),
      socket_dir_(options_.data_dir / "run"),
      log_path_(options_.data_dir / "postgres.log") {
  // The name adds 18 characters to the data directory, "/run" and "/.s.PGSQL.5432", so a directory
  // path of up to 89 fits. The port must match the one in conninfo_.
  const auto socket = socket_dir_ / ".s.PGSQL.5432";
  if (socket.string().size() > socket_path_limit) {
    fail("the data directory path is too long for the database socket " + socket.string() + " (at most " +
         std::to_string(socket_path_limit) + " characters)");
  }
  conninfo_ = "host=" + socket_dir_.string() + " port=5432 dbname=postgres user=postgres";
  prepare_directories();
  open_log();
  // A cluster arrives in pg_dir_ by rename, already complete, so finding PG_VERSION there means
  // initdb had finished.
  if (!fs::exists(pg_dir_ / "PG_VERSION")) create_cluster();
  clear_stale_lock();
  start();
}

Cluster::~Cluster() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGINT);  // fast shutdown: roll back open transactions, checkpoint, exit
  // SIGQUIT makes the server quit without a checkpoint; it then recovers from its write-ahead log
  // at the next start.
  if (!wait_exit(pid_, stop_timeout)) {
    spdlog::error("the database did not stop within {} s, sending SIGQUIT", stop_timeout.count());
    ::kill(pid_, SIGQUIT);
    (void)wait_exit(pid_, stop_timeout);
  }
  // The capture ends only after the wait, so the server's shutdown messages can still reach the
  // log.
  output_.reset();
  spdlog::info("database stopped");
}

void Cluster::prepare_directories() {
  std::error_code error;
  fs::create_directories(options_.data_dir, error);
  if (error) fail("cannot create " + options_.data_dir.string() + ": " + error.message());
  if (account_) {
    // The database's user must pass through the data directory to its own folders in it.
    struct stat info {};
    // Adds just the search bit for others: 0750 becomes 0751, which lets the user pass through
    // without listing the directory. The 07777 mask strips the file type from st_mode.
    if (::stat(options_.data_dir.c_str(), &info) == 0 && (info.st_mode & S_IXOTH) == 0 &&
        ::chmod(options_.data_dir.c_str(), (info.st_mode & 07777) | S_IXOTH) != 0) {
      fail("cannot open " + options_.data_dir.string() + " to the " + account_->name +
           " user: " + std::strerror(errno));
    }
    if (!can_reach(account_, options_.data_dir)) {
      fail("the " + account_->name + " user cannot reach " + options_.data_dir.string() +
           ": give every directory above it search permission, or choose a data directory "
           "elsewhere (e.g. under /var/lib or /tmp)");
    }
  }
  make_private_dir(socket_dir_, account_);
}

void Cluster::create_cluster() {
  // initdb writes into a side folder that is renamed into place when complete, so a crash
  // during the first start leaves no half cluster behind.
  const auto building = options_.data_dir / "pg.init";
  std::error_code error;
  // Leftovers of an interrupted first start must go, because initdb refuses a directory that is
  // not empty.
  fs::remove_all(building, error);
  make_private_dir(building, account_);
  spdlog::info("creating the database cluster in {}", pg_dir_.string());
  OutputCapture output(*log_);
  const pid_t pid = spawn({.argv = {(options_.bin_dir / "initdb").string(), "-D", building.string(), "-U",
                                    "postgres", "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8"},
                           .account = account_,
                           .output_fd = output.child_end(),
                           .stop_with_parent = true});
  output.close_child_end();
  const auto status = wait_exit(pid, std::chrono::minutes(5));
  // Finished before log_tail reads the file, so the quoted text includes the last output.
  output.finish();
  // An empty status means the wait timed out. It compares unequal to 0 as well, so one test covers
  // both failures.
  if (status != 0) {
    fail("initdb failed (exit " + (status ? std::to_string(*status) : "time-out") + "):\n" + log_tail());
  }
  // Both paths lie directly in the data directory, so this is normally a rename within one file
  // system and pg appears in one step.
  fs::rename(building, pg_dir_, error);
  if (error) fail("cannot move the new cluster to " + pg_dir_.string() + ": " + error.message());
}

void Cluster::clear_stale_lock() {
  const auto lock = pg_dir_ / "postmaster.pid";
  std::ifstream in(lock);
  if (!in) return;
  pid_t pid = 0;
  in >> pid;
  in.close();
  // A postmaster whose backend was killed shuts itself down; give it time to finish.
  for (int i = 0; i < 100 && pid > 0 && is_running_postgres(pid); ++i) {
    // 100 rounds of 100 ms give the old server about ten seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (pid > 0 && is_running_postgres(pid)) {
    fail("a PostgreSQL server (pid " + std::to_string(pid) + ") still runs on " + pg_dir_.string() +
         "; stop it before starting the backend");
  }
  spdlog::warn("removing the stale lock of postmaster {} that is gone", pid);
  std::error_code error;
  fs::remove(lock, error);
  fs::remove(socket_dir_ / ".s.PGSQL.5432.lock", error);
}

void Cluster::start() {
  output_.emplace(*log_);
  // logging_collector=off keeps the server's messages on the output handed to it here, where the
  // capture picks them up. wal_level=logical is what logical decoding needs.
  pid_ = spawn({.argv = {(options_.bin_dir / "postgres").string(), "-D", pg_dir_.string(), "-c",
                         "listen_addresses=", "-c", "unix_socket_directories=" + socket_dir_.string(), "-c",
                         "fsync=on", "-c", "wal_level=logical", "-c", "logging_collector=off"},
                .account = account_,
                .output_fd = output_->child_end(),
                .stop_with_parent = true});
  output_->close_child_end();
  const auto deadline = std::chrono::steady_clock::now() + start_timeout;
  while (PQping(conninfo_.c_str()) != PQPING_OK) {
    // A zero wait only polls. Checking for an exit in each round reports a server that fails at
    // once without sitting out the 60 seconds.
    if (const auto status = wait_exit(pid_, std::chrono::milliseconds(0))) {
      pid_ = -1;
      output_->finish();
      fail("the database server exited with status " + std::to_string(*status) + " while starting:\n" +
           log_tail());
    }
    // A constructor that throws never runs the destructor, so the child has to be stopped here.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid_, SIGQUIT);
      (void)wait_exit(pid_, stop_timeout);
      pid_ = -1;
      output_->finish();
      fail("the database server did not accept connections within " + std::to_string(start_timeout.count()) +
           " s:\n" + log_tail());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  spdlog::info("database ready (postmaster pid {})", pid_);
}

void Cluster::open_log() {
  auto log = files::RotatingLog::open(log_path_, options_.log_limits);
  if (!log) fail(log.error());
  log_.emplace(std::move(*log));
}

std::string Cluster::log_tail() const {
  auto text = files::read_whole(log_path_).value_or("");
  constexpr std::size_t keep = 2000;
  // Keeps the last 2000 bytes, so the text can begin in the middle of a line.
  return text.size() > keep ? text.substr(text.size() - keep) : text;
}

}  // namespace reelmark::backend::db
