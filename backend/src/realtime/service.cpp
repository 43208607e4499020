/*
 * Assembles the realtime parts around one shared Core and gives them their entry points. WebSocket
 * upgrades are moved onto the service's own io threads and become Connections, while plain HTTP
 * requests reach handle(), which can broadcast without a socket. Database notifications arrive
 * through one listener and are passed on by channel to the change feed, the access recheck or the
 * relay. The constructor starts the socket threads only once the listener is ready, and the
 * destructor takes the parts down in an order that keeps each one alive while another still calls
 * it.
 */
#include "realtime/service.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include <spdlog/spdlog.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include "db/pool.hpp"
#include "http/url.hpp"
#include "realtime/access.hpp"
#include "realtime/change_feed.hpp"
#include "realtime/connection.hpp"
#include "realtime/listener.hpp"
#include "realtime/random_id.hpp"

namespace reelmark::backend::realtime {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using nlohmann::json;

constexpr std::string_view socket_path = "/realtime/v1/websocket";
// Takes a batch at exactly this path and a single broadcast at paths below it.
constexpr std::string_view broadcast_path = "/realtime/v1/api/broadcast";
constexpr std::string_view health_path = "/realtime/v1/api/health";
// Startup fails when the database has not accepted the listener within this time.
constexpr auto listen_wait = std::chrono::seconds(30);
constexpr std::string_view access_channel = "realtime_access";
constexpr std::size_t socket_thread_count = 2;

// The same text goes out under both names, so a client may read either one.
http::Response problem(int status, std::string_view message) {
  return http::Response::json(status, {{"message", message}, {"error", message}});
}

// 202 and not 200: the broadcasts have been passed to the hub and the relay's queue, and nobody
// waits for them to reach the subscribers.
http::Response accepted() {
  http::Response response;
  response.status = 202;
  return response;
}

// Announcements and HTTP requests name topics without the prefix that sockets use: notes becomes
// realtime:notes.
std::string wire_topic(std::string_view name) { return "realtime:" + std::string(name); }

// The strings of a list in an announcement; nothing when the field is absent or not a list.
std::vector<std::string> strings_of(const json& message, const char* field) {
  std::vector<std::string> values;
  const auto list = message.find(field);
  if (list == message.end() || !list->is_array()) return values;
  for (const auto& value : *list) {
    if (value.is_string()) values.push_back(value.get<std::string>());
  }
  return values;
}

// The database announces {"topics": [...]} when what decides the rights on those private
// topics changed (a share link revoked or turned view-only), and {"users": [...]} when what
// those users may reach changed (a project membership removed or its role changed, a project
// deleted): the channels concerned stop writing at once and their connections ask the policies
// again, which keeps or closes each channel.
void recheck_access(Core& core, std::string_view payload) {
  const auto message = json::parse(payload, nullptr, false);
  if (!message.is_object()) return;
  std::vector<std::string> keys;
  // The true selects the private form of the key, so these announcements are aimed at private
  // channels only.
  for (const auto& topic : strings_of(message, "topics")) keys.push_back(topic_key(wire_topic(topic), true));
  const auto users = strings_of(message, "users");
  if (keys.empty() && users.empty()) return;
  ++core.access_changes;
  // Writes are suspended first and the connections asked afterwards, so a channel cannot go on
  // writing on its old rights while the policies are being read.
  auto suspended = core.hub.suspend_writes(keys);
  std::ranges::move(core.hub.suspend_user_writes(users), std::back_inserter(suspended));
  for (const auto& [member_id, sink] : suspended) {
    // The hub hands out weak pointers; a connection that has closed meanwhile needs no recheck and
    // is skipped.
    if (auto connection = sink.lock()) connection->recheck_access(member_id);
  }
}

// Every subscriber holds a socket for as long as it listens, so the usual soft limit of 1024
// descriptors would refuse clients long before the server is busy.
void raise_descriptor_limit() {
  rlimit limit{};
  // Nothing to do when the soft limit already equals the hard one, which is as far as an ordinary
  // process may raise it.
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  const auto soft = limit.rlim_cur;
  limit.rlim_cur = limit.rlim_max;
  if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
    // A failure is only logged; the service goes on with the limit it had.
    spdlog::warn("realtime: cannot raise the open-file limit above {}", soft);
  }
}

// The upgraded connection's socket, moved onto the service's own io threads; nothing when the
// socket broke meanwhile.
std::optional<beast::tcp_stream> onto(asio::io_context& sockets, beast::tcp_stream& stream) {
  auto& socket = stream.socket();
  boost::system::error_code error;
  // Read before the release, because afterwards the old socket object has no endpoint to ask and
  // the new one needs the protocol to adopt the handle.
  const auto protocol = socket.local_endpoint(error).protocol();
  if (error) return std::nullopt;
  // An asio socket stays bound to the io_context it was made with, so the handle is taken out and
  // given to a new socket. The strand keeps the handlers of one connection from running at the
  // same time on two threads.
  const auto handle = socket.release(error);
  if (error) return std::nullopt;
  return beast::tcp_stream(asio::ip::tcp::socket(asio::make_strand(sockets), protocol, handle));
}

}  // namespace

