// Boost.Beast lives only in this file, so the rest of the shell builds without it.
#include "plugins/localhost/localhost_server.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/assets/content_coding.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins::localhost {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr std::string_view log_target = "reelmark::shell::plugins::localhost";
// A free port picked for 127.0.0.1 may be taken on ::1; try a few before giving up.
constexpr int free_port_attempts = 16;
constexpr auto accept_retry_pause = std::chrono::milliseconds(50);

// Bodies are never copied: they point into the table, the kept plain copies, or the session's
// own text for the answers it makes itself.
using Response = http::response<http::span_body<const char>>;

// Asio opens sockets without close-on-exec; without it every child process the shell starts
// (the web view's own processes among them) would keep the port open after the shell is gone.
void close_on_exec(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFD);
  if (flags >= 0) ::fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
}

// `reason` must be a literal: the body points at it.
Response plain_answer(http::status status, unsigned version, std::string_view reason) {
  Response res{status, version};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.set(http::field::cache_control, "no-cache");
  res.body() = std::span<const char>(reason.data(), reason.size());
  res.keep_alive(false);
  res.prepare_payload();
  return res;
}

// One connection: requests are read and answered one after another until the client closes, a
// time-out passes or a request is refused. All of its handlers run on its own strand.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const Answerer& answerer, const ServerOptions& options)
      : stream_(std::move(socket)),
        answerer_(answerer),
        options_(options),
        buffer_(options.max_header_bytes) {}

  void start() { read_request(); }

 private:
  void read_request() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(options_.max_header_bytes));
    stream_.expires_after(options_.read_timeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_read(error); });
  }

  void on_read(beast::error_code error) {
    if (error == http::error::end_of_stream || error == beast::error::timeout ||
        error == asio::error::connection_reset || error == asio::error::operation_aborted) {
      return close();
    }
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
      return send(
          plain_answer(http::status::request_header_fields_too_large, 11, "Request header too large\n"));
    }
    if (error == http::error::unexpected_body) {
      return send(
          plain_answer(http::status::payload_too_large, 11, "Requests to this server carry no body\n"));
    }
    if (error) {
      return send(plain_answer(http::status::bad_request, 11, "Malformed request\n"));
    }

    const auto& request = parser_->get();
    if (request.method() != http::verb::get && request.method() != http::verb::head) {
      Response res = plain_answer(http::status::method_not_allowed, request.version(),
                                  "Only GET and HEAD are allowed\n");
      res.set(http::field::allow, "GET, HEAD");
      res.keep_alive(request.keep_alive());
      return send(std::move(res));
    }

    const auto accept_encoding = request.find(http::field::accept_encoding);
    const bool brotli = accept_encoding != request.end() &&
                        assets::accepts_brotli(std::string_view(accept_encoding->value().data(),
                                                                accept_encoding->value().size()));
    const std::string_view target(request.target().data(), request.target().size());
    assets::ServedAnswer answer;
    try {
      answer = answerer_(target, brotli);
    } catch (const std::exception& e) {
      return fail(target, request.version(), e.what());
    } catch (...) {
      return fail(target, request.version(), "an exception of unknown type");
    }
    Response res{static_cast<http::status>(answer.status), request.version()};
    for (auto& [name, value] : answer.headers) res.set(name, value);
    res.keep_alive(request.keep_alive());
    res.content_length(answer.body.size());
    if (request.method() == http::verb::get) {
      res.body() = std::span<const char>(answer.body.data(), answer.body.size());
    }
    send(std::move(res));
  }

  // The client learns that this request failed; the connection closes, the server goes on.
  void fail(std::string_view target, unsigned version, std::string_view why) {
    log::error(log_target, "answering {} failed: {}", target, why);
    send(plain_answer(http::status::internal_server_error, version, "Internal server error\n"));
  }

  // Every answer carries the policy and forbids type sniffing: any of them may be opened as a
  // document of this origin, and a script, style or image must never become a page without it.
  void send(Response res) {
    if (options_.content_security_policy && res.find("Content-Security-Policy") == res.end()) {
      res.set("Content-Security-Policy", *options_.content_security_policy);
    }
    res.set("X-Content-Type-Options", "nosniff");
    response_ = std::move(res);
    stream_.expires_after(options_.write_timeout);
    http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      self->on_write(error);
    });
  }

  void on_write(beast::error_code error) {
    if (error || !response_.keep_alive()) return close();
    read_request();
  }

  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  const Answerer& answerer_;
  const ServerOptions& options_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> parser_;
  Response response_;
};

std::expected<std::vector<asio::ip::address>, std::string> loopback_addresses(std::string_view host) {
  const auto v4 = asio::ip::address_v4::loopback();
  const auto v6 = asio::ip::address_v6::loopback();
  if (host == "localhost") return std::vector<asio::ip::address>{v4, v6};
  if (host == "127.0.0.1") return std::vector<asio::ip::address>{v4};
  if (host == "::1" || host == "[::1]") return std::vector<asio::ip::address>{v6};
  return std::unexpected("refusing to serve the page on \"" + std::string(host) +
                         "\": only the loopback (localhost, 127.0.0.1, ::1) is allowed");
}

// The system has no ::1 (IPv6 switched off): then 127.0.0.1 alone serves localhost.
bool address_missing(const beast::error_code& error) {
  return error == boost::system::errc::address_not_available ||
         error == asio::error::address_family_not_supported;
}

}  // namespace

