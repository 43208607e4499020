#pragma once
// One keep-alive HTTP/1.1 connection to the backend, used by one load thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace reelmark::bench {

class HttpClient {
 public:
  explicit HttpClient(std::uint16_t port);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Sends one request and reads the whole answer; returns the status (and the body into
  // answer, and every Server-Timing stage joined with ", " into server_timing, when given).
  int send(const std::string& method, const std::string& target,
           const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body = {},
           std::string* answer = nullptr, std::string* server_timing = nullptr);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace reelmark::bench