// conninfo is copied into the feed's pool here and moved into the listener only in the body, so
// the pool must come first. The feed works on the hub inside core_ and on its own pool, both of
// which have to exist before it. The work guard keeps the io threads running while no client is
// connected.
RealtimeService::RealtimeService(db::Database& database, const tokens::Signer& signer,
                                 const tokens::EndedSessions& ended_sessions, std::string conninfo,
                                 Limits limits)
    : sockets_busy_(asio::make_work_guard(sockets_)),
      core_(std::make_shared<Core>(database, signer, ended_sessions, random_uuid(), limits)),
      feed_database_(
          std::make_unique<db::Pool>(db::PoolOptions{.conninfo = conninfo,
                                                     .application_name = "reelmark-backend realtime feed",
                                                     .size = feed_workers + 1})),
      feed_(std::make_unique<ChangeFeed>(*feed_database_, core_->hub)) {
  raise_descriptor_limit();
  listener_ = std::make_unique<Listener>(
      std::move(conninfo),
      std::vector<std::string>{std::string(changes_channel), std::string(events_channel),
                               std::string(access_channel)},
      [this](std::string_view channel, std::string_view payload) {
        // The listener subscribes to three channels, so what is neither a row change nor an access
        // change belongs to the relay.
        if (channel == changes_channel) {
          feed_->receive(payload);
        } else if (channel == access_channel) {
          recheck_access(*core_, payload);
        } else {
          core_->relay.receive(payload);
        }
      },
      [this, first = true]() mutable {
        // exchange() returns true on the first call and false from then on. The first call reports
        // the initial connection, before which no client could have missed anything.
        if (std::exchange(first, false)) return;
        // Row changes, broadcasts and presence of the gap never arrived: every channel joins
        // again, and the client refetches what it shows once joined.
        const auto members = core_->hub.members();
        spdlog::warn("realtime: asking {} channel(s) to join again after the database connection returned",
                     members.size());
        for (const auto& [member_id, sink] : members) {
          if (auto connection = sink.lock()) connection->interrupt(member_id);
        }
      });
  // No socket thread runs yet, so a throw leaves none behind, and no client is served before
  // notifications can arrive.
  if (!listener_->wait_until_listening(listen_wait)) {
    throw std::runtime_error("realtime: the database did not accept the listening connection");
  }
  for (std::size_t i = 0; i < socket_thread_count; ++i)
    socket_threads_.emplace_back([this] { sockets_.run(); });
}

RealtimeService::~RealtimeService() {
  // The sockets stop first, as they would with the server's own io threads.
  sockets_busy_.reset();
  sockets_.stop();
  socket_threads_.clear();
  // Other backends drop this one's presences now rather than keep them for good.
  for (const auto& [key, leaves] : core_->hub.own_presence_leaves()) {
    core_->relay.publish_presence(key, leaves);
  }
  // The listener goes before the feed, because its callback reaches through feed_ and would find
  // it empty the other way round.
  listener_.reset();
  feed_.reset();
  // Anything the workers still publish after this is dropped, while the messages already queued
  // are sent before close() returns.
  core_->relay.close();
  core_->workers.join();
}

// False leaves the request unclaimed; handle() has the error answers for the same path. True means
// the request is taken, even when no connection came of it.
bool RealtimeService::upgrade(http::UpgradeRequest& request) {
  if (request.request.path != socket_path) return false;
  const auto params = http::parse_query(request.request.query);
  if (!params) return false;
  // A client that names no version gets 1.0.0, while an unknown version is turned down.
  const auto vsn = vsn_named(http::query_value(*params, "vsn").value_or("1.0.0"));
  if (!vsn) return false;
  auto stream = onto(sockets_, request.stream);
  // A socket that broke during the upgrade is dropped with the HTTP session.
  if (!stream) return true;
  // The service keeps no pointer to the connection, so from start() on the connection has to keep
  // itself alive.
  std::make_shared<Connection>(core_, std::move(*stream), request.caller,
                               http::query_value(*params, "apikey").value_or(""), *vsn)
      ->start(std::move(request.message));
  return true;
}

http::Response RealtimeService::handle(const http::Request& request, const db::Caller& caller) {
  // A request for the socket path that gets here is not served as a socket. A wrong version is
  // named in the answer, since the client could not tell it from a missing upgrade otherwise.
  if (request.path == socket_path) {
    const auto params = http::parse_query(request.query);
    const auto vsn = params ? http::query_value(*params, "vsn") : std::nullopt;
    if (vsn && !vsn_named(*vsn)) {
      return problem(400, "protocol version " + *vsn + " is not spoken here (1.0.0 or 2.0.0)");
    }
    return problem(400, "this address takes WebSocket connections only");
  }
  if (request.path == health_path) {
    if (request.method != "GET") return problem(405, "the health is read with GET");
    return health();
  }
  if (request.path == broadcast_path) {
    if (request.method != "POST") return problem(405, "broadcasts are sent with POST");
    return broadcast_batch(request, caller);
  }
  constexpr std::string_view events = "/events/";
  if (request.path.starts_with(std::string(broadcast_path) + "/")) {
    const auto rest = std::string_view(request.path).substr(broadcast_path.size() + 1);
    // Searching from the end lets a topic contain /events/ itself: a/events/b/events/c gives topic
    // a/events/b and event c. For room/events/move the split is 4, the topic is room and the event
    // starts at 4 + 8 = 12. An empty topic or event fails the test below and ends in the 404.
    const auto split = rest.rfind(events);
    if (split != std::string_view::npos && split > 0 && split + events.size() < rest.size()) {
      if (request.method != "POST") return problem(405, "broadcasts are sent with POST");
      return broadcast_one(request, caller, rest.substr(0, split), rest.substr(split + events.size()));
    }
  }
  return problem(404, "no realtime endpoint at " + request.path);
}

