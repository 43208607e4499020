#pragma once
// One client's WebSocket: reads its messages, hands each decoded push to its channels, and
// writes what they answer and receive from one bounded queue; a once-a-second timer closes the
// channels whose token has ended. Everything here runs on the connection's strand; send() and
// room() may be called from any thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "realtime/channels.hpp"
#include "realtime/core.hpp"

namespace reelmark::backend::realtime {

class Connection final : public Sink, private ChannelLink, public std::enable_shared_from_this<Connection> {
 public:
  // caller: who the API key on the socket speaks for; api_key: that key, for checking the
  // access tokens channels send.
  Connection(std::shared_ptr<Core> core, boost::beast::tcp_stream stream, db::Caller caller,
             std::string api_key, Vsn vsn);
  ~Connection() override;

  void start(boost::beast::http::request<boost::beast::http::string_body> upgrade);
  // Any thread: queues the frame on the strand.
  void send(Frame frame) override;
  void send_all(std::vector<Frame> frames) override;
  [[nodiscard]] std::size_t room() const override;
  // Any thread: has the channels ask the policies again for the member, on the strand.
  void recheck_access(std::uint64_t member_id) override;
  // Any thread: ends the member's channel with an error, on the strand.
  void interrupt(std::uint64_t member_id) override;

 private:
  // ChannelLink: what the channels use of this connection.
  [[nodiscard]] bool closing() const override { return closing_; }
  [[nodiscard]] boost::asio::any_io_executor strand() override { return ws_.get_executor(); }
  [[nodiscard]] std::shared_ptr<void> hold() override { return shared_from_this(); }
  [[nodiscard]] std::weak_ptr<Sink> sink() override { return weak_from_this(); }

  void read();
  void on_read(boost::beast::error_code error);
  void on_frame(std::string_view data, bool binary);

  void queue(Frame frame) override;
  void write();
  void on_write(boost::beast::error_code error);
  void close(boost::beast::websocket::close_code code, std::string reason);
  // Leaves every channel; the socket is done for.
  void finish();
  // Once a second: closes the channels whose token has expired or whose session has ended.
  void watch_expiry();

  std::shared_ptr<Core> core_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  Vsn vsn_;
  boost::beast::flat_buffer buffer_;
  std::string oversized_prefix_;  // the start of a message past the limit, for its address
  std::size_t oversized_bytes_ = 0;
  Outbox outbox_;
  // Frames sent but not yet on the strand, and the outbox's size, for room() off the strand.
  std::atomic<std::size_t> posted_{0};
  std::atomic<std::size_t> queued_{0};
  Frame in_flight_;
  bool writing_ = false;
  bool closing_ = false;
  std::optional<std::pair<boost::beast::websocket::close_code, std::string>> close_after_write_;
  boost::asio::steady_timer expiry_timer_;
  Channels channels_;
};

}  // namespace reelmark::backend::realtime
