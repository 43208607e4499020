/*
 * Owns what the connections share (io context, worker pool, in-flight counter) and runs it until a
 * stop. The constructor binds and listens, so port() has an answer before run(). run() arms the
 * signals, starts the accept loop and lends the calling thread to the io context. stop() closes
 * the acceptor and polls the in-flight counter before it stops the io context; run() then joins
 * the io threads and the workers.
 */
#include "http/server.hpp"

#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

#include <spdlog/spdlog.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "http/session.hpp"

namespace reelmark::backend::http {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Members initialise in declaration order: options comes first because the pool size is read from
// it, and ioc and the strand precede the objects built on them.
struct Server::State {
  State(ServerOptions opts, const Dispatcher& dispatcher)
      : options(std::move(opts)),
        workers(options.workers),
        acceptor(listening),
        signals(listening, SIGINT, SIGTERM),
        drain_timer(listening),
        context{dispatcher, workers, options, in_flight} {}

  void accept() {
    // The new socket gets a strand of its own, so one connection's handlers take turns while
    // different connections run in parallel.
    acceptor.async_accept(asio::make_strand(ioc),
                          [this](boost::system::error_code error, tcp::socket socket) {
                            // Closing the acceptor completes the pending accept with
                            // operation_aborted, which is expected and not logged; the is_open
                            // check then ends the loop. After other failures the loop goes on
                            // accepting.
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

  // No new connections; requests already with a worker get their answers written (for a few
  // seconds at most), so a client is not told a committed write failed.
  void stop() {
    asio::post(listening, [this] {
      boost::system::error_code ignored;
      acceptor.close(ignored);
      signals.cancel(ignored);
      drain(std::chrono::steady_clock::now() + drain_time);
    });
  }

  void drain(std::chrono::steady_clock::time_point deadline) {
    // Looked at about every 20 ms, until no answer is outstanding or the deadline passes. Stopping
    // ioc makes its run() calls return even with idle connections still open.
    if (in_flight.load() == 0 || std::chrono::steady_clock::now() >= deadline) {
      ioc.stop();
      return;
    }
    drain_timer.expires_after(std::chrono::milliseconds(20));
    drain_timer.async_wait([this, deadline](boost::system::error_code) { drain(deadline); });
  }

  static constexpr auto drain_time = std::chrono::seconds(5);

  ServerOptions options;
  asio::io_context ioc;
  // The acceptor, the signals, the drain timer and their handlers take turns here: with several io
  // threads, an accept handler starting the next accept while another thread closes the acceptor
  // crashes the server.
  asio::strand<asio::io_context::executor_type> listening = asio::make_strand(ioc);
  asio::thread_pool workers;
  tcp::acceptor acceptor;
  asio::signal_set signals;
  asio::steady_timer drain_timer;
  std::atomic<std::size_t> in_flight{0};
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
    throw std::runtime_error("cannot listen on " + opts.host + ":" + std::to_string(opts.port) + ": " +
                             error.message());
  }
}

// Defaulted here because State is complete only in this file, and unique_ptr needs the complete
// type to delete it.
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
  // Counts from 1 because the calling thread runs ioc too: io_threads = 2 starts one extra thread.
  for (std::size_t i = 1; i < state_->options.io_threads; ++i) {
    threads.emplace_back([this] { state_->ioc.run(); });
  }
  state_->ioc.run();
  // Destroying a jthread joins it, so the io threads are done before the workers are joined.
  threads.clear();
  // Handlers still running finish their transactions; their answers go nowhere.
  state_->workers.join();
}

void Server::stop() { state_->stop(); }

}  // namespace reelmark::backend::http