// Answers 200 however long the backlog is, so a monitor has to look at the two numbers and not at
// the status.
http::Response RealtimeService::health() const {
  const auto backlog = feed_->backlog();
  return http::Response::json(200, {{"name", "reelmark-realtime"},
                                    {"description", "Reelmark realtime service"},
                                    {"row_changes_waiting", backlog.changes},
                                    {"row_change_lag_ms", backlog.oldest.count()}});
}

http::Response RealtimeService::broadcast_batch(const http::Request& request, const db::Caller& caller) {
  const auto body = json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array()) {
    return problem(400, "the body must be a JSON object with a list of messages");
  }
  // Two lists of equal length, matched by index in deliver(). They are filled completely before
  // anything is sent, so one bad message refuses the whole batch.
  std::vector<std::pair<std::string, Broadcast>> broadcasts;
  std::vector<bool> is_private;
  for (const auto& message : body["messages"]) {
    if (!message.is_object() || !message.value("topic", json()).is_string() ||
        !message.value("event", json()).is_string()) {
      return problem(400, "each message needs a topic and an event");
    }
    const auto topic = message["topic"].get<std::string>();
    const auto event = message["event"].get<std::string>();
    if (topic.empty() || event.empty()) return problem(400, "each message needs a topic and an event");
    broadcasts.emplace_back(wire_topic(topic),
                            Broadcast{event, message.value("payload", json::object()).dump(), true});
    is_private.push_back(message.value("private", false));
  }
  return deliver(broadcasts, is_private, caller);
}

http::Response RealtimeService::broadcast_one(const http::Request& request, const db::Caller& caller,
                                              std::string_view topic, std::string_view event) {
  // Compares only the beginning, so parameters after the media type do not matter.
  const bool binary = request.header("content-type").starts_with("application/octet-stream");
  if (!binary && !nlohmann::json::accept(request.body)) {
    return problem(400, "the body must be JSON, or bytes sent as application/octet-stream");
  }
  const auto params = http::parse_query(request.query);
  if (!params) return problem(400, "malformed query");
  // Refused and not ignored, since the sender would otherwise believe the message was stored. The
  // parameter's mere presence counts, whatever its value.
  if (http::query_value(*params, "persist") || http::query_value(*params, "persist[ttl]")) {
    return problem(400, "broadcasts are not stored here");
  }
  // Only the exact text true makes the broadcast private; 1 or TRUE leaves it public.
  const bool is_private = http::query_value(*params, "private").value_or("") == "true";
  return deliver({{wire_topic(topic), Broadcast{std::string(event), request.body, !binary}}}, {is_private},
                 caller);
}

// Works in two passes: the rights for all private topics are checked first, and only then is
// anything sent. A refusal for the third message therefore also holds back the first two.
http::Response RealtimeService::deliver(const std::vector<std::pair<std::string, Broadcast>>& broadcasts,
                                        const std::vector<bool>& is_private, const db::Caller& caller) {
  std::string refused;
  const auto checked = core_->database.as_owner([&](db::Connection& conn) {
    // Stops at the first refusal, which is the one topic named in the answer.
    for (std::size_t i = 0; i < broadcasts.size() && refused.empty(); ++i) {
      // Public topics are open to every caller and cost no query.
      if (!is_private[i]) continue;
      auto rights = private_rights(conn, broadcasts[i].first, caller);
      if (!rights) return false;
      if (!rights->broadcast_write) refused = std::string(sub_topic(broadcasts[i].first));
    }
    return true;
  });
  if (!checked) {
    spdlog::warn("realtime: checking broadcast rights failed: {}", checked.error().message);
    return problem(500, "the rights to broadcast could not be checked");
  }
  if (!refused.empty()) {
    return problem(403, "You do not have permissions to write to this channel topic: " + refused);
  }
  for (std::size_t i = 0; i < broadcasts.size(); ++i) {
    const auto key = topic_key(broadcasts[i].first, is_private[i]);
    // The hub reaches the subscribers connected here and the relay those of the other backends;
    // both need the same key to find the channel.
    core_->hub.broadcast(key, broadcasts[i].second, 0);
    core_->relay.publish_broadcast(key, broadcasts[i].second);
  }
  return accepted();
}

}  // namespace reelmark::backend::realtime
