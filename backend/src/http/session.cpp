/*
 * Runs one connection as a chain of asynchronous steps: read_header, on_header, read_body,
 * on_body, the dispatcher on a worker, then send and on_write, which returns to read_header on
 * keep-alive or ends in linger. Pending operations hold a shared_ptr to the session, which keeps
 * it alive between steps. Parsing and writing happen on the stream's executor; the worker gets the
 * request by move and posts the response back. refuse() leaves the chain early from either read
 * step, and a route's upgrade handler may take the stream over in on_body.
 */
#include "http/session.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include <spdlog/spdlog.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "http/elapsed.hpp"
#include "http/upgrade.hpp"
#include "http/url.hpp"

namespace reelmark::backend::http {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = boost::beast::http;

namespace {

constexpr auto linger_time = std::chrono::seconds(5);

// An absolute path without NUL bytes or "." and ".." segments, so a decoded path cannot climb
// out of the service its prefix names.
bool is_clean_path(std::string_view path) {
  if (!path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
  // For "/a/..", start 1 yields "a" and start 3 yields "..", which is refused. Whole segments are
  // compared, so "/a..b" passes.
  for (std::size_t start = 1; start <= path.size();) {
    const auto end = std::min(path.find('/', start), path.size());
    const auto segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

Session::Session(asio::ip::tcp::socket socket, const SessionContext& context)
    : stream_(std::move(socket)), context_(context) {}

void Session::start() {
  // Moves onto the connection's strand, since the accept handler that calls this runs on a
  // different one. shared_from_this() requires that a shared_ptr already owns the session.
  asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->read_header(); });
}

void Session::read_header() {
  // A parser handles a single message, so each request gets a new one. buffer_ is kept, because it
  // may already hold the start of the next request.
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(context_.options.header_limit));
  // The body limit depends on the service, known only once the headers are in.
  parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
  head_ = false;
  stream_.expires_after(context_.options.read_timeout);
  wire::async_read_header(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_header(error); });
}

void Session::on_header(beast::error_code error) {
  // Taken once the header read ends, so idle time between kept-alive requests is not counted as
  // elapsed.
  started_ = std::chrono::steady_clock::now();
  // Cleared so that a refusal made before the new path is known does not take its error style from
  // the previous request's path.
  path_.clear();
  if (error == wire::error::end_of_stream || error == beast::error::timeout ||
      error == asio::error::operation_aborted || error == asio::error::connection_reset) {
    return close();
  }
  if (error == wire::error::header_limit) {
    return refuse(Refusal::headers_too_large, "the request headers are larger than " +
                                                  std::to_string(context_.options.header_limit) + " bytes");
  }
  if (error) return refuse(Refusal::bad_request, "malformed request: " + error.message());

  const auto& request = parser_->get();
  const auto target = std::string_view(request.target().data(), request.target().size());
  // The query is cut off before decoding, so an encoded %3F stays part of the path; false keeps
  // '+' literal.
  auto path = percent_decode(target.substr(0, target.find('?')), false);
  if (!path || !is_clean_path(*path)) {
    return refuse(Refusal::bad_request, "malformed request target");
  }
  path_ = std::move(*path);
  head_ = request.method() == wire::verb::head;

  const auto* route = context_.dispatcher.router().find(path_);
  body_limit_ = route ? route->body_limit : Route{}.body_limit;
  parser_->body_limit(body_limit_);
  // A declared length is refused before the body read starts. A chunked body declares none and is
  // caught by the parser's limit while it is read.
  if (const auto length = parser_->content_length(); length && *length > body_limit_) {
    return refuse(Refusal::too_large, too_large_message());
  }
  if (beast::iequals(request[wire::field::expect], "100-continue")) {
    // The message must outlive the asynchronous write, so the completion handler holds a reference
    // to it. The body is read only after this write, as the client may wait for it before sending.
    auto cont =
        std::make_shared<wire::response<wire::empty_body>>(wire::status::continue_, request.version());
    wire::async_write(stream_, *cont,
                      [self = shared_from_this(), cont](beast::error_code error, std::size_t) {
                        if (error) return self->close();
                        self->read_body();
                      });
    return;
  }
  read_body();
}

void Session::read_body() {
  wire::async_read(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->on_body(error); });
}

