/*
 * Connects to a Unix socket through GIO and exchanges one message for a one-byte answer. connect
 * ends in a sender, in nullopt or in error text; the sender owns the connection that hand_over
 * then writes to and reads from.
 */
#include "plugins/single_instance/handoff_sender.hpp"

#include <gio/gunixsocketaddress.h>

namespace reelmark::shell::plugins::single_instance {

std::expected<std::optional<HandoffSender>, std::string> HandoffSender::connect(
    const std::filesystem::path& socket, std::chrono::seconds timeout) {
  const auto client = platform::GObjectPtr<GSocketClient>::adopt(g_socket_client_new());
  // Set before connecting, because the client passes its time-out on to the socket it creates; the
  // write and the read in hand_over are bounded by it too.
  g_socket_client_set_timeout(client.get(), static_cast<guint>(timeout.count()));
  const auto address = platform::GObjectPtr<GSocketAddress>::adopt(g_unix_socket_address_new(socket.c_str()));
  GError* raw = nullptr;
  auto connection = platform::GObjectPtr<GSocketConnection>::adopt(
      g_socket_client_connect(client.get(), G_SOCKET_CONNECTABLE(address.get()), nullptr, &raw));
  const platform::GErrorPtr error(raw);
  if (connection) return HandoffSender(std::move(connection));
  // The caller removes the socket file on nullopt, so only these two codes may lead there. A
  // time-out or a permission failure must stay an error, or a slow instance would be taken for an
  // absent one.
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ||
      g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED)) {
    return std::nullopt;
  }
  return std::unexpected("cannot connect to " + socket.string() + ": " + error->message);
}

std::expected<void, std::string> HandoffSender::hand_over(const Handoff& handoff) {
  const auto message = encode_handoff(handoff);
  if (!message) return std::unexpected(message.error());
  GIOStream* stream = G_IO_STREAM(connection_.get());
  GError* raw = nullptr;
  if (!g_output_stream_write_all(g_io_stream_get_output_stream(stream), message->data(), message->size(),
                                 nullptr, nullptr, &raw)) {
    const platform::GErrorPtr error(raw);
    return std::unexpected(std::string("cannot send the launch to the running instance: ") + error->message);
  }
  char answer = 0;
  gsize read = 0;
  if (!g_input_stream_read_all(g_io_stream_get_input_stream(stream), &answer, 1, &read, nullptr, &raw)) {
    const platform::GErrorPtr error(raw);
    return std::unexpected(std::string("the running instance did not answer: ") + error->message);
  }
  // A peer that closes without answering is no read error: the call succeeds with a count of 0, so
  // the count is tested as well as the byte.
  if (read != 1 || answer != kAcknowledgement) {
    return std::unexpected(std::string("the running instance refused the launch"));
  }
  return {};
}

}  // namespace reelmark::shell::plugins::single_instance
