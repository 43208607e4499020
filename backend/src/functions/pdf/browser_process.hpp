#pragma once
// One headless Chromium process, spoken to over the DevTools pipe: the browser reads commands
// from its fd 3 and writes answers and events to its fd 4, each message a JSON text ended by a
// NUL byte. Started as root, the browser runs as "nobody" so that its own sandbox can confine
// the pages it prints; its profile is a fresh temporary folder removed when it stops.
//
// Threads: send() may be called from any thread (writes are serialised); receive() from one
// reader thread only.
#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::backend::functions::pdf {

class BrowserProcess {
 public:
  // Starts the browser; the error says why it could not start.
  [[nodiscard]] static std::expected<std::unique_ptr<BrowserProcess>, std::string> start(
      const std::filesystem::path& executable);
  ~BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;

  // Writes one message; false once the browser has gone.
  bool send(std::string_view message);
  // The next message, or nullopt once the browser has closed its end (it exited or crashed).
  [[nodiscard]] std::optional<std::string> receive();
  // Kills the browser at once; receive() then returns nullopt.
  void kill();
  [[nodiscard]] pid_t pid() const { return pid_; }

 private:
  BrowserProcess(pid_t pid, int to_browser, int from_browser, std::filesystem::path profile);

  pid_t pid_;
  int to_browser_;
  int from_browser_;
  std::filesystem::path profile_;
  std::mutex write_mutex_;
  std::string pending_;  // bytes read after the last complete message
};

}  // namespace reelmark::backend::functions::pdf