void Session::on_body(beast::error_code error) {
  if (error == beast::error::timeout || error == asio::error::operation_aborted ||
      error == asio::error::connection_reset || error == wire::error::end_of_stream) {
    return close();
  }
  if (error == wire::error::body_limit) {
    return refuse(Refusal::too_large, too_large_message());
  }
  if (error) return refuse(Refusal::bad_request, "malformed request body: " + error.message());

  auto message = parser_->release();
  const bool keep_alive = message.keep_alive();
  Request request;
  request.method = std::string(message.method_string());
  const auto target = std::string_view(message.target().data(), message.target().size());
  if (const auto mark = target.find('?'); mark != std::string_view::npos) {
    request.query = std::string(target.substr(mark + 1));
  }
  request.path = std::move(path_);
  for (const auto& field : message) {
    request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  }
  request.body = std::move(message.body());

  if (const auto* route = context_.dispatcher.router().find(request.path);
      route != nullptr && route->upgrade && beast::websocket::is_upgrade(message)) {
    // A refused caller falls through: the handler's answer carries the gate's refusal.
    if (const auto caller = context_.dispatcher.caller(request)) {
      // The read time-out would otherwise keep running on a stream the service takes over. If the
      // service declines, send() sets a new one.
      stream_.expires_never();
      UpgradeRequest upgrade{stream_, message, request, *caller};
      if (route->upgrade(upgrade)) return;
    }
  }

  // Counted before the post, so a draining server does not see zero while this request is still
  // queued; on_write takes it off again.
  answering_ = true;
  ++context_.in_flight;
  asio::post(context_.workers, [self = shared_from_this(), request = std::move(request),
                                keep_alive]() mutable {
    auto response = self->context_.dispatcher(request);
    // Back to the connection's executor, because the stream must not be used from a worker thread.
    asio::post(self->stream_.get_executor(), [self, response = std::move(response), keep_alive]() mutable {
      self->send(std::move(response), keep_alive);
    });
  });
}

std::string Session::too_large_message() const {
  return "the request body is larger than " + std::to_string(body_limit_) + " bytes";
}

void Session::refuse(Refusal kind, std::string_view message) {
  auto response = refusal(kind, context_.dispatcher.style_for(path_), message);
  finish(response, ms_since(started_));
  // Never keeps the connection alive: unread body bytes would otherwise be parsed as the next
  // request.
  send(std::move(response), false);
}

void Session::send(Response response, bool keep_alive) {
  wire_ = std::make_shared<Wire>();
  wire_->version(11);
  wire_->result(static_cast<unsigned>(response.status));
  // insert adds without replacing, so repeated names such as Set-Cookie all go out.
  for (auto& [name, value] : response.headers) wire_->insert(name, value);
  wire_->body() = std::move(response.body);
  wire_->keep_alive(keep_alive);
  wire_->prepare_payload();
  if (head_) wire_->body().clear();  // Content-Length still tells the size of the GET answer
  stream_.expires_after(context_.options.write_timeout);
  wire::async_write(stream_, *wire_,
                    [self = shared_from_this(), keep_alive](beast::error_code error, std::size_t) {
                      self->on_write(keep_alive, error);
                    });
}

void Session::on_write(bool keep_alive, beast::error_code error) {
  wire_.reset();
  // Refusals also end up here without having been counted; decrementing for them would wrap the
  // unsigned counter and hold up shutdown.
  if (answering_) {
    answering_ = false;
    --context_.in_flight;
  }
  if (error) {
    spdlog::debug("writing an answer failed: {}", error.message());
    return close();
  }
  if (keep_alive) return read_header();
  linger();
}

void Session::close() {
  beast::error_code ignored;
  stream_.socket().close(ignored);
}

void Session::linger() {
  beast::error_code ignored;
  stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  // Set once for the whole drain, so a client that keeps sending is cut off after 5 seconds in
  // total.
  stream_.expires_after(linger_time);
  auto scratch = std::make_shared<std::array<char, 16 * 1024>>();
  // Drop whatever is left; the connection closes on end of stream, an error or the time-out.
  struct Drain {
    std::shared_ptr<Session> self;
    std::shared_ptr<std::array<char, 16 * 1024>> scratch;
    // The default arguments let the first call start the loop. The object then moves itself into
    // each read as its completion handler, which keeps the session and the scratch buffer alive.
    void operator()(beast::error_code error = {}, std::size_t = 0) {
      if (error) return self->close();
      self->stream_.async_read_some(asio::buffer(*scratch), std::move(*this));
    }
  };
  Drain{shared_from_this(), std::move(scratch)}();
}

}  // namespace reelmark::backend::http