class LocalhostServer::Impl {
 public:
  Impl(Answerer answerer, ServerOptions options)
      : answerer_(std::move(answerer)), options_(std::move(options)) {
    accept_io_.emplace(1);
    work_io_.emplace();
    work_guard_.emplace(work_io_->get_executor());
  }

  ~Impl() { stop(); }

  // Binds every address on one port; with port 0 the port is chosen by the first address.
  std::expected<void, std::string> listen(const std::vector<asio::ip::address>& addresses,
                                          std::uint16_t port) {
    for (int attempt = 0;; ++attempt) {
      acceptors_.clear();
      std::uint16_t bound = port;
      std::string failure;
      bool port_clash = false;
      for (const auto& address : addresses) {
        tcp::acceptor acceptor(*accept_io_);
        const tcp::endpoint endpoint(address, bound);
        beast::error_code error;
        acceptor.open(endpoint.protocol(), error);
        if (!error) close_on_exec(acceptor.native_handle());
        if (!error && address.is_v6()) acceptor.set_option(asio::ip::v6_only(true), error);
        if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) {
          if (address.is_v6() && address_missing(error)) continue;
          port_clash = error == asio::error::address_in_use && port == 0 && !acceptors_.empty();
          failure = "cannot listen on " + endpoint_text(address, bound) + ": " + error.message();
          break;
        }
        bound = acceptor.local_endpoint().port();
        acceptors_.push_back(std::move(acceptor));
      }
      if (failure.empty()) {
        port_ = bound;
        return {};
      }
      if (!port_clash || attempt + 1 == free_port_attempts) {
        acceptors_.clear();
        return std::unexpected(failure);
      }
    }
  }

  void run() {
    for (tcp::acceptor& acceptor : acceptors_) accept(acceptor);
    accept_thread_ = std::thread([this] { run_loop(*accept_io_); });
    for (std::size_t i = 0; i < std::max<std::size_t>(1, options_.workers); ++i) {
      workers_.emplace_back([this] { run_loop(*work_io_); });
    }
  }

  // Destroying the io_contexts destroys every pending handler, and with them the connections.
  void stop() {
    if (stopped_.exchange(true)) return;
    accept_io_->stop();
    work_io_->stop();
    if (accept_thread_.joinable()) accept_thread_.join();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    acceptors_.clear();
    work_guard_.reset();
    work_io_.reset();
    accept_io_.reset();
  }

  [[nodiscard]] std::uint16_t port() const { return port_; }

 private:
  static std::string endpoint_text(const asio::ip::address& address, std::uint16_t port) {
    return (address.is_v6() ? "[" + address.to_string() + "]" : address.to_string()) + ":" +
           std::to_string(port);
  }

  void accept(tcp::acceptor& acceptor) {
    acceptor.async_accept(
        asio::make_strand(*work_io_), [this, &acceptor](beast::error_code error, tcp::socket socket) {
          if (error == asio::error::operation_aborted) return;
          if (!error) {
            close_on_exec(socket.native_handle());
            std::make_shared<Session>(std::move(socket), answerer_, options_)->start();
            return accept(acceptor);
          }
          // Out of descriptors, for one: wait a little rather than spin.
          log::warn(log_target, "accepting a connection failed: {}", error.message());
          auto pause = std::make_shared<asio::steady_timer>(*accept_io_, accept_retry_pause);
          pause->async_wait([this, &acceptor, pause](beast::error_code waited) {
            if (!waited) accept(acceptor);
          });
        });
  }

  // Answering a request is guarded on its own (a 500); a handler that throws elsewhere (an
  // allocation failure while reading or writing) loses only its connection.
  static void run_loop(asio::io_context& io) {
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& e) {
        log::error(log_target, "answering a request failed: {}", e.what());
      }
    }
  }

  const Answerer answerer_;
  const ServerOptions options_;
  // The io_contexts outlive the sockets and handlers they own (members are destroyed in reverse).
  std::optional<asio::io_context> accept_io_;
  std::optional<asio::io_context> work_io_;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_guard_;
  std::vector<tcp::acceptor> acceptors_;
  std::thread accept_thread_;
  std::vector<std::thread> workers_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopped_{false};
};

std::expected<std::unique_ptr<LocalhostServer>, std::string> LocalhostServer::start(
    const assets::EmbeddedAssets& table, std::string_view host, std::uint16_t port, ServerOptions options) {
  auto files = std::make_shared<const assets::ServedAssets>(table, options.content_security_policy);
  return start([files](std::string_view target, bool brotli) { return files->answer(target, brotli); }, host,
               port, std::move(options));
}

std::expected<std::unique_ptr<LocalhostServer>, std::string> LocalhostServer::start(Answerer answerer,
                                                                                    std::string_view host,
                                                                                    std::uint16_t port,
                                                                                    ServerOptions options) {
  auto addresses = loopback_addresses(host);
  if (!addresses) return std::unexpected(addresses.error());
  auto impl = std::make_unique<Impl>(std::move(answerer), std::move(options));
  if (auto listening = impl->listen(*addresses, port); !listening) {
    return std::unexpected(listening.error());
  }
  impl->run();
  return std::unique_ptr<LocalhostServer>(new LocalhostServer(std::move(impl)));
}

LocalhostServer::LocalhostServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LocalhostServer::~LocalhostServer() = default;

std::uint16_t LocalhostServer::port() const { return impl_->port(); }

void LocalhostServer::stop() { impl_->stop(); }

}  // namespace reelmark::shell::plugins::localhost
