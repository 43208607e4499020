/*
 * Sends blocking HTTP requests one after another over a single TCP connection to the loopback
 * address. The constructor connects, and each send writes a request and reads the full response
 * before it returns, so one object must not be used by two threads at once. Network errors come
 * out as exceptions, and nothing reconnects after one.
 */
#include "http_client.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace reelmark::bench {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = boost::beast::http;

struct HttpClient::State {
  // Declared first because the stream is built on it and must be destroyed before it.
  asio::io_context ioc;
  beast::tcp_stream stream{ioc};
  // Kept between calls, since a read may take in more bytes than the current response needs.
  beast::flat_buffer buffer;
};

HttpClient::HttpClient(std::uint16_t port) : state_(std::make_unique<State>()) {
  state_->stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
  // Sends small requests at once; otherwise Nagle's algorithm could hold them back and add to the
  // measured latency.
  state_->stream.socket().set_option(asio::ip::tcp::no_delay(true));
}

// Defined here because unique_ptr needs the complete State to delete it.
HttpClient::~HttpClient() = default;

int HttpClient::send(const std::string& method, const std::string& target,
                     const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body,
                     std::string* answer, std::string* server_timing) {
  wire::request<wire::string_body> request{wire::string_to_verb(method), target, 11};
  request.set(wire::field::host, "127.0.0.1");
  // set replaces a field of the same name, so a caller can override Host, and of two equal names
  // the last one wins.
  for (const auto& [name, value] : headers) request.set(name, value);
  request.body() = body;
  // Derives Content-Length from the body, so it has to come after the body is set.
  request.prepare_payload();
  wire::write(state_->stream, request);
  wire::response<wire::string_body> response;
  wire::read(state_->stream, state_->buffer, response);
  if (answer != nullptr) *answer = std::move(response.body());
  if (server_timing != nullptr) {
    server_timing->clear();
    for (const auto& field : response) {
      // A response may repeat this field, so all fields are walked and not just the first match
      // taken.
      if (!beast::iequals(field.name_string(), "Server-Timing")) continue;
      if (!server_timing->empty()) *server_timing += ", ";
      server_timing->append(field.value().data(), field.value().size());
    }
  }
  return static_cast<int>(response.result_int());
}

}  // namespace reelmark::bench
