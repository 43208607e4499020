#pragma once
// The backend under measurement: `reelmark-backend serve` on a temporary data directory, its
// address and keys, stopped with SIGTERM when this object goes.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace reelmark::bench {

class BackendProcess {
 public:
  // Starts the binary (with any further arguments of `serve`, such as another migrations
  // folder) and waits for its "listening on" line; throws when it exits first. Without a
  // data directory it runs on a temporary one, removed when it stops; one given is kept.
  explicit BackendProcess(const std::filesystem::path& binary, const std::vector<std::string>& arguments = {},
                          const std::filesystem::path& data_dir = {});
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  [[nodiscard]] const std::string& url() const noexcept { return url_; }
  [[nodiscard]] std::uint16_t port() const;
  [[nodiscard]] const std::string& anon_key() const noexcept { return anon_key_; }
  [[nodiscard]] const std::string& secret() const noexcept { return secret_; }
  [[nodiscard]] const std::string& service_key() const noexcept { return service_key_; }
  // libpq connection string of the embedded cluster (its owner, over the socket).
  [[nodiscard]] std::string conninfo() const;
  [[nodiscard]] pid_t pid() const noexcept { return pid_; }

 private:
  std::filesystem::path data_dir_;
  bool temporary_ = false;
  pid_t pid_ = -1;
  std::string url_;
  std::string anon_key_;
  std::string service_key_;
  std::string secret_;
};

}  // namespace reelmark::bench
