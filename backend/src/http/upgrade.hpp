#pragma once
// A request to switch a connection to WebSocket, handed by the HTTP session to the service
// whose route takes upgrades. The service moves the stream out to own the connection.
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "db/database.hpp"
#include "http/message.hpp"

namespace reelmark::backend::http {

struct UpgradeRequest {
  boost::beast::tcp_stream& stream;  // timeouts off; move it out to take the connection
  boost::beast::http::request<boost::beast::http::string_body>& message;  // for the handshake
  const Request& request;    // the same request as services see it: path, query, headers
  const db::Caller& caller;  // who the gate says it speaks for
};

}  // namespace reelmark::backend::http
