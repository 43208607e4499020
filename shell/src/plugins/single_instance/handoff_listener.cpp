/*
 * Accepts connections on a Unix socket and reads one message from each through a chain of GLib
 * callbacks. on_incoming starts the header read, on_header learns the body's length and starts the
 * body read, on_body decodes the message, calls the receiver and sends the acknowledgement, and
 * on_acknowledged finishes. A heap-allocated Reader travels along as the callback data: each later
 * callback takes ownership and gives it up only to start the next step, so an early return frees
 * it. The steps share one cancellable, which the destructor cancels.
 */
#include "plugins/single_instance/handoff_listener.hpp"

#include <gio/gunixsocketaddress.h>
#include <unistd.h>

#include "plugins/log/log.hpp"
#include "plugins/single_instance/log_target.hpp"

namespace reelmark::shell::plugins::single_instance {
namespace {

// A sender that has connected has its whole message ready; one that stalls this long is dropped.
constexpr guint kReadTimeoutSeconds = 5;

}  // namespace

// One accepted connection, alive until its message is handled or dropped.
struct HandoffListener::Reader {
  Reader(HandoffListener* owner, GSocketConnection* accepted)
      : listener(owner), connection(platform::GObjectPtr<GSocketConnection>::ref(accepted)) {}

  // Not owned, and gone once the listener is destroyed: callbacks must rule out cancellation
  // before they use it.
  HandoffListener* listener;
  platform::GObjectPtr<GSocketConnection> connection;
  // The asynchronous reads write straight into header and body, so the Reader must stay at one
  // address and neither string may be resized while a read is running.
  std::string header = std::string(kHeaderBytes, '\0');
  std::string body;

  GInputStream* input() const { return g_io_stream_get_input_stream(G_IO_STREAM(connection.get())); }
  GOutputStream* output() const { return g_io_stream_get_output_stream(G_IO_STREAM(connection.get())); }
};

HandoffListener::HandoffListener(std::filesystem::path socket, Receiver receiver)
    : socket_(std::move(socket)),
      receiver_(std::move(receiver)),
      service_(platform::GObjectPtr<GSocketService>::adopt(g_socket_service_new())),
      cancellable_(platform::GObjectPtr<GCancellable>::adopt(g_cancellable_new())) {}

std::expected<std::unique_ptr<HandoffListener>, std::string> HandoffListener::start(
    const std::filesystem::path& socket, Receiver receiver) {
  std::unique_ptr<HandoffListener> listener(new HandoffListener(socket, std::move(receiver)));
  const auto address = platform::GObjectPtr<GSocketAddress>::adopt(g_unix_socket_address_new(socket.c_str()));
  GError* raw = nullptr;
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(listener->service_.get()), address.get(),
                                     G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr,
                                     &raw)) {
    const platform::GErrorPtr error(raw);
    // The listener is destroyed on this return, and its destructor unlinks any path that is not
    // empty.
    listener->socket_.clear();  // not ours to remove
    return std::unexpected("cannot listen on " + socket.string() + ": " + error->message);
  }
  // The signal keeps a raw pointer to the listener. It stays valid because the object lives on the
  // heap and cannot be copied, and the destructor disconnects the handler.
  listener->incoming_ = platform::SignalConnection(listener->service_.get(), "incoming",
                                                   G_CALLBACK(on_incoming), listener.get());
  g_socket_service_start(listener->service_.get());
  return listener;
}

HandoffListener::~HandoffListener() {
  if (!socket_.empty()) ::unlink(socket_.c_str());
  // Disconnecting comes before the rest so that no new Reader can be created with a pointer to
  // this object. Cancelling then makes the pending operations end with G_IO_ERROR_CANCELLED, and
  // their callbacks free their readers.
  incoming_.disconnect();
  g_cancellable_cancel(cancellable_.get());
  g_socket_service_stop(service_.get());
  g_socket_listener_close(G_SOCKET_LISTENER(service_.get()));
}

