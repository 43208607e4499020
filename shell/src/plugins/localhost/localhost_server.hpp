// The localhost asset server: HTTP/1.1 with keep-alive over the embedded page table, for the main
// window's origin "http://localhost:<port>". It binds loopback addresses only (127.0.0.1, and ::1
// where the system has it), whatever the host name; a port that cannot be bound is an error
// value, never a quiet move to another port, so the caller can refuse to load the page.
// GET and HEAD only (others: 405); a request head over `max_header_bytes`, a body, or a client
// slower than the time-outs closes that connection without holding up anyone else. Files go out
// as the table stores them (Brotli) to clients that accept it, else as plain bytes
// (served_assets.hpp). When answering a request throws, the client gets a 500 and the
// connection is closed; the server goes on.
//
// Threads: one accept thread and `workers` threads that run the connections; `stop` (or the
// destructor) closes the listeners and every connection and joins all of them. The table is only
// read, and must outlive the server.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/embedded_assets.hpp"
#include "platform/assets/served_assets.hpp"

namespace reelmark::shell::plugins::localhost {

struct ServerOptions {
  std::size_t workers = 2;
  std::size_t max_header_bytes = 16 * 1024;
  // Time for one whole request head to arrive (also the idle time allowed between keep-alive
  // requests), and for one answer to be written.
  std::chrono::milliseconds read_timeout{std::chrono::seconds(30)};
  std::chrono::milliseconds write_timeout{std::chrono::seconds(60)};
  // The page's content-security policy, sent with every answer (HTML pages get it with
  // their script hashes added). Every answer also says "X-Content-Type-Options: nosniff".
  std::optional<std::string> content_security_policy;
};

// The answer to one GET or HEAD: its request target, and whether the client accepts Brotli. The
// body must stay valid as long as the server runs. Called on the server's worker threads.
using Answerer = std::function<assets::ServedAnswer(std::string_view target, bool brotli)>;

class LocalhostServer {
 public:
  // `host` must name the loopback ("localhost", "127.0.0.1" or "::1"); port 0 picks a free port
  // (see `port()`). Errors say which address and port could not be bound, and why.
  [[nodiscard]] static std::expected<std::unique_ptr<LocalhostServer>, std::string> start(
      const assets::EmbeddedAssets& table, std::string_view host, std::uint16_t port,
      ServerOptions options = {});
  // The same server over answers of the caller's own.
  [[nodiscard]] static std::expected<std::unique_ptr<LocalhostServer>, std::string> start(
      Answerer answerer, std::string_view host, std::uint16_t port, ServerOptions options = {});

  ~LocalhostServer();
  LocalhostServer(const LocalhostServer&) = delete;
  LocalhostServer& operator=(const LocalhostServer&) = delete;

  // The port the listeners are bound to.
  [[nodiscard]] std::uint16_t port() const;

  // Stops accepting, closes every connection and joins the threads. Idempotent.
  void stop();

  class Impl;

 private:
  explicit LocalhostServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace reelmark::shell::plugins::localhost
