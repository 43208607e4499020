#include "realtime/connection.hpp"

#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>
#include <spdlog/spdlog.h>

#include "realtime/access.hpp"
#include "realtime/random_id.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::realtime {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using nlohmann::json;

namespace {

constexpr std::size_t read_chunk = 64 * 1024;
constexpr std::size_t address_prefix = 1024;  // enough for the refs and topic of any message
constexpr auto expiry_check = std::chrono::seconds(1);

Message addressed(const DecodeError& address) {
  return {address.join_ref, address.ref, address.topic.value_or("phoenix"), "", json::object(),
          std::nullopt};
}

}  // namespace

Connection::Connection(std::shared_ptr<Core> core, beast::tcp_stream stream, db::Caller caller,
                       std::string api_key, Vsn vsn)
    : core_(std::move(core)),
      ws_(std::move(stream)),
      caller_(std::move(caller)),
      api_key_(std::move(api_key)),
      vsn_(vsn),
      outbox_(core_->limits.outbox),
      expiry_timer_(ws_.get_executor()) {}

Connection::~Connection() { finish(); }

void Connection::start(beast::http::request<beast::http::string_body> upgrade) {
  // Channel messages are small and wanted at once: no waiting to coalesce them.
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().set_option(asio::ip::tcp::no_delay(true), ignored);
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.read_message_max(core_->limits.frame_bytes);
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
  ++posted_;
  asio::post(ws_.get_executor(),
             [self = shared_from_this(), frame = std::move(frame)]() mutable {
               --self->posted_;
               self->queue(std::move(frame));
             });
}

std::size_t Connection::room() const {
  const auto taken = posted_.load() + queued_.load();
  const auto limit = outbox_.limits().frames;
  return taken >= limit ? 0 : limit - taken;
}

void Connection::read() {
  ws_.async_read_some(buffer_, read_chunk,
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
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
                     " bytes is larger than the limit of " +
                     std::to_string(core_->limits.message_bytes) + " bytes";
    answer(address.topic ? error_reply(addressed(address), address.reason)
                         : system_message("phoenix", std::nullopt, "system", false, address.reason));
    oversized_prefix_.clear();
    oversized_bytes_ = 0;
  } else {
    const auto data = beast::buffers_to_string(buffer_.data());
    buffer_.consume(buffer_.size());
    on_frame(data, ws_.got_binary());
  }
  if (!closing_) read();
}

void Connection::on_frame(std::string_view data, bool binary) {
  auto message = binary ? decode_binary(data) : decode_text(data, vsn_);
  if (!message) {
    const auto& problem = message.error();
    answer(problem.topic && problem.ref
               ? error_reply(addressed(problem), problem.reason)
               : system_message(problem.topic.value_or("phoenix"), problem.join_ref, "system",
                                false, problem.reason));
    return;
  }
  on_message(std::move(*message));
}

void Connection::on_message(Message message) {
  if (message.topic == "phoenix") {
    if (message.event == "heartbeat") return answer(reply(message, true, json::object()));
    return answer(error_reply(message, "unknown event \"" + message.event + "\" on topic phoenix"));
  }
  if (message.event == "phx_join") return join(std::move(message));
  if (message.event == "phx_leave") return leave(message);
  const auto joined = channels_.find(message.topic);
  if (joined == channels_.end()) {
    return answer(error_reply(message, joining_.contains(message.topic)
                                           ? "the channel is still joining"
                                           : "unmatched topic"));
  }
  if (message.event == "access_token") return access_token(message, joined->second);
  if (message.event == "presence") return presence(message, joined->second);
  if (message.event == "broadcast") {
    const auto broadcast_message = message.broadcast ? message.broadcast : broadcast_of(message.payload);
    if (!broadcast_message) return answer(error_reply(message, "a broadcast needs an event"));
    return broadcast(message, joined->second, *broadcast_message);
  }
  answer(error_reply(message, "unknown event \"" + message.event + "\""));
}