gboolean HandoffListener::on_incoming(GSocketService*, GSocketConnection* connection, GObject*,
                                      gpointer self) {
  auto* listener = static_cast<HandoffListener*>(self);
  // The timeout limits each wait on the socket, not the whole message; when it expires the read
  // fails and the next callback drops the connection.
  g_socket_set_timeout(g_socket_connection_get_socket(connection), kReadTimeoutSeconds);
  // Ownership passes through the C callback as a raw pointer; on_header takes it back into a
  // unique_ptr.
  auto* reader = new Reader(listener, connection);
  g_input_stream_read_all_async(reader->input(), reader->header.data(), kHeaderBytes, G_PRIORITY_DEFAULT,
                                listener->cancellable_.get(), on_header, reader);
  return TRUE;
}

void HandoffListener::on_header(GObject* stream, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Reader> reader(static_cast<Reader*>(data));
  GError* raw = nullptr;
  gsize read = 0;
  const bool done = g_input_stream_read_all_finish(G_INPUT_STREAM(stream), result, &read, &raw);
  const platform::GErrorPtr error(raw);
  // This must come before any use of reader->listener, because cancellation comes from the
  // listener's destructor.
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;  // shutting down
  if (!done) {
    log::warn(kLogTarget, "dropped a second launch's message: {}", error->message);
    return;
  }
  // A sender that closes early makes the read succeed with fewer bytes, so body_length gets only
  // those that arrived and not the zero filling behind them.
  const auto size = body_length(std::string_view(reader->header).substr(0, read));
  if (!size) {
    log::warn(kLogTarget, "dropped a second launch's message: {}", size.error());
    return;
  }
  reader->body.resize(*size);
  Reader* next = reader.release();
  g_input_stream_read_all_async(next->input(), next->body.data(), next->body.size(), G_PRIORITY_DEFAULT,
                                next->listener->cancellable_.get(), on_body, next);
}

void HandoffListener::on_body(GObject* stream, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Reader> reader(static_cast<Reader*>(data));
  GError* raw = nullptr;
  gsize read = 0;
  const bool done = g_input_stream_read_all_finish(G_INPUT_STREAM(stream), result, &read, &raw);
  const platform::GErrorPtr error(raw);
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  // An early close is not a GLib error: if the header announced 100 bytes and 60 came, done is
  // true and read is 60. The count is what reveals it, and error is then null.
  if (!done || read != reader->body.size()) {
    log::warn(kLogTarget, "dropped a second launch's message: {}",
              error ? error->message : "the message ended early");
    return;
  }
  const auto handoff = decode_handoff_body(reader->body);
  if (!handoff) {
    log::warn(kLogTarget, "dropped a second launch's message: {}", handoff.error());
    return;
  }
  // The receiver runs to its end before the acknowledgement is written, so a sender that gets the
  // byte knows its message was passed on.
  reader->listener->receiver_(*handoff);
  Reader* next = reader.release();
  g_output_stream_write_all_async(next->output(), &kAcknowledgement, 1, G_PRIORITY_DEFAULT,
                                  next->listener->cancellable_.get(), on_acknowledged, next);
}

void HandoffListener::on_acknowledged(GObject* stream, GAsyncResult* result, gpointer data) {
  // The reader and its connection go here; closing tells the sender nothing more comes.
  const std::unique_ptr<Reader> reader(static_cast<Reader*>(data));
  GError* raw = nullptr;
  g_output_stream_write_all_finish(G_OUTPUT_STREAM(stream), result, nullptr, &raw);
  const platform::GErrorPtr error(raw);
  // The message has already been handled at this point, so a failed write loses nothing but the
  // answer and is logged only at debug level.
  if (error && !g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    log::debug(kLogTarget, "the second launch left before its acknowledgement: {}", error->message);
  }
}

}  // namespace reelmark::shell::plugins::single_instance
