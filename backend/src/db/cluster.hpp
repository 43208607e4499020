#pragma once
// The embedded PostgreSQL 15 cluster in a data directory: <dir>/pg holds the cluster,
// <dir>/run its Unix socket (no TCP port), <dir>/postgres.log its output, capped in size with
// the last few files kept as postgres.log.1, .2 … The first start creates the cluster; every
// start clears a lock left by a crashed postmaster; the destructor stops it with a fast
// shutdown. The postmaster is told to shut down when this process dies, so a killed backend
// never leaves its cluster running.
//
// Threads: the server's output reaches the log through an OutputCapture, whose reader thread
// alone writes the log while a child runs; the rest is the constructing thread's.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "db/output_capture.hpp"
#include "db/process.hpp"
#include "files/rotating_log.hpp"

namespace reelmark::backend::db {

struct ClusterOptions {
  std::filesystem::path data_dir;
  std::filesystem::path bin_dir = "/usr/lib/postgresql/15/bin";
  files::LogLimits log_limits{};  // postgres.log's size cap and how many old files stay
};

class Cluster {
 public:
  // Creates (first run) and starts the cluster and waits until it accepts connections; throws
  // with the cause (and the end of the server's log) when it cannot.
  explicit Cluster(ClusterOptions options);
  ~Cluster();
  Cluster(const Cluster&) = delete;
  Cluster& operator=(const Cluster&) = delete;

  // libpq connection string for the cluster's superuser over the socket.
  [[nodiscard]] const std::string& conninfo() const noexcept { return conninfo_; }
  [[nodiscard]] pid_t postmaster_pid() const noexcept { return pid_; }

 private:
  void prepare_directories();
  void create_cluster();
  void clear_stale_lock();
  void open_log();
  void start();
  [[nodiscard]] std::string log_tail() const;

  ClusterOptions options_;
  std::optional<Account> account_;
  std::filesystem::path pg_dir_;
  std::filesystem::path socket_dir_;
  std::filesystem::path log_path_;
  std::optional<files::RotatingLog> log_;  // opened once the data directory exists
  std::optional<OutputCapture> output_;    // the running postmaster's; destroyed before log_
  std::string conninfo_;
  pid_t pid_ = -1;
};

}  // namespace reelmark::backend::db
