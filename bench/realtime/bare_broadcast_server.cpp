/*
 * Relays each WebSocket message to all other connections. An accepted socket becomes a Peer, which
 * enters the Room after its handshake and then reads in a loop. Each message read goes through
 * Room::send_all into the other peers' queues, and each peer writes its own queue one message at a
 * time. The room is shared between threads under its mutex, while a peer's queue is touched only
 * on that peer's strand.
 */
#include "bare_broadcast_server.hpp"

#include <numeric>

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "cpu_time.hpp"

namespace reelmark::bench {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

class Peer;

// Every open connection; a message goes to all but its sender.
struct Room {
  // Guards peers, since handlers of different connections can run on different io threads at once.
  std::mutex mutex;
  std::set<std::shared_ptr<Peer>> peers;
  void send_all(const std::shared_ptr<const std::string>& data, const Peer* from);
};

// Must be owned by a shared_ptr, as shared_from_this requires. Each pending operation holds a
// reference, and so does the room, so a peer lives until it has left the room and its last handler
// is done.
class Peer : public std::enable_shared_from_this<Peer> {
 public:
  Peer(tcp::socket socket, Room& room) : ws_(std::move(socket)), room_(room) {}

  void start() {
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true));
    ws_.async_accept([self = shared_from_this()](beast::error_code error) {
      // A failed handshake leaves the peer outside the room, and it is destroyed along with this
      // handler, its last owner.
      if (error) return;
      {
        std::lock_guard lock(self->room_.mutex);
        self->room_.peers.insert(self);
      }
      self->read();
    });
  }

  // May be called from any thread, because the work is posted to the connection's strand. A queue
  // size of 1 after the push means that no write is running. Otherwise the running write's handler
  // takes the message up, as a Beast stream allows only one async_write at a time.
  void send(std::shared_ptr<const std::string> data) {
    asio::post(ws_.get_executor(), [self = shared_from_this(), data = std::move(data)] {
      self->queue_.push_back(data);
      if (self->queue_.size() == 1) self->write();
    });
  }

 private:
  void read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->leave();
      // The message is copied out once, and all receivers' queues then share that string.
      auto data = std::make_shared<const std::string>(beast::buffers_to_string(self->buffer_.data()));
      self->buffer_.consume(self->buffer_.size());
      self->room_.send_all(data, self.get());
      self->read();
    });
  }

  void write() {
    ws_.binary(true);
    ws_.async_write(asio::buffer(*queue_.front()),
                    [self = shared_from_this()](beast::error_code error, std::size_t) {
                      if (error) return self->leave();
                      // The entry is removed only after its write has finished, because the buffer
                      // given to async_write points into the string.
                      self->queue_.pop_front();
                      if (!self->queue_.empty()) self->write();
                    });
  }

  // Can run twice for one peer, after a failed read and a failed write; the second erase finds
  // nothing and does no harm.
  void leave() {
    std::lock_guard lock(room_.mutex);
    room_.peers.erase(shared_from_this());
  }

  websocket::stream<beast::tcp_stream> ws_;
  Room& room_;
  beast::flat_buffer buffer_;
  std::deque<std::shared_ptr<const std::string>> queue_;
};

// Holds the lock during the whole loop, which stays short because send only posts. A posted
// handler never runs inside the call, so leave() cannot try to take the same mutex here.
void Room::send_all(const std::shared_ptr<const std::string>& data, const Peer* from) {
  std::lock_guard lock(mutex);
  for (const auto& peer : peers) {
    if (peer.get() != from) peer->send(data);
  }
}

}  // namespace

struct BareBroadcastServer::State {
  asio::io_context ioc;
  // Port 0 lets the system pick a free port, which port() reads back.
  tcp::acceptor acceptor{ioc, {asio::ip::make_address("127.0.0.1"), 0}};
  Room room;
  std::vector<std::jthread> threads;

  void accept() {
    // Each connection gets a strand of its own, so its handlers never overlap even with several io
    // threads.
    acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code error, tcp::socket socket) {
      if (error) return;
      std::make_shared<Peer>(std::move(socket), room)->start();
      accept();
    });
  }
};

BareBroadcastServer::BareBroadcastServer(std::size_t io_threads) : state_(std::make_unique<State>()) {
  // The first accept is pending before the threads start; with nothing to do, run() would return
  // at once and the threads would end.
  state_->accept();
  for (std::size_t i = 0; i < io_threads; ++i) {
    state_->threads.emplace_back([this] { state_->ioc.run(); });
  }
}

BareBroadcastServer::~BareBroadcastServer() {
  // Stopping makes run() return, and clearing the vector joins the threads, so no handler is
  // running when the peers are dropped.
  state_->ioc.stop();
  state_->threads.clear();
  std::lock_guard lock(state_->room.mutex);
  state_->room.peers.clear();
}

std::uint16_t BareBroadcastServer::port() const { return state_->acceptor.local_endpoint().port(); }

double BareBroadcastServer::cpu_seconds() const {
  return std::accumulate(
      state_->threads.begin(), state_->threads.end(), 0.0,
      [](double sum, std::jthread& thread) { return sum + thread_cpu_seconds(thread.native_handle()); });
}

}  // namespace reelmark::bench
