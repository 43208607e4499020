#pragma once
// One client's WebSocket: reads its pushes (join, leave, heartbeat, access_token, broadcast,
// presence), answers each push that carries a ref, and writes what its channels receive from
// one bounded queue. Everything here runs on the connection's strand; database work (joins,
// new tokens on private channels) goes to the service's workers and comes back to the strand.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "realtime/core.hpp"
#include "realtime/join_config.hpp"
#include "realtime/token_watch.hpp"

namespace reelmark::backend::realtime {

class Connection final : public Sink, public std::enable_shared_from_this<Connection> {
 public:
  // caller: who the API key on the socket speaks for; api_key: that key, for checking the
  // access tokens channels send.
  Connection(std::shared_ptr<Core> core, boost::beast::tcp_stream stream, db::Caller caller,
             std::string api_key, Vsn vsn);
  ~Connection() override;

  void start(boost::beast::http::request<boost::beast::http::string_body> upgrade);
  // Any thread: queues the frame on the strand.
  void send(Frame frame) override;
  [[nodiscard]] std::size_t room() const override;

 private:
  struct Joined {
    std::shared_ptr<Member> member;
    TokenLife token;
  };

  void read();
  void on_read(boost::beast::error_code error);
  void on_frame(std::string_view data, bool binary);
  void on_message(Message message);

  void join(Message message);
  void finish_join(Message message, JoinConfig config, db::Caller caller, std::uint64_t attempt,
                   std::expected<std::pair<Rights, std::vector<std::uint32_t>>, std::string> prepared);
  void leave(const Message& message);
  void access_token(const Message& message, Joined& joined);
  void broadcast(const Message& message, Joined& joined, const Broadcast& broadcast);
  void presence(const Message& message, Joined& joined);
  // Ends a channel from the server's side: a system message saying why, then phx_close.
  void close_channel(const std::string& topic, std::string_view reason);
  void drop_channel(const std::string& topic);

  void answer(const Message& message);
  void queue(Frame frame);
  void write();
  void on_write(boost::beast::error_code error);
  void close(boost::beast::websocket::close_code code, std::string reason);
  // Leaves every channel; the socket is done for.
  void finish();
  // Once a second: closes the channels whose token has expired or whose session has ended.
  void watch_expiry();

  std::shared_ptr<Core> core_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  db::Caller caller_;
  std::string api_key_;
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
  std::unordered_map<std::string, Joined> channels_;     // by wire topic
  std::unordered_map<std::string, std::uint64_t> joining_;  // topic -> attempt being prepared
  std::uint64_t attempts_ = 0;
  boost::asio::steady_timer expiry_timer_;
};

}  // namespace reelmark::backend::realtime
