#pragma once
// One client connection: reads a request (headers first, so the body limit can follow the
// service), hands it to a worker, writes the answer and waits for the next one while the
// client keeps the connection alive. Internal to the server.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "http/dispatch.hpp"
#include "http/errors.hpp"
#include "http/server.hpp"

namespace reelmark::backend::http {

struct SessionContext {
  const Dispatcher& dispatcher;
  boost::asio::thread_pool& workers;
  const ServerOptions& options;
  // Requests handed to a worker whose answer is not written yet; shutdown waits for them.
  std::atomic<std::size_t>& in_flight;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(boost::asio::ip::tcp::socket socket, const SessionContext& context);
  void start();

 private:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
  using Wire = boost::beast::http::response<boost::beast::http::string_body>;

  void read_header();
  void on_header(boost::beast::error_code error);
  void read_body();
  void on_body(boost::beast::error_code error);
  // Answers without reading what is left of the request, then closes the connection.
  void refuse(Refusal kind, std::string_view message);
  [[nodiscard]] std::string too_large_message() const;
  void send(Response response, bool keep_alive);
  void on_write(bool keep_alive, boost::beast::error_code error);
  // Half-closes, then reads and drops what the client still sends for a short while, so it
  // sees the answer instead of a reset connection.
  void linger();
  void close();

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  std::shared_ptr<Wire> wire_;  // the answer being written
  const SessionContext& context_;
  std::string path_;            // decoded path of the request being read
  std::size_t body_limit_ = 0;  // of the service it goes to
  bool head_ = false;
  bool answering_ = false;  // counted in in_flight
  std::chrono::steady_clock::time_point started_;
};

}  // namespace reelmark::backend::http
