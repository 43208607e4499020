#pragma once
// A DevTools protocol client on one browser process. Commands carry an id and wait for the
// answer with that id; events are handled on the reader thread. Every request a page makes is
// paused by the Fetch domain (enabled per page) and refused here, so no page reaches the
// network, whatever its HTML asks for.
//
// Threads: a reader thread owns the pipe's reading end and answers paused requests; call()
// runs on any thread, several at once. When the browser exits, every waiting call fails with
// browser_gone and alive() turns false.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "functions/pdf/browser_process.hpp"

namespace reelmark::backend::functions::pdf {

using Clock = std::chrono::steady_clock;

struct CallError {
  enum class Kind { timed_out, browser_gone, failed };
  Kind kind;
  std::string message;
};

class DevTools {
 public:
  // Starts the browser (executable) and the reader; the error says why it could not start.
  [[nodiscard]] static std::expected<std::unique_ptr<DevTools>, std::string> launch(
      const std::filesystem::path& executable);
  ~DevTools();
  DevTools(const DevTools&) = delete;
  DevTools& operator=(const DevTools&) = delete;

  // Sends method with params (to the page of session_id, or to the browser when empty) and
  // waits for its result until deadline.
  [[nodiscard]] std::expected<nlohmann::json, CallError> call(const std::string& method,
                                                              nlohmann::json params,
                                                              const std::string& session_id,
                                                              Clock::time_point deadline);
  // Sends without waiting for the answer.
  void post(const std::string& method, nlohmann::json params, const std::string& session_id);

  // Ends the browser at once (one that no longer answers); waiting calls fail with browser_gone.
  void kill() { process_->kill(); }
  [[nodiscard]] bool alive() const { return alive_; }
  [[nodiscard]] pid_t pid() const { return process_->pid(); }
  // Requests that pages tried to make and that were refused, since the browser started.
  [[nodiscard]] std::uint64_t refused_requests() const { return refused_; }

 private:
  explicit DevTools(std::unique_ptr<BrowserProcess> process);
  void read_loop();
  void fail_waiting(const std::string& session_id, const CallError& error);

  struct Waiting {
    std::string session_id;
    std::promise<std::expected<nlohmann::json, CallError>> answer;
  };

  std::unique_ptr<BrowserProcess> process_;
  std::atomic<bool> alive_{true};
  std::atomic<std::int64_t> next_id_{1};
  std::atomic<std::uint64_t> refused_{0};
  std::mutex waiting_mutex_;
  std::map<std::int64_t, Waiting> waiting_;
  std::thread reader_;
};

}  // namespace reelmark::backend::functions::pdf
