#pragma once
// The channel protocol of one connection: joins (checked, prepared on the database when they
// need it, then entered in the hub), leaves, token changes, broadcasts, presence and heartbeat
// replies, and closing the channels whose token has ended. It knows its connection only as a
// ChannelLink, so it runs without a socket. Everything here runs on the connection's strand;
// database work goes to the core's workers and comes back to the strand.
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/any_io_executor.hpp>

#include "realtime/core.hpp"
#include "realtime/join_config.hpp"
#include "realtime/token_watch.hpp"

namespace reelmark::backend::realtime {

// What the channels need of their connection; called on its strand.
class ChannelLink {
 public:
  virtual ~ChannelLink() = default;
  // Queues a frame for the client now.
  virtual void queue(Frame frame) = 0;
  // True once the connection is closing: a join finishing late is dropped.
  [[nodiscard]] virtual bool closing() const = 0;
  // The strand database answers come back to.
  [[nodiscard]] virtual boost::asio::any_io_executor strand() = 0;
  // Keeps the connection, and so its channels, alive while work is away on the workers.
  [[nodiscard]] virtual std::shared_ptr<void> hold() = 0;
  // Where the hub sends the frames of these channels (any thread).
  [[nodiscard]] virtual std::weak_ptr<Sink> sink() = 0;
};

// Rights on a private topic and the table oid of each row-change binding, or why the join fails.
using PreparedJoin = std::expected<std::pair<Rights, std::vector<std::uint32_t>>, std::string>;

class Channels {
 public:
  // caller: who the API key on the socket speaks for; api_key: that key, for checking the
  // access tokens channels send.
  Channels(std::shared_ptr<Core> core, ChannelLink& link, db::Caller caller, std::string api_key, Vsn vsn);
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  // One decoded push from the client.
  void receive(Message message);
  // Closes the channels whose token has expired or whose session has ended by now.
  void close_ended(std::int64_t now);
  // Leaves every channel; the connection is done for.
  void leave_all();
  // Asks the policies again for a member of these channels, keeping or closing its channel.
  void recheck_member(std::uint64_t member_id);
  // Ends a member's channel with a channel error, after which the client joins again (and
  // refetches what it shows, since changes may have been missed).
  void interrupt_member(std::uint64_t member_id);
  // Answers a push in the connection's protocol version.
  void answer(const Message& message);

 private:
  struct Joined {
    std::shared_ptr<Member> member;
    TokenLife token;
  };

  void join(Message message);
  // Asks the database for the rights and tables the join needs, then finishes it on the strand.
  void prepare_join(Message message, JoinConfig config, db::Caller caller, std::uint64_t attempt);
  // The joined member's id, or nothing when the join failed or was overtaken.
  std::optional<std::uint64_t> finish_join(Message message, JoinConfig config, db::Caller caller,
                                           std::uint64_t attempt, PreparedJoin prepared);
  [[nodiscard]] std::shared_ptr<Member> new_member(const Message& message, const JoinConfig& config,
                                                   const db::Caller& caller, const Rights& rights);
  // Subscribes the member to the config's bindings; returns them as the join reply echoes them.
  [[nodiscard]] nlohmann::json subscribe(Member& member, JoinConfig& config,
                                         const std::vector<std::uint32_t>& oids);
  // The messages a join's reply is followed by: the presence state and what is ready.
  void greet(const Member& member, const Rights& rights, const JoinConfig& config);
  void leave(const Message& message);

  void access_token(const Message& message, Joined& joined);
  // Asks the policies again for a private channel's caller: a new token (message is its push,
  // answered) or a change the database announced (no message).
  void recheck_private(std::optional<Message> message, std::shared_ptr<Member> member, db::Caller caller);
  void finish_recheck(const std::optional<Message>& message, const std::shared_ptr<Member>& member,
                      const db::Caller& caller, const std::expected<Rights, std::string>& rights,
                      std::uint64_t epoch);

  void broadcast(const Message& message, Joined& joined, const Broadcast& broadcast);
  void presence(const Message& message, Joined& joined);
  // Ends a channel from the server's side: a system message saying why, then phx_close.
  void close_channel(const std::string& topic, std::string_view reason);
  void drop_channel(const std::string& topic);

  std::shared_ptr<Core> core_;
  ChannelLink& link_;
  db::Caller caller_;
  std::string api_key_;
  Vsn vsn_;
  std::unordered_map<std::string, Joined> channels_;        // by wire topic
  std::unordered_map<std::string, std::uint64_t> joining_;  // topic -> attempt being prepared
  std::uint64_t attempts_ = 0;
};

}  // namespace reelmark::backend::realtime
