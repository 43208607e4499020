// A small HTTP/1.1 server on a free loopback port for the updater's tests: fixed bodies by path,
// 404 otherwise, one request per connection. Stops and joins its thread when destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace reelmark::shell::plugins::updater::testing {

// Two threads meet here: the test calls put and url while serve runs on thread_. The bodies are
// guarded by mutex_ and stop_ is atomic; listener_ and port_ are set before the thread starts.
class ReleaseServer {
 public:
  ReleaseServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left at 0, so the system picks a free one, and getsockname writes it back into
    // address.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket already listens, so clients can connect as soon as the
    // constructor returns.
    thread_ = std::thread([this] { serve(); });
  }
  ReleaseServer(const ReleaseServer&) = delete;
  ReleaseServer& operator=(const ReleaseServer&) = delete;
  ~ReleaseServer() {
    // The thread still uses listener_, so it is stopped and joined before the socket is closed.
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  void put(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    // A second put for a path replaces its body for later requests.
    bodies_[path] = std::move(body);
  }
  [[nodiscard]] std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd ready{.fd = listener_, .events = POLLIN, .revents = 0};
      // The 50 ms limit lets the loop look at stop_ even when nobody connects.
      if (::poll(&ready, 1, 50) <= 0) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      answer(client);
      ::close(client);
    }
  }

  void answer(int client) {
    std::string request;
    char buffer[4096];
    // A request may arrive in pieces; the blank line ends its headers. A client that closes
    // earlier gets no reply.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, which gives "/a".
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    std::string status = "200 OK";
    std::string body;
    {
      // The body is copied under the lock, so a slow client does not hold up put.
      std::lock_guard lock(mutex_);
      const auto found = bodies_.find(path);
      if (found == bodies_.end()) {
        status = "404 Not Found";
        body = "not here";
      } else {
        body = found->second;
      }
    }
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body;
    // send may take only part of the reply. MSG_NOSIGNAL turns a closed connection into an error
    // instead of a signal that would end the test program.
    for (std::size_t sent = 0; sent < reply.size();) {
      const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::thread thread_;
};

}  // namespace reelmark::shell::plugins::updater::testing
