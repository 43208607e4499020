#pragma once
// The channel protocol's messages on the wire, without sockets. Two encodings, chosen by the
// client's vsn parameter: "1.0.0" sends JSON objects {join_ref, ref, topic, event, payload};
// "2.0.0" sends JSON arrays [join_ref, ref, topic, event, payload] and carries broadcasts as
// binary frames (a push from the client, kind 3; a broadcast to the client, kind 4), whose user
// payload is passed through as bytes.
#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::backend::realtime {

enum class Vsn { v1, v2 };

// The vsn query parameter's value; nullopt for a version this server does not speak.
[[nodiscard]] std::optional<Vsn> vsn_named(std::string_view text);

// A broadcast's event and user payload: JSON text, or raw bytes a client sent as binary.
struct Broadcast {
  std::string event;
  std::string payload;
  bool json = true;
  friend bool operator==(const Broadcast&, const Broadcast&) = default;
};

struct Message {
  std::optional<std::string> join_ref;
  std::optional<std::string> ref;
  std::string topic;
  std::string event;
  nlohmann::json payload = nlohmann::json::object();
  // Set for a binary broadcast push; payload is then empty.
  std::optional<Broadcast> broadcast;
};

// What went wrong with an incoming frame, and as much of its address as could be read, so the
// answer can go to the push that caused it.
struct DecodeError {
  std::string reason;
  std::optional<std::string> ref;
  std::optional<std::string> topic;
  std::optional<std::string> join_ref;
};

[[nodiscard]] std::expected<Message, DecodeError> decode_text(std::string_view text, Vsn vsn);
[[nodiscard]] std::expected<Message, DecodeError> decode_binary(std::string_view bytes);

// The address of a frame of which only the first bytes were kept (it was too large): the refs
// and topic when they lie within the prefix.
[[nodiscard]] DecodeError address_of_prefix(std::string_view prefix, bool binary, Vsn vsn);

// One frame ready to write; shared between the queues of every connection it goes to.
struct Frame {
  std::shared_ptr<const std::string> data;
  bool binary = false;
  [[nodiscard]] std::size_t size() const { return data ? data->size() : 0; }
};

[[nodiscard]] Frame encode(const Message& message, Vsn vsn);

// A row change to one subscriber: event "postgres_changes" with payload {ids, data}, the same
// frame encode() gives, with the change's data already as JSON text, so a change going to many
// subscribers is serialised once and not once for each.
[[nodiscard]] Frame encode_change(const std::optional<std::string>& join_ref, std::string_view topic,
                                  const nlohmann::json& ids, std::string_view data, Vsn vsn);

// A broadcast to a client. Binary user payloads have no form in vsn 1.0.0 (nullopt).
[[nodiscard]] std::optional<Frame> encode_broadcast(std::string_view topic, const Broadcast& broadcast,
                                                    Vsn vsn);

// The broadcast a JSON push carries in its payload {type, event, payload}; nullopt when the
// payload has no string event.
[[nodiscard]] std::optional<Broadcast> broadcast_of(const nlohmann::json& payload);

// A reply to a push: payload {status: "ok"|"error", response}.
[[nodiscard]] Message reply(const Message& to, bool ok, nlohmann::json response);
// An error reply with {reason}.
[[nodiscard]] Message error_reply(const Message& to, std::string_view reason);

// A system message on a channel: {extension, status, message, channel}.
[[nodiscard]] Message system_message(std::string_view topic, const std::optional<std::string>& join_ref,
                                     std::string_view extension, bool ok, std::string_view text);

}  // namespace reelmark::backend::realtime
