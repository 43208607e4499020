/*
 * Opens a subscriber's WebSocket on loopback and joins it to one topic, blocking at each step:
 * connect, handshake with the anon key in the query, join frame, reply. On success the stream is
 * left open for the caller to read from.
 */
#include "change_socket.hpp"

#include <stdexcept>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace reelmark::bench {

namespace asio = boost::asio;
namespace beast = boost::beast;
using nlohmann::json;

void join_row_changes(ChangeSocket& ws, const BackendProcess& backend, const std::string& topic,
                      const json& change, const std::string& token) {
  beast::get_lowest_layer(ws).connect({asio::ip::make_address("127.0.0.1"), backend.port()});
  beast::get_lowest_layer(ws).socket().set_option(asio::ip::tcp::no_delay(true));
  ws.handshake("127.0.0.1", "/realtime/v1/websocket?vsn=2.0.0&apikey=" + backend.anon_key());
  // json::array wraps the single change explicitly, so the payload carries a list of one entry.
  const json join =
      json::array({"1",
                   "1",
                   topic,
                   "phx_join",
                   {{"config", {{"postgres_changes", json::array({change})}}}, {"access_token", token}}});
  ws.write(asio::buffer(join.dump()));
  beast::flat_buffer buffer;
  ws.read(buffer);
  // Only the first frame is read and taken as the reply. It must contain "ok" with its quotes; if
  // not, the whole frame goes into the exception.
  if (beast::buffers_to_string(buffer.data()).find("\"ok\"") == std::string::npos) {
    throw std::runtime_error("join refused: " + beast::buffers_to_string(buffer.data()));
  }
}

}  // namespace reelmark::bench
