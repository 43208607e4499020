/*
 * Runs one client's socket as chains of asynchronous calls: a read loop that collects a whole
 * message before decoding it, a write loop that sends one outbox frame at a time, and a timer that
 * rearms itself. Their handlers hold a shared pointer to the connection, so it must be owned by
 * one before start() and lives until the chains stop. Other threads only post work to the strand
 * and read two atomic counters. Once closing_ is set, nothing more is queued and the timer chain
 * ends.
 */
#include "realtime/connection.hpp"

#include <spdlog/spdlog.h>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

#include "tokens/jwt.hpp"

namespace reelmark::backend::realtime {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using nlohmann::json;

namespace {

// The size check runs after each read, so a message can pass the limit by at most this much before
// its bytes are dropped.
constexpr std::size_t read_chunk = 64 * 1024;
constexpr std::size_t address_prefix = 1024;  // enough for the refs and topic of any message
constexpr auto expiry_check = std::chrono::seconds(1);

// Carries only the address of a message that could not be decoded, so that error_reply() can
// answer it; event and payload stay empty.
Message addressed(const DecodeError& address) {
  return {address.join_ref, address.ref, address.topic.value_or("phoenix"), "", json::object(), std::nullopt};
}

}  // namespace

// Members are built in declaration order: ws_ must exist before the timer takes its executor, and
// channels_ comes last because it is handed this connection as its link.
Connection::Connection(std::shared_ptr<Core> core, beast::tcp_stream stream, db::Caller caller,
                       std::string api_key, Vsn vsn)
    : core_(std::move(core)),
      ws_(std::move(stream)),
      vsn_(vsn),
      outbox_(core_->limits.outbox),
      expiry_timer_(ws_.get_executor()),
      channels_(core_, *this, std::move(caller), std::move(api_key), vsn) {}

// No shared pointer can be made here any more, so finish() must set closing_ before the channels
// leave: a write started now would call shared_from_this() and throw.
Connection::~Connection() { finish(); }

void Connection::start(beast::http::request<beast::http::string_body> upgrade) {
  // Channel messages are small and wanted at once: no waiting to coalesce them.
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().set_option(asio::ip::tcp::no_delay(true), ignored);
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  // Between message_bytes and this higher limit a message is skipped and answered with an error;
  // past this one the read itself fails and the connection ends.
  ws_.read_message_max(core_->limits.frame_bytes);
  // async_accept() only refers to the request, so the handler shares ownership of it until the
  // handshake is over.
  auto request = std::make_shared<beast::http::request<beast::http::string_body>>(std::move(upgrade));
  ws_.async_accept(*request, [self = shared_from_this(), request](beast::error_code error) {
    if (error) {
      spdlog::debug("realtime: WebSocket handshake failed: {}", error.message());
      return;
    }
    self->read();
    self->watch_expiry();
  });
}

void Connection::send(Frame frame) {
  // Counted before posting, so that room() already sees the frame while it waits for the strand.
  ++posted_;
  asio::post(ws_.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
    --self->posted_;
    self->queue(std::move(frame));
  });
}

void Connection::send_all(std::vector<Frame> frames) {
  posted_ += frames.size();
  // One post for the whole batch keeps its frames together and in order. The count goes down even
  // for frames that queue() drops because the connection is closing.
  asio::post(ws_.get_executor(), [self = shared_from_this(), frames = std::move(frames)]() mutable {
    for (auto& frame : frames) {
      --self->posted_;
      self->queue(std::move(frame));
    }
  });
}

void Connection::recheck_access(std::uint64_t member_id) {
  asio::post(ws_.get_executor(), [self = shared_from_this(), member_id] {
    // Checked on the strand, since the connection may have begun to close after the call was
    // posted.
    if (!self->closing_) self->channels_.recheck_member(member_id);
  });
}

void Connection::interrupt(std::uint64_t member_id) {
  asio::post(ws_.get_executor(), [self = shared_from_this(), member_id] {
    if (!self->closing_) self->channels_.interrupt_member(member_id);
  });
}

std::size_t Connection::room() const {
  // The frame being written has left the outbox and is not counted. The counters are read one
  // after the other, so the result is an estimate; it stops at zero because an unsigned
  // subtraction would wrap.
  const auto taken = posted_.load() + queued_.load();
  const auto limit = outbox_.limits().frames;
  return taken >= limit ? 0 : limit - taken;
}

void Connection::read() {
  ws_.async_read_some(buffer_, read_chunk, [self = shared_from_this()](beast::error_code error, std::size_t) {
    self->on_read(error);
  });
}