void Connection::join(Message message) {
  if (!message.topic.starts_with("realtime:")) {
    return answer(error_reply(message, "a channel topic begins with \"realtime:\""));
  }
  auto config = parse_join(message.payload);
  if (!config) return answer(error_reply(message, config.error()));
  auto caller = caller_;
  if (config->access_token) {
    auto token_caller =
        caller_for_token(core_->signer, core_->ended_sessions, api_key_, *config->access_token);
    if (!token_caller) return answer(error_reply(message, "Invalid token: " + token_caller.error()));
    caller = std::move(*token_caller);
  }
  if (channels_.contains(message.topic)) drop_channel(message.topic);
  const auto attempt = ++attempts_;
  joining_[message.topic] = attempt;

  if (!config->is_private && config->changes.empty()) {
    return finish_join(std::move(message), std::move(*config), std::move(caller), attempt,
                       std::pair{Rights{}, std::vector<std::uint32_t>{}});
  }
  asio::post(core_->workers, [self = shared_from_this(), message = std::move(message),
                              config = std::move(*config), caller = std::move(caller),
                              attempt]() mutable {
    std::expected<std::pair<Rights, std::vector<std::uint32_t>>, std::string> prepared;
    const auto done = self->core_->database.as_owner([&](db::Connection& conn) {
      Rights rights;
      if (config.is_private) {
        auto asked = private_rights(conn, message.topic, caller);
        if (!asked) {
          prepared = std::unexpected(asked.error());
          return false;
        }
        rights = *asked;
      }
      auto tables = prepare_tables(conn, config.changes, caller);
      if (!tables) {
        prepared = std::unexpected(tables.error());
        return false;
      }
      prepared = std::pair{rights, std::move(*tables)};
      return true;
    });
    if (!done) prepared = std::unexpected(done.error().message);
    asio::post(self->ws_.get_executor(), [self, message = std::move(message),
                                          config = std::move(config), caller = std::move(caller),
                                          attempt, prepared = std::move(prepared)]() mutable {
      self->finish_join(std::move(message), std::move(config), std::move(caller), attempt,
                        std::move(prepared));
    });
  });
}

void Connection::finish_join(
    Message message, JoinConfig config, db::Caller caller, std::uint64_t attempt,
    std::expected<std::pair<Rights, std::vector<std::uint32_t>>, std::string> prepared) {
  const auto pending = joining_.find(message.topic);
  if (closing_ || pending == joining_.end() || pending->second != attempt) return;
  joining_.erase(pending);
  if (!prepared) return answer(error_reply(message, prepared.error()));
  const auto& [rights, oids] = *prepared;
  if (config.is_private && !rights.broadcast_read && !rights.presence_read) {
    return answer(error_reply(
        message, "Unauthorized: you do not have permissions to read from this channel topic: " +
                     std::string(sub_topic(message.topic))));
  }

  auto member = std::make_shared<Member>();
  member->id = core_->next_id++;
  member->sink = weak_from_this();
  member->topic = message.topic;
  member->is_private = config.is_private;
  member->join_ref = message.join_ref;
  member->vsn = vsn_;
  member->self = config.self;
  member->ack = config.ack;
  member->presence_enabled = config.presence_enabled;
  member->presence_key = config.presence_key.empty() ? random_uuid() : config.presence_key;
  member->rights = rights;
  member->caller = caller;
  json bindings = json::array();
  for (std::size_t i = 0; i < config.changes.size(); ++i) {
    auto& binding = config.changes[i];
    ChangeSubscription subscription{core_->next_id++, binding.event, binding.table,
                                    binding.echo.value("filter", ""), oids[i],
                                    std::move(binding.conditions)};
    auto echo = binding.echo;
    echo["id"] = subscription.id;
    bindings.push_back(std::move(echo));
    member->changes.push_back(std::move(subscription));
  }
  const auto key = topic_key(member->topic, member->is_private);
  if (core_->hub.join(member)) core_->relay.request_presence(key);
  channels_[message.topic] = Joined{member, token_life(caller)};

  answer(reply(message, true, {{"postgres_changes", std::move(bindings)}}));
  if (member->presence_enabled && rights.presence_read) {
    queue(encode({member->join_ref, std::nullopt, member->topic, "presence_state",
                   core_->hub.presence_state(key), std::nullopt},
                  vsn_));
  }
  if (!member->changes.empty()) {
    answer(system_message(member->topic, member->join_ref, "postgres_changes", true,
                          "Subscribed to PostgreSQL"));
  }
  if (config.replication_ready) {
    answer(system_message(member->topic, member->join_ref, "system", true,
                          "Replication connection established"));
  }
}

