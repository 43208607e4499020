#pragma once
// Services by path prefix. Each service registers one handler for its prefix ("/auth/v1",
// "/rest/v1", …); the longest matching prefix wins, and "/rest/v1" matches "/rest/v1" and
// "/rest/v1/…" but not "/rest/v10".
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.hpp"
#include "http/message.hpp"

namespace reelmark::backend::http {

// Called on a worker thread, several at once; it may block on the database.
using Handler = std::function<Response(const Request&, const db::Caller&)>;

struct UpgradeRequest;
// Takes over a connection that asks for a WebSocket upgrade and passed the gate: returns true
// once it owns the connection, false to have the request answered by the handler as plain
// HTTP. Runs on the connection's strand, so it must not block.
using UpgradeHandler = std::function<bool(UpgradeRequest&)>;

// The error body a service's client reads: the table API's {code, message, details, hint},
// the auth API's {code, error_code, msg}, the storage API's {statusCode, error, message} or the
// server functions' {code, error}, whose callers read the error text.
enum class ErrorStyle { rest, auth, storage, functions };

struct Route {
  std::string prefix;
  Handler handler;
  ErrorStyle errors = ErrorStyle::rest;
  std::size_t body_limit = 10 * 1024 * 1024;  // bytes; a larger body is refused with 413
  // Paths under these prefixes also answer requests without an API key, as anon: links that
  // a browser opens from an e-mail or a provider's redirect carry no headers.
  std::vector<std::string> open = {};
  UpgradeHandler upgrade = {};  // for services that speak WebSocket
  // The service looks a token's session up itself and answers an ended one in its own words,
  // so the gate lets tokens of ended sessions through to it.
  bool checks_sessions = false;
};

// Whether path is prefix itself or lies below it ("/a/b" is under "/a", "/ab" is not).
[[nodiscard]] bool is_under(std::string_view path, std::string_view prefix);

class Router {
 public:
  void add(Route route);
  // The route for a decoded path, or nullptr.
  [[nodiscard]] const Route* find(std::string_view path) const;

 private:
  std::vector<Route> routes_;
};

}  // namespace reelmark::backend::http
