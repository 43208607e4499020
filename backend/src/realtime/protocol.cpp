/*
 * Converts between wire frames and Message values for both protocol versions, keeping no state
 * between calls. Incoming frames go through decode_text or decode_binary, and a frame that parses
 * ends in checked(), so a Message handed out has a topic, an event and an object payload. A frame
 * that fails yields a DecodeError with whatever refs and topic were read before the failure;
 * address_of_prefix gets the same address from a truncated frame. Outgoing, reply and
 * system_message build Messages for encode, while encode_change and encode_broadcast paste ready
 * JSON text into the frame without parsing it.
 */
#include "realtime/protocol.hpp"

#include "http/json_text.hpp"

#include <cstdint>
#include <vector>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

constexpr std::uint8_t kind_broadcast_push = 3;  // client -> server
constexpr std::uint8_t kind_broadcast = 4;       // server -> client
constexpr std::uint8_t encoding_binary = 0;
constexpr std::uint8_t encoding_json = 1;

// A ref or topic field: a string, a number (some clients count with numbers) or null.
std::optional<std::string> text_field(const json& value) {
  // The number 7 and the string "7" both become the text 7, and encode() sends it back as a string
  // whichever form came in. Fractions, booleans, arrays and objects count as absent.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return std::nullopt;
}

// An empty topic is reported as absent, since Message holds a plain string and DecodeError an
// optional one. Without a partial message the error has no address at all.
std::unexpected<DecodeError> failure(std::string reason, const Message& partial = {}) {
  return std::unexpected(DecodeError{std::move(reason), partial.ref,
                                     partial.topic.empty() ? std::nullopt : std::optional(partial.topic),
                                     partial.join_ref});
}

// The order decides the reason given when several fields are bad: a message with neither topic nor
// event is refused for its topic.
std::expected<Message, DecodeError> checked(Message message) {
  if (message.topic.empty()) return failure("the message has no topic", message);
  if (message.event.empty()) return failure("the message has no event", message);
  if (!message.payload.is_object()) return failure("the payload must be a JSON object", message);
  return message;
}

// Elements are taken by position, so a missing or extra one is refused instead of shifting the
// rest. A topic or event that is not a string stays empty and is caught by checked().
std::expected<Message, DecodeError> from_array(const json& array) {
  if (array.size() != 5) {
    return failure("a message is an array of five: join_ref, ref, topic, event, payload");
  }
  Message message;
  message.join_ref = text_field(array[0]);
  message.ref = text_field(array[1]);
  if (array[2].is_string()) message.topic = array[2].get<std::string>();
  if (array[3].is_string()) message.event = array[3].get<std::string>();
  // Unlike in from_object, a null payload is not replaced here, so checked() refuses it.
  message.payload = array[4];
  return checked(std::move(message));
}

std::expected<Message, DecodeError> from_object(const json& object) {
  Message message;
  // Refers either to the member or to one shared null, so a missing member reads like an explicit
  // null. The null is static because the reference outlives the call.
  const auto field = [&](const char* name) -> const json& {
    static const json absent;
    const auto it = object.find(name);
    return it == object.end() ? absent : *it;
  };
  message.join_ref = text_field(field("join_ref"));
  message.ref = text_field(field("ref"));
  if (field("topic").is_string()) message.topic = field("topic").get<std::string>();
  if (field("event").is_string()) message.event = field("event").get<std::string>();
  // The object form may leave the payload out: absent or null becomes {} and passes checked(),
  // while 5 or [] is kept and refused there.
  message.payload = field("payload").is_null() ? json::object() : field("payload");
  return checked(std::move(message));
}

// Reads the leading fields of a truncated JSON message: the first three elements of the
// array (vsn 2) or the ref, join_ref and topic members (vsn 1), as far as the text goes.
class PrefixReader final : public json::json_sax_t {
 public:
  explicit PrefixReader(Vsn vsn) : vsn_(vsn) {}
  // Its reason stays empty; only the refs and the topic are filled.
  DecodeError address;

