/*
 * Runs the channel protocol of one connection: each message is routed by topic and event and
 * answered through the link. A joined topic is in channels_, one whose join is still being
 * prepared is in joining_. Questions to the database go to the workers, which never touch these
 * two maps; the result is posted back to the link's strand and checked against the maps first, as
 * the channel may have been left or joined again meanwhile. Members take effect through the hub,
 * and broadcasts and presence changes also go to the relay.
 */
#include "realtime/channels.hpp"

#include <boost/asio/post.hpp>

#include "realtime/access.hpp"
#include "realtime/random_id.hpp"

namespace reelmark::backend::realtime {
namespace asio = boost::asio;
using nlohmann::json;

// The caller given here is the one a join speaks for when it brings no token of its own.
Channels::Channels(std::shared_ptr<Core> core, ChannelLink& link, db::Caller caller, std::string api_key,
                   Vsn vsn)
    : core_(std::move(core)),
      link_(link),
      caller_(std::move(caller)),
      api_key_(std::move(api_key)),
      vsn_(vsn) {}

void Channels::answer(const Message& message) { link_.queue(encode(message, vsn_)); }

// Join and leave come before the lookup because they are valid for a topic without a channel; the
// other events need a finished join. A topic still in joining_ gets its own error, so the client
// can tell waiting from never having joined.
void Channels::receive(Message message) {
  if (message.topic == "phoenix") {
    if (message.event == "heartbeat") return answer(reply(message, true, json::object()));
    return answer(error_reply(message, "unknown event \"" + message.event + "\" on topic phoenix"));
  }
  if (message.event == "phx_join") return join(std::move(message));
  if (message.event == "phx_leave") return leave(message);
  const auto joined = channels_.find(message.topic);
  if (joined == channels_.end()) {
    return answer(error_reply(
        message, joining_.contains(message.topic) ? "the channel is still joining" : "unmatched topic"));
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

// Collects first and closes afterwards, because close_channel erases from channels_ and would
// invalidate the running loop. The topics are copied for the same reason.
void Channels::close_ended(std::int64_t now) {
  std::vector<std::pair<std::string, std::string>> ended;
  for (const auto& [topic, joined] : channels_) {
    if (auto reason = token_end(joined.token, now, core_->ended_sessions)) {
      ended.emplace_back(topic, std::move(*reason));
    }
  }
  for (const auto& [topic, reason] : ended) close_channel(topic, reason);
}

void Channels::leave_all() {
  while (!channels_.empty()) drop_channel(channels_.begin()->first);
  // A join still with the workers then finds no entry in finish_join and ends there.
  joining_.clear();
}

// A bad config or token is refused before an existing channel on the topic is touched; after that
// the new join replaces it, even if the new one fails later. A public channel without row changes
// needs nothing from the database and finishes at once.
void Channels::join(Message message) {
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
  // Tells joins of one topic apart: if join 2 arrives while join 1 is being prepared, the entry
  // says 2 and finish_join drops the result of 1 without an answer.
  const auto attempt = ++attempts_;
  joining_[message.topic] = attempt;

  if (!config->is_private && config->changes.empty()) {
    finish_join(std::move(message), std::move(*config), std::move(caller), attempt,
                std::pair{Rights{}, std::vector<std::uint32_t>{}});
    return;
  }
  prepare_join(std::move(message), std::move(*config), std::move(caller), attempt);
}

// The worker half uses only core_ and its own captures. hold is passed on from the first lambda to
// the second, so it lasts until finish_join has run. changes is read before the policies are
// asked, so a difference afterwards means access may have changed while they were being read.
void Channels::prepare_join(Message message, JoinConfig config, db::Caller caller, std::uint64_t attempt) {
  const auto changes = core_->access_changes.load();
  asio::post(core_->workers, [this, hold = link_.hold(), strand = link_.strand(),
                              message = std::move(message), config = std::move(config),
                              caller = std::move(caller), attempt, changes]() mutable {
    PreparedJoin prepared;
    const auto done = core_->database.as_owner([&](db::Connection& conn) {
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
    asio::post(strand, [this, hold = std::move(hold), message = std::move(message),
                        config = std::move(config), caller = std::move(caller), attempt,
                        prepared = std::move(prepared), changes]() mutable {
      const auto member_id =
          finish_join(std::move(message), std::move(config), std::move(caller), attempt, std::move(prepared));
      // A change announced meanwhile may not be in the rights read: none until asked again.
      if (member_id && core_->access_changes.load() != changes) {
        core_->hub.suspend_member_writes(*member_id);
        recheck_member(*member_id);
      }
    });
  });
}

// Returns the new member's id, or nothing when the join was refused or is no longer wanted: the
// link is closing, the topic was left, or a later join took its place. The reply is queued before
// the greeting, so the client learns of the join before the messages that build on it.
std::optional<std::uint64_t> Channels::finish_join(Message message, JoinConfig config, db::Caller caller,
                                                   std::uint64_t attempt, PreparedJoin prepared) {
  const auto pending = joining_.find(message.topic);
  if (link_.closing() || pending == joining_.end() || pending->second != attempt) return std::nullopt;
  joining_.erase(pending);
  if (!prepared) {
    answer(error_reply(message, prepared.error()));
    return std::nullopt;
  }
  const auto& [rights, oids] = *prepared;
  // Either right to read is enough to join; the right to write is tested when something is sent.
  if (config.is_private && !rights.broadcast_read && !rights.presence_read) {
    answer(
        error_reply(message, "Unauthorized: you do not have permissions to read from this channel topic: " +
                                 std::string(sub_topic(message.topic))));
    return std::nullopt;
  }

  const auto member = new_member(message, config, caller, rights);
  // Fills member.changes before hub.join, so the hub receives the member with its subscriptions
  // complete.
  auto bindings = subscribe(*member, config, oids);
  const auto key = topic_key(member->topic, member->is_private);
  if (core_->hub.join(member)) core_->relay.request_presence(key);
  channels_[message.topic] = Joined{member, token_life(caller)};

  answer(reply(message, true, {{"postgres_changes", std::move(bindings)}}));
  greet(*member, rights, config);
  return member->id;
}

std::shared_ptr<Member> Channels::new_member(const Message& message, const JoinConfig& config,
                                             const db::Caller& caller, const Rights& rights) {
  auto member = std::make_shared<Member>();
  member->id = core_->next_id++;
  member->sink = link_.sink();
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
  return member;
}

// Pairs binding i with oids[i], so oids needs one entry per binding, in the same order. The result
// repeats each binding as the client sent it, with the subscription's id added. The conditions are
// moved out of config, which must not be used for them afterwards.
json Channels::subscribe(Member& member, JoinConfig& config, const std::vector<std::uint32_t>& oids) {
  json bindings = json::array();
  for (std::size_t i = 0; i < config.changes.size(); ++i) {
    auto& binding = config.changes[i];
    ChangeSubscription subscription{core_->next_id++, binding.event,
                                    binding.table,    binding.echo.value("filter", ""),
                                    oids[i],          std::move(binding.conditions)};
    auto echo = binding.echo;
    echo["id"] = subscription.id;
    bindings.push_back(std::move(echo));
    member.changes.push_back(std::move(subscription));
  }
  return bindings;
}

void Channels::greet(const Member& member, const Rights& rights, const JoinConfig& config) {
  if (member.presence_enabled && rights.presence_read) {
    link_.queue(encode({member.join_ref, std::nullopt, member.topic, "presence_state",
                        core_->hub.presence_state(topic_key(member.topic, member.is_private)), std::nullopt},
                       vsn_));
  }
  if (!member.changes.empty()) {
    answer(
        system_message(member.topic, member.join_ref, "postgres_changes", true, "Subscribed to PostgreSQL"));
  }
  if (config.replication_ready) {
    answer(
        system_message(member.topic, member.join_ref, "system", true, "Replication connection established"));
  }
}

// Also abandons a join still being prepared, which then gets no answer of its own. Leaving a topic
// that was never joined succeeds too.
void Channels::leave(const Message& message) {
  joining_.erase(message.topic);
  if (channels_.contains(message.topic)) drop_channel(message.topic);
  answer(reply(message, true, json::object()));
}

// A message without a token only gets an error, but a token that is refused closes the channel,
// and joined is gone after that. A public channel has no policies to ask and takes the new caller
// at once; a private one keeps its old caller until the recheck has finished.
void Channels::access_token(const Message& message, Joined& joined) {
  const auto token = message.payload.find("access_token");
  if (token == message.payload.end() || !token->is_string()) {
    return answer(error_reply(message, "access_token needs a token"));
  }
  auto caller = caller_for_token(core_->signer, core_->ended_sessions, api_key_, token->get<std::string>());
  if (!caller) {
    answer(error_reply(message, "Invalid token: " + caller.error()));
    return close_channel(message.topic, "Invalid token: " + caller.error());
  }
  const auto member = joined.member;
  if (!member->is_private) {
    core_->hub.update_access(member->id, *caller, Rights{}, core_->hub.access_epoch(member->id));
    joined.token = token_life(*caller);
    return answer(reply(message, true, json::object()));
  }
  // The policies may say something else for the new caller.
  recheck_private(message, member, std::move(*caller));
}

// Passes no message on, so the client hears nothing unless the channel has to be closed.
void Channels::recheck_member(std::uint64_t member_id) {
  for (const auto& [topic, joined] : channels_) {
    if (joined.member->id != member_id) continue;
    if (auto caller = core_->hub.caller_of(member_id))
      recheck_private(std::nullopt, joined.member, std::move(*caller));
    return;
  }
}

// Ends in phx_error where close_channel sends phx_close: Phoenix clients join again after an error
// but take a close as final. The return is needed, since drop_channel erases the entry the loop
// stands on.
void Channels::interrupt_member(std::uint64_t member_id) {
  for (const auto& [topic, joined] : channels_) {
    if (joined.member->id != member_id) continue;
    const auto wire_topic = topic;
    const auto join_ref = joined.member->join_ref;
    constexpr std::string_view reason =
        "the connection to the database was interrupted and messages may have been missed; join again";
    answer(system_message(wire_topic, join_ref, "system", false, reason));
    link_.queue(
        encode({join_ref, std::nullopt, wire_topic, "phx_error", {{"reason", reason}}, std::nullopt}, vsn_));
    return drop_channel(wire_topic);
  }
}

// The epoch is read before the policies are asked and goes back to the hub with the answer, so it
// marks the state in which the question was put, not the one in which the answer arrives.
void Channels::recheck_private(std::optional<Message> message, std::shared_ptr<Member> member,
                               db::Caller caller) {
  const auto epoch = core_->hub.access_epoch(member->id);
  asio::post(core_->workers, [this, hold = link_.hold(), strand = link_.strand(),
                              message = std::move(message), member = std::move(member),
                              caller = std::move(caller), epoch]() mutable {
    std::expected<Rights, std::string> rights = std::unexpected(std::string());
    const auto done = core_->database.as_owner([&](db::Connection& conn) {
      rights = private_rights(conn, member->topic, caller);
      return rights.has_value();
    });
    if (!done && rights) rights = std::unexpected(done.error().message);
    asio::post(strand, [this, hold = std::move(hold), message = std::move(message),
                        member = std::move(member), caller = std::move(caller), rights = std::move(rights),
                        epoch] { finish_recheck(message, member, caller, rights, epoch); });
  });
}

// The pointer comparison is needed because a topic left and joined again meanwhile belongs to a
// new member, which must not get the old one's result. A failed query closes the channel just as a
// refusal does, so a member whose rights are unknown does not stay.
void Channels::finish_recheck(const std::optional<Message>& message, const std::shared_ptr<Member>& member,
                              const db::Caller& caller, const std::expected<Rights, std::string>& rights,
                              std::uint64_t epoch) {
  const auto joined = channels_.find(member->topic);
  if (joined == channels_.end() || joined->second.member != member) return;
  if (!rights) {
    if (message) answer(error_reply(*message, rights.error()));
    return close_channel(member->topic, rights.error());
  }
  if (!rights->broadcast_read && !rights->presence_read) {
    if (message) answer(error_reply(*message, "Unauthorized"));
    return close_channel(member->topic,
                         "Unauthorized: you no longer have permissions to read from this channel topic");
  }
  core_->hub.update_access(member->id, caller, *rights, epoch);
  // close_ended goes by this value, so without the update the channel would still end with the old
  // token.
  joined->second.token = token_life(caller);
  if (message) answer(reply(*message, true, json::object()));
}

// The hub decides whether the member may write, and only a broadcast it accepted goes to the
// relay. A refusal is answered in any case, a success only when the join asked for ack.
void Channels::broadcast(const Message& message, Joined& joined, const Broadcast& broadcast) {
  const auto& member = *joined.member;
  if (!core_->hub.broadcast_from(member.id, broadcast)) {
    return answer(error_reply(message, "You do not have permissions to write to this channel topic"));
  }
  const auto key = topic_key(member.topic, member.is_private);
  core_->relay.publish_broadcast(key, broadcast);
  if (member.ack) answer(reply(message, true, json::object()));
}

void Channels::presence(const Message& message, Joined& joined) {
  const auto& member = *joined.member;
  // A missing or non-string event becomes an empty string and ends in the unknown-event reply. The
  // key is read only after the test, because operator[] on a const json requires it to exist.
  const auto event = message.payload.value("event", json()).is_string()
                         ? message.payload["event"].get<std::string>()
                         : std::string();
  const auto key = topic_key(member.topic, member.is_private);
  if (event == "track") {
    auto meta = message.payload.value("payload", json::object());
    if (!meta.is_object()) return answer(error_reply(message, "a presence payload must be an object"));
    auto diff = core_->hub.track(member.id, std::move(meta), std::to_string(core_->next_id++));
    if (!diff) {
      return answer(
          error_reply(message, "You do not have permissions to track presence on this channel topic"));
    }
    core_->relay.publish_presence(key, *diff);
  } else if (event == "untrack") {
    core_->relay.publish_presence(key, core_->hub.untrack(member.id));
  } else {
    return answer(error_reply(message, "unknown presence event \"" + event + "\" (track or untrack)"));
  }
  answer(reply(message, true, json::object()));
}

// Both messages are queued before the drop, while the member's join_ref can still be read. A topic
// without a channel is ignored, so a second call does nothing.
void Channels::close_channel(const std::string& topic, std::string_view reason) {
  const auto joined = channels_.find(topic);
  if (joined == channels_.end()) return;
  const auto join_ref = joined->second.member->join_ref;
  answer(system_message(topic, join_ref, "system", false, reason));
  link_.queue(encode({join_ref, std::nullopt, topic, "phx_close", json::object(), std::nullopt}, vsn_));
  drop_channel(topic);
}

// The erase comes last: member refers into the entry and is needed for the hub and the relay.
// topic may itself be the map's key, as when leave_all calls, so it must not be read after the
// erase.
void Channels::drop_channel(const std::string& topic) {
  const auto joined = channels_.find(topic);
  if (joined == channels_.end()) return;
  const auto& member = *joined->second.member;
  core_->relay.publish_presence(topic_key(member.topic, member.is_private), core_->hub.leave(member.id));
  channels_.erase(joined);
}

}  // namespace reelmark::backend::realtime