void Connection::leave(const Message& message) {
  joining_.erase(message.topic);
  if (channels_.contains(message.topic)) drop_channel(message.topic);
  answer(reply(message, true, json::object()));
}

void Connection::access_token(const Message& message, Joined& joined) {
  const auto token = message.payload.find("access_token");
  if (token == message.payload.end() || !token->is_string()) {
    return answer(error_reply(message, "access_token needs a token"));
  }
  auto caller = caller_for_token(core_->signer, core_->ended_sessions, api_key_,
                                 token->get<std::string>());
  if (!caller) {
    answer(error_reply(message, "Invalid token: " + caller.error()));
    return close_channel(message.topic, "Invalid token: " + caller.error());
  }
  const auto member = joined.member;
  if (!member->is_private) {
    core_->hub.update_access(member->id, *caller, member->rights);
    joined.token = token_life(*caller);
    return answer(reply(message, true, json::object()));
  }
  // The policies may say something else for the new caller.
  asio::post(core_->workers, [self = shared_from_this(), message, member,
                              caller = std::move(*caller)]() mutable {
    std::expected<Rights, std::string> rights = std::unexpected(std::string());
    const auto done = self->core_->database.as_owner([&](db::Connection& conn) {
      rights = private_rights(conn, member->topic, caller);
      return rights.has_value();
    });
    if (!done && rights) rights = std::unexpected(done.error().message);
    asio::post(self->ws_.get_executor(), [self, message = std::move(message), member,
                                          caller = std::move(caller),
                                          rights = std::move(rights)]() mutable {
      const auto joined = self->channels_.find(message.topic);
      if (joined == self->channels_.end() || joined->second.member != member) return;
      if (!rights) {
        self->answer(error_reply(message, rights.error()));
        return self->close_channel(message.topic, rights.error());
      }
      if (!rights->broadcast_read && !rights->presence_read) {
        self->answer(error_reply(message, "Unauthorized"));
        return self->close_channel(
            message.topic, "Unauthorized: you no longer have permissions to read from this channel topic");
      }
      self->core_->hub.update_access(member->id, caller, *rights);
      joined->second.token = token_life(caller);
      self->answer(reply(message, true, json::object()));
    });
  });
}

void Connection::broadcast(const Message& message, Joined& joined, const Broadcast& broadcast) {
  const auto& member = *joined.member;
  if (!member.rights.broadcast_write) {
    return answer(error_reply(message, "You do not have permissions to write to this channel topic"));
  }
  const auto key = topic_key(member.topic, member.is_private);
  core_->hub.broadcast(key, broadcast, member.id);
  core_->relay.publish_broadcast(key, broadcast);
  if (member.ack) answer(reply(message, true, json::object()));
}