  bool null() override { return scalar(std::nullopt); }
  bool boolean(bool) override { return scalar(std::nullopt); }
  bool number_integer(number_integer_t value) override { return scalar(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return scalar(std::to_string(value)); }
  bool number_float(number_float_t, const string_t&) override { return scalar(std::nullopt); }
  bool string(string_t& value) override { return scalar(value); }
  bool binary(binary_t&) override { return scalar(std::nullopt); }
  bool start_object(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  // Keys of nested objects overwrite key_ too. That does no harm, because scalar() ignores values
  // below depth 1 and the next member at depth 1 brings its own key first.
  bool key(string_t& value) override {
    key_ = value;
    return true;
  }
  // Truncated text usually ends here. Returning false stops the parse, and what address already
  // holds is kept.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // The outer bracket comes at depth 0 and only raises the depth, so the first element has index
  // 0. In ["1",{"a":2},"t"] the object moves index_ from 1 to 2 and its inner 2 is ignored, so "t"
  // is still taken as the topic.
  bool open() {
    if (depth_ == 1) ++index_;  // a nested value takes its place among the elements
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }
  // Values that cannot be a ref or topic arrive as nullopt but still use up their index, so the
  // elements after them keep their places.
  bool scalar(std::optional<std::string> value) {
    if (depth_ != 1) return true;
    if (vsn_ == Vsn::v2) {
      switch (index_++) {
        case 0:
          address.join_ref = std::move(value);
          break;
        case 1:
          address.ref = std::move(value);
          break;
        case 2:
          address.topic = std::move(value);
          break;
        default:
          return false;  // everything wanted is read
      }
    } else if (key_ == "ref") {
      address.ref = std::move(value);
    } else if (key_ == "join_ref") {
      address.join_ref = std::move(value);
    } else if (key_ == "topic") {
      address.topic = std::move(value);
    }
    return true;
  }

  Vsn vsn_;
  int depth_ = 0;
  int index_ = 0;
  std::string key_;
};

// Length-prefixed fields of a binary push, as far as the bytes go.
struct BinaryPush {
  std::string join_ref, ref, topic, event;
  std::uint8_t encoding = encoding_json;
  std::size_t payload_at = 0;
  bool complete = false;
};

// Seven header bytes (kind, five lengths, encoding) come before the fields, which follow in the
// order of their lengths. Lengths 1, 1, 4, 5 and 0 put the payload at 7 + 11 = 18. Fewer than
// seven bytes give an empty push with complete false.
BinaryPush read_binary_push(std::string_view bytes) {
  BinaryPush push;
  constexpr std::size_t header = 7;
  if (bytes.size() < header) return push;
  // char may be signed: without the cast a length of 200 would read as -56 and turn into a huge
  // size.
  const auto length = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  std::size_t at = header;
  const auto take = [&](std::size_t size, std::string& into) {
    if (at + size > bytes.size()) return false;
    into = std::string(bytes.substr(at, size));
    at += size;
    return true;
  };
  std::string metadata;
  push.encoding = length(6);
  // The && chain reads in wire order and stops at the first field that does not fit, so the fields
  // before the cut keep their values. The metadata is read only to step over it.
  push.complete = take(length(1), push.join_ref) && take(length(2), push.ref) &&
                  take(length(3), push.topic) && take(length(4), push.event) && take(length(5), metadata);
  push.payload_at = at;
  return push;
}

// A zero length in the header stands for an absent field, which the rest of the protocol code
// expresses as nullopt.
std::optional<std::string> non_empty(std::string text) {
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

std::optional<Vsn> vsn_named(std::string_view text) {
  if (text == "1.0.0") return Vsn::v1;
  if (text == "2.0.0") return Vsn::v2;
  return std::nullopt;
}

std::expected<Message, DecodeError> decode_text(std::string_view text, Vsn vsn) {
  // With exceptions off, bad text gives a discarded value instead of a throw.
  const auto parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return failure("the message is not valid JSON");
  if (vsn == Vsn::v2) {
    if (!parsed.is_array()) return failure("a message is a JSON array in protocol 2.0.0");
    return from_array(parsed);
  }
  if (!parsed.is_object()) return failure("a message is a JSON object in protocol 1.0.0");
  return from_object(parsed);
}

std::expected<Message, DecodeError> decode_binary(std::string_view bytes) {
  if (bytes.empty() || static_cast<std::uint8_t>(bytes[0]) != kind_broadcast_push) {
    return failure("a binary message must be a broadcast push");
  }
  const auto push = read_binary_push(bytes);
  // The address is filled in before the checks below, so each of their failures can name the push
  // it answers.
  Message message;
  message.join_ref = non_empty(push.join_ref);
  message.ref = non_empty(push.ref);
  message.topic = push.topic;
  // The name of the protocol message; the event chosen by the user travels in broadcast.event.
  message.event = "broadcast";
  // Has to come before the payload is cut out, as payload_at marks the start of the payload only
  // in a complete push.
  if (!push.complete) return failure("the binary message ends inside its header", message);
  if (push.event.empty()) return failure("the broadcast has no event", message);
  if (push.encoding != encoding_json && push.encoding != encoding_binary) {
    return failure("unknown payload encoding " + std::to_string(push.encoding), message);
  }
  Broadcast broadcast{push.event, std::string(bytes.substr(push.payload_at)), push.encoding == encoding_json};
  // The reader stops at a NUL byte as if the text ended there, so "1\0garbage" would pass and
  // then be spliced into every subscriber's frame; JSON text never holds a raw NUL.
  if (broadcast.json &&
      (broadcast.payload.find('\0') != std::string::npos || !json::accept(broadcast.payload))) {
    return failure("the broadcast payload is not valid JSON", message);
  }
  message.broadcast = std::move(broadcast);
  // The event is set and the payload is still the default empty object, so only an empty topic can
  // fail here.
  return checked(std::move(message));
}

DecodeError address_of_prefix(std::string_view prefix, bool binary, Vsn vsn) {
  // An incomplete push is accepted: when the cut falls inside the topic, both refs are still
  // returned.
  if (binary) {
    const auto push = read_binary_push(prefix);
    return {{}, non_empty(push.ref), non_empty(push.topic), non_empty(push.join_ref)};
  }
  // The text may end inside a number ("12" of "123"): a number counts only once something
  // follows it.
  const auto kept = prefix.find_last_not_of("0123456789+-.eE");
  PrefixReader reader(vsn);
  json::sax_parse(prefix.substr(0, kept == std::string_view::npos ? 0 : kept + 1), &reader);
  return reader.address;
}

Frame encode(const Message& message, Vsn vsn) {
  // An absent ref is written as null and not left out, so the array form keeps its five positions.
  const auto optional_text = [](const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
  };
  json wire;
  if (vsn == Vsn::v2) {
    wire = json::array({optional_text(message.join_ref), optional_text(message.ref), message.topic,
                        message.event, message.payload});
  } else {
    wire = {{"join_ref", optional_text(message.join_ref)},
            {"ref", optional_text(message.ref)},
            {"topic", message.topic},
            {"event", message.event},
            {"payload", message.payload}};
  }
  return {std::make_shared<const std::string>(http::json_text(wire)), false};
}

// The data is pasted in as it stands, so the caller must pass valid JSON text. With join_ref 1,
// topic realtime:a, ids [7] and data {"x":1}, vsn 2 gives
// ["1",null,"realtime:a","postgres_changes",{"data":{"x":1},"ids":[7]}].
Frame encode_change(const std::optional<std::string>& join_ref, std::string_view topic, const json& ids,
                    std::string_view data, Vsn vsn) {
  const auto ref_text = join_ref ? http::json_text(*join_ref) : std::string("null");
  const auto topic_text = http::json_text(std::string(topic));
  // Keys in the order encode() writes them (sorted), so both give the same bytes.
  std::string payload = R"({"data":)";
  payload.append(data).append(R"(,"ids":)").append(http::json_text(ids)).append("}");
  std::string text;
  if (vsn == Vsn::v2) {
    text.append("[").append(ref_text).append(",null,").append(topic_text);
    text.append(R"(,"postgres_changes",)").append(payload).append("]");
  } else {
    text.append(R"({"event":"postgres_changes","join_ref":)").append(ref_text);
    text.append(R"(,"payload":)").append(payload).append(R"(,"ref":null,"topic":)").append(topic_text);
    text.append("}");
  }
  return {std::make_shared<const std::string>(std::move(text)), false};
}

std::optional<Frame> encode_broadcast(std::string_view topic, const Broadcast& broadcast, Vsn vsn) {
  constexpr std::size_t max_field = 255;
  // Each length gets one byte in the binary header, so longer names fall through to the text form.
  // Sizes are in bytes: 100 characters of three bytes each are already too long.
  if (vsn == Vsn::v2 && topic.size() <= max_field && broadcast.event.size() <= max_field) {
    std::string bytes;
    bytes.reserve(5 + topic.size() + broadcast.event.size() + broadcast.payload.size());
    bytes.push_back(static_cast<char>(kind_broadcast));
    bytes.push_back(static_cast<char>(topic.size()));
    bytes.push_back(static_cast<char>(broadcast.event.size()));
    bytes.push_back(0);  // no metadata
    bytes.push_back(static_cast<char>(broadcast.json ? encoding_json : encoding_binary));
    bytes += topic;
    bytes += broadcast.event;
    bytes += broadcast.payload;
    return Frame{std::make_shared<const std::string>(std::move(bytes)), true};
  }
  // Reached in vsn 1 and, for names over the limit, in vsn 2 as well, so raw bytes can lack a form
  // in either version.
  if (!broadcast.json) return std::nullopt;
  // The payload is JSON text already checked on the way in; it is spliced, not re-parsed.
  const auto inner = R"({"type":"broadcast","event":)" + http::json_text(broadcast.event) + R"(,"payload":)" +
                     broadcast.payload + "}";
  const auto topic_text = http::json_text(std::string(topic));
  std::string text = vsn == Vsn::v2 ? "[null,null," + topic_text + R"(,"broadcast",)" + inner + "]"
                                    : R"({"join_ref":null,"ref":null,"topic":)" + topic_text +
                                          R"(,"event":"broadcast","payload":)" + inner + "}";
  return Frame{std::make_shared<const std::string>(std::move(text)), false};
}

std::optional<Broadcast> broadcast_of(const nlohmann::json& payload) {
  const auto event = payload.find("event");
  if (event == payload.end() || !event->is_string()) return std::nullopt;
  const auto inner = payload.find("payload");
  // An absent payload becomes {}, while an explicit null stays the text null.
  return Broadcast{event->get<std::string>(),
                   inner == payload.end() ? std::string("{}") : http::json_text(*inner), true};
}

// Both refs and the topic are copied from the push, so the client can match the answer to what it
// sent.
Message reply(const Message& to, bool ok, nlohmann::json response) {
  return {to.join_ref,
          to.ref,
          to.topic,
          "phx_reply",
          {{"status", ok ? "ok" : "error"}, {"response", std::move(response)}},
          std::nullopt};
}

Message error_reply(const Message& to, std::string_view reason) {
  return reply(to, false, {{"reason", reason}});
}

Message system_message(std::string_view topic, const std::optional<std::string>& join_ref,
                       std::string_view extension, bool ok, std::string_view text) {
  constexpr std::string_view prefix = "realtime:";
  // realtime:room gives the channel room; a topic without the prefix is used whole.
  const auto channel = topic.starts_with(prefix) ? topic.substr(prefix.size()) : topic;
  return {
      join_ref,
      std::nullopt,
      std::string(topic),
      "system",
      {{"extension", extension}, {"status", ok ? "ok" : "error"}, {"message", text}, {"channel", channel}},
      std::nullopt};
}

}  // namespace reelmark::backend::realtime
