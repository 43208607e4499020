#include "http/server.hpp"

#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <spdlog/spdlog.h>

#include "http/session.hpp"

namespace reelmark::backend::http {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct Server::State {
  State(ServerOptions opts, const Dispatcher& dispatcher)
      : options(std::move(opts)),
        workers(options.workers),
        acceptor(ioc),
        signals(ioc, SIGINT, SIGTERM),
        context{dispatcher, workers, options} {}

  void accept() {
    acceptor.async_accept(asio::make_strand(ioc), [this](boost::system::error_code error,
                                                         tcp::socket socket) {
      if (error) {
        if (error != asio::error::operation_aborted) {
          spdlog::warn("accepting a connection failed: {}", error.message());
        }
        if (!acceptor.is_open()) return;
      } else {
        std::make_shared<Session>(std::move(socket), context)->start();
      }
      accept();
    });
  }

  void stop() {
    asio::post(ioc, [this] {
      boost::system::error_code ignored;
      acceptor.close(ignored);
      signals.cancel(ignored);
      ioc.stop();
    });
  }

  ServerOptions options;
  asio::io_context ioc;
  asio::thread_pool workers;
  tcp::acceptor acceptor;
  asio::signal_set signals;
  SessionContext context;
};

Server::Server(ServerOptions options, const Dispatcher& dispatcher)
    : state_(std::make_unique<State>(std::move(options), dispatcher)) {
  auto& acceptor = state_->acceptor;
  const auto& opts = state_->options;
  boost::system::error_code error;
  const auto address = asio::ip::make_address(opts.host, error);
  if (!error) {
    const tcp::endpoint endpoint(address, opts.port);
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  }
  if (error) {
    throw std::runtime_error("cannot listen on " + opts.host + ":" + std::to_string(opts.port) +
                             ": " + error.message());
  }
}

Server::~Server() = default;

std::uint16_t Server::port() const { return state_->acceptor.local_endpoint().port(); }

void Server::run() {
  state_->signals.async_wait([this](boost::system::error_code error, int signal) {
    if (error) return;
    spdlog::info("signal {} received, stopping", signal);
    stop();
  });
  state_->accept();
  std::vector<std::jthread> threads;
  for (std::size_t i = 1; i < state_->options.io_threads; ++i) {
    threads.emplace_back([this] { state_->ioc.run(); });
  }
  state_->ioc.run();
  threads.clear();
  // Handlers still running finish their transactions; their answers go nowhere.
  state_->workers.join();
}

void Server::stop() { state_->stop(); }

}  // namespace reelmark::backend::http