void Connection::presence(const Message& message, Joined& joined) {
  const auto& member = *joined.member;
  const auto event = message.payload.value("event", json()).is_string()
                         ? message.payload["event"].get<std::string>()
                         : std::string();
  const auto key = topic_key(member.topic, member.is_private);
  if (event == "track") {
    if (!member.rights.presence_write) {
      return answer(error_reply(message, "You do not have permissions to track presence on this channel topic"));
    }
    auto meta = message.payload.value("payload", json::object());
    if (!meta.is_object()) return answer(error_reply(message, "a presence payload must be an object"));
    core_->relay.publish_presence(
        key, core_->hub.track(member.id, std::move(meta), std::to_string(core_->next_id++)));
  } else if (event == "untrack") {
    core_->relay.publish_presence(key, core_->hub.untrack(member.id));
  } else {
    return answer(error_reply(message, "unknown presence event \"" + event + "\" (track or untrack)"));
  }
  answer(reply(message, true, json::object()));
}

void Connection::close_channel(const std::string& topic, std::string_view reason) {
  const auto joined = channels_.find(topic);
  if (joined == channels_.end()) return;
  const auto join_ref = joined->second.member->join_ref;
  answer(system_message(topic, join_ref, "system", false, reason));
  queue(encode({join_ref, std::nullopt, topic, "phx_close", json::object(), std::nullopt}, vsn_));
  drop_channel(topic);
}

void Connection::drop_channel(const std::string& topic) {
  const auto joined = channels_.find(topic);
  if (joined == channels_.end()) return;
  const auto& member = *joined->second.member;
  core_->relay.publish_presence(topic_key(member.topic, member.is_private),
                                core_->hub.leave(member.id));
  channels_.erase(joined);
}

void Connection::answer(const Message& message) { queue(encode(message, vsn_)); }

void Connection::queue(Frame frame) {
  if (closing_) return;
  if (!outbox_.push(std::move(frame))) {
    spdlog::warn("realtime: closing a connection that reads too slowly ({} messages, {} bytes waiting)",
                 outbox_.size(), outbox_.bytes());
    return close(websocket::close_code::policy_error,
                 "too many messages waiting (" + std::to_string(outbox_.size()) +
                     "): the client reads too slowly");
  }
  queued_ = outbox_.size();
  if (!writing_) write();
}

void Connection::write() {
  in_flight_ = outbox_.front();
  outbox_.pop();
  queued_ = outbox_.size();
  writing_ = true;
  ws_.binary(in_flight_.binary);
  ws_.async_write(asio::buffer(*in_flight_.data),
                  [self = shared_from_this()](beast::error_code error, std::size_t) {
                    self->on_write(error);
                  });
}

void Connection::on_write(beast::error_code error) {
  writing_ = false;
  in_flight_ = {};
  if (error) return finish();
  if (close_after_write_) {
    auto [code, reason] = std::move(*close_after_write_);
    close_after_write_.reset();
    ws_.async_close(websocket::close_reason(code, reason),
                    [self = shared_from_this()](beast::error_code) {});
    return;
  }
  if (!closing_ && !outbox_.empty()) write();
}

void Connection::close(websocket::close_code code, std::string reason) {
  if (closing_) return;
  outbox_.clear();
  queued_ = 0;
  finish();
  if (writing_) {
    close_after_write_ = {code, std::move(reason)};
    return;
  }
  ws_.async_close(websocket::close_reason(code, reason),
                  [self = shared_from_this()](beast::error_code) {});
}

void Connection::finish() {
  closing_ = true;
  while (!channels_.empty()) drop_channel(channels_.begin()->first);
  joining_.clear();
  expiry_timer_.cancel();
}

void Connection::watch_expiry() {
  expiry_timer_.expires_after(expiry_check);
  expiry_timer_.async_wait([self = shared_from_this()](beast::error_code error) {
    if (error || self->closing_) return;
    const auto now = tokens::unix_now();
    std::vector<std::pair<std::string, std::string>> ended;
    for (const auto& [topic, joined] : self->channels_) {
      if (auto reason = token_end(joined.token, now, self->core_->ended_sessions)) {
        ended.emplace_back(topic, std::move(*reason));
      }
    }
    for (const auto& [topic, reason] : ended) self->close_channel(topic, reason);
    self->watch_expiry();
  });
}

}  // namespace reelmark::backend::realtime