void Connection::on_read(beast::error_code error) {
  if (error) {
    if (error == websocket::error::message_too_big) {
      spdlog::info("realtime: closing a connection that sent a message over {} bytes",
                   core_->limits.frame_bytes);
    }
    return finish();
  }
  // Past the limit the message is read to its end and dropped, keeping only its start, so
  // the client learns which push failed and the connection goes on.
  if (oversized_bytes_ == 0 && buffer_.size() > core_->limits.message_bytes) {
    // A non-empty prefix marks the rest of the message as skipped: later chunks are only counted
    // and consumed, so memory stays bounded however long it runs.
    oversized_prefix_ = beast::buffers_to_string(buffer_.data()).substr(0, address_prefix);
  }
  if (!oversized_prefix_.empty()) {
    oversized_bytes_ += buffer_.size();
    buffer_.consume(buffer_.size());
  }
  if (!ws_.is_message_done()) return read();

  if (!oversized_prefix_.empty()) {
    auto address = address_of_prefix(oversized_prefix_, ws_.got_binary(), vsn_);
    address.reason = "the message of " + std::to_string(oversized_bytes_) +
                     " bytes is larger than the limit of " + std::to_string(core_->limits.message_bytes) +
                     " bytes";
    channels_.answer(address.topic
                         ? error_reply(addressed(address), address.reason)
                         : system_message("phoenix", std::nullopt, "system", false, address.reason));
    oversized_prefix_.clear();
    oversized_bytes_ = 0;
  } else {
    const auto data = beast::buffers_to_string(buffer_.data());
    buffer_.consume(buffer_.size());
    // The data was copied out and the buffer emptied first, so the next message starts in an empty
    // buffer.
    on_frame(data, ws_.got_binary());
  }
  // Answering may have overfilled the outbox and closed the connection, in which case the loop
  // ends here.
  if (!closing_) read();
}

void Connection::on_frame(std::string_view data, bool binary) {
  auto message = binary ? decode_binary(data) : decode_text(data, vsn_);
  if (!message) {
    const auto& problem = message.error();
    // A reply is matched to its push by topic and ref; with either missing, the problem goes out
    // as a system message instead.
    channels_.answer(problem.topic && problem.ref
                         ? error_reply(addressed(problem), problem.reason)
                         : system_message(problem.topic.value_or("phoenix"), problem.join_ref, "system",
                                          false, problem.reason));
    return;
  }
  channels_.receive(std::move(*message));
}

void Connection::queue(Frame frame) {
  if (closing_) return;
  if (!outbox_.push(std::move(frame))) {
    spdlog::warn("realtime: closing a connection that reads too slowly ({} messages, {} bytes waiting)",
                 outbox_.size(), outbox_.bytes());
    // The text is built before close() empties the outbox, so it gives the real count. A close
    // frame has room for 123 bytes of reason, so keep it short.
    return close(
        websocket::close_code::policy_error,
        "too many messages waiting (" + std::to_string(outbox_.size()) + "): the client reads too slowly");
  }
  queued_ = outbox_.size();
  if (!writing_) write();
}

void Connection::write() {
  // The socket reads from this frame's data until on_write(), so it is held outside the outbox,
  // which close() may clear meanwhile.
  in_flight_ = outbox_.front();
  outbox_.pop();
  queued_ = outbox_.size();
  writing_ = true;
  // Text or binary is a setting of the stream, so it is set again for each frame before the write.
  ws_.binary(in_flight_.binary);
  ws_.async_write(
      asio::buffer(*in_flight_.data),
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_write(error); });
}

void Connection::on_write(beast::error_code error) {
  writing_ = false;
  in_flight_ = {};
  if (error) return finish();
  if (close_after_write_) {
    auto [code, reason] = std::move(*close_after_write_);
    close_after_write_.reset();
    ws_.async_close(websocket::close_reason(code, reason), [self = shared_from_this()](beast::error_code) {});
    return;
  }
  if (!closing_ && !outbox_.empty()) write();
}

// The first close wins. Waiting frames are discarded, but one already being written goes out
// first, and on_write() then sends the stored code and reason.
void Connection::close(websocket::close_code code, std::string reason) {
  if (closing_) return;
  outbox_.clear();
  queued_ = 0;
  finish();
  if (writing_) {
    close_after_write_ = {code, std::move(reason)};
    return;
  }
  ws_.async_close(websocket::close_reason(code, reason), [self = shared_from_this()](beast::error_code) {});
}

void Connection::finish() {
  // Set first, so that frames the channels queue while leaving are dropped. A failed read, a
  // failed write and the destructor can all come here, so this may run more than once.
  closing_ = true;
  channels_.leave_all();
  expiry_timer_.cancel();
}

void Connection::watch_expiry() {
  expiry_timer_.expires_after(expiry_check);
  expiry_timer_.async_wait([self = shared_from_this()](beast::error_code error) {
    // Cancelling ends the wait with an error, but a wait that had already expired arrives without
    // one, hence the second check.
    if (error || self->closing_) return;
    self->channels_.close_ended(tokens::unix_now());
    self->watch_expiry();
  });
}

}  // namespace reelmark::backend::realtime
