/*
 * Checks the realtime wire format in both directions: text and binary frames are decoded into
 * messages, an address is salvaged from a cut-off frame, and messages, row changes and broadcasts
 * are encoded again. Most steps run under both v1, where a message is a JSON object, and v2, where
 * it is a JSON array of five. Binary input comes from binary_push, which lays out the bytes by
 * hand, so the decoder is not measured against the module's own encoder. Refusals are matched on a
 * fragment of their reason, while refs and topics are compared whole.
 */
#include "realtime/protocol.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

// A client's binary broadcast push (kind 3) as the client library encodes it.
std::string binary_push(std::string_view join_ref, std::string_view ref, std::string_view topic,
                        std::string_view event, std::uint8_t encoding, std::string_view payload) {
  std::string bytes;
  // Seven header bytes come first: kind, four lengths, a zero and the encoding. For refs "1" and
  // "5", topic "realtime:r" and event "cursor" they are 3, 1, 1, 10, 6, 0, 1, so the payload
  // starts at byte 7 + 1 + 1 + 10 + 6 = 25.
  for (const auto size : {std::size_t{3}, join_ref.size(), ref.size(), topic.size(), event.size(),
                          std::size_t{0}, std::size_t{encoding}}) {
    // Each length is narrowed to one byte, so arguments must stay below 256 characters; 300 would
    // be written as 44 and the header would no longer match the text.
    bytes.push_back(static_cast<char>(size));
  }
  // The texts follow in the order of their lengths. The payload has no length of its own and runs
  // to the end of the frame.
  bytes.append(join_ref).append(ref).append(topic).append(event).append(payload);
  return bytes;
}

TEST(Protocol, TextMessagesOfBothVersionsDecode) {
  const auto v2 = decode_text(R"(["1","2","realtime:room","phx_join",{"config":{}}])", Vsn::v2);
  ASSERT_TRUE(v2.has_value());
  EXPECT_EQ(v2->join_ref, "1");
  EXPECT_EQ(v2->ref, "2");
  EXPECT_EQ(v2->topic, "realtime:room");
  EXPECT_EQ(v2->event, "phx_join");
  EXPECT_EQ(v2->payload, json({{"config", json::object()}}));

  const auto v1 =
      decode_text(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":7,"join_ref":null})", Vsn::v1);
  ASSERT_TRUE(v1.has_value());
  EXPECT_EQ(v1->ref, "7");  // numbered refs are read as text
  // A JSON null reads as an absent ref, not as the text "null".
  EXPECT_EQ(v1->join_ref, std::nullopt);
  EXPECT_EQ(v1->event, "heartbeat");
}

TEST(Protocol, BadTextMessagesSayWhatIsWrongAndKeepTheirAddress) {
  // The ref is the one the error must still carry; nullopt marks input refused before its ref
  // counts as read.
  struct Case {
    std::string_view text;
    Vsn vsn;
    std::string_view reason;
    std::optional<std::string> ref;
  };
  // The four-element array holds a "2" in the ref's place, yet its error has no ref, because the
  // shape is checked first. With five elements the ref survives a bad payload or an empty topic,
  // which counts as no topic.
  for (const auto& c : std::initializer_list<Case>{
           {"not json", Vsn::v2, "not valid JSON", std::nullopt},
           {R"({"topic":"x"})", Vsn::v2, "JSON array", std::nullopt},
           {R"(["1","2","t","e"])", Vsn::v2, "array of five", std::nullopt},
           {R"(["1","2","realtime:a","e",[1]])", Vsn::v2, "must be a JSON object", "2"},
           {R"(["1","2","","e",{}])", Vsn::v2, "no topic", "2"},
           {R"([1,2,3])", Vsn::v1, "JSON object", std::nullopt},
           {R"({"topic":"realtime:a","ref":"9","payload":{}})", Vsn::v1, "no event", "9"},
       }) {
    const auto decoded = decode_text(c.text, c.vsn);
    // This must stop the test, since reading error() from a result that holds a value is
    // undefined.
    ASSERT_FALSE(decoded.has_value()) << c.text;
    EXPECT_NE(decoded.error().reason.find(c.reason), std::string::npos) << decoded.error().reason;
    EXPECT_EQ(decoded.error().ref, c.ref) << c.text;
  }
}

TEST(Protocol, BinaryBroadcastPushesDecodeAndBadOnesAreRefused) {
  const auto json_push = decode_binary(binary_push("1", "5", "realtime:r", "cursor", 1, R"({"x":1})"));
  ASSERT_TRUE(json_push.has_value());
  EXPECT_EQ(json_push->ref, "5");
  EXPECT_EQ(json_push->topic, "realtime:r");
  // The name the client sent, "cursor", ends up inside the broadcast; the message's own event is
  // the fixed word "broadcast".
  EXPECT_EQ(json_push->event, "broadcast");
  EXPECT_EQ(json_push->broadcast, (Broadcast{"cursor", R"({"x":1})", true}));

  // The explicit length 2 keeps the leading NUL, at which a plain literal would end. Encoding 0
  // marks the payload as not JSON, and empty refs decode to nullopt.
  const auto raw = decode_binary(binary_push("", "", "realtime:r", "blob", 0, std::string("\0\1", 2)));
  ASSERT_TRUE(raw.has_value());
  EXPECT_EQ(raw->ref, std::nullopt);
  EXPECT_EQ(raw->broadcast, (Broadcast{"blob", std::string("\0\1", 2), false}));

  struct Case {
    std::string bytes;
    std::string_view reason;
  };
  // The first frame is the single byte 4, because its literal ends at the first NUL, so the kind
  // is judged before the length. Cutting at 9 leaves the seven header bytes and both refs but no
  // topic. The payload that starts with 2 and a NUL must be refused as a whole, not accepted as
  // the number 2.
  for (const auto& c : std::initializer_list<Case>{
           {std::string("\4\0\0"), "must be a broadcast push"},
           {binary_push("1", "2", "realtime:r", "e", 1, "{").substr(0, 9), "ends inside its header"},
           {binary_push("1", "2", "realtime:r", "e", 1, "{nope"), "not valid JSON"},
           {binary_push("1", "2", "realtime:r", "e", 1, std::string("2\0\t\"nn", 6)), "not valid JSON"},
           {binary_push("1", "2", "realtime:r", "e", 7, "{}"), "unknown payload encoding"},
           {binary_push("1", "2", "realtime:r", "", 1, "{}"), "has no event"},
       }) {
    const auto decoded = decode_binary(c.bytes);
    ASSERT_FALSE(decoded.has_value()) << c.reason;
    EXPECT_NE(decoded.error().reason.find(c.reason), std::string::npos) << decoded.error().reason;
  }
}

TEST(Protocol, TheAddressOfATruncatedMessageIsReadFromItsStart) {
  const auto v2 =
      address_of_prefix(R"(["1","3","realtime:big","broadcast",{"payload":"yyyy)", false, Vsn::v2);
  EXPECT_EQ(v2.join_ref, "1");
  EXPECT_EQ(v2.ref, "3");
  EXPECT_EQ(v2.topic, "realtime:big");

  const auto v1 = address_of_prefix(
      R"({"topic":"realtime:a","event":"broadcast","ref":"8","payload":{"x":"yy)", false, Vsn::v1);
  EXPECT_EQ(v1.topic, "realtime:a");
  EXPECT_EQ(v1.ref, "8");

  // Header 7, refs 2, topic 10 and event 1 make 20 bytes, so the cut falls just before the payload
  // and the whole address is still there.
  const auto binary =
      address_of_prefix(binary_push("4", "6", "realtime:b", "e", 1, "{\"x\":").substr(0, 20), true, Vsn::v2);
  EXPECT_EQ(binary.ref, "6");
  EXPECT_EQ(binary.topic, "realtime:b");

  // A string without its closing quote is dropped, since "realti" would be a wrong topic; the ref
  // before it is complete and stays.
  const auto cut_early = address_of_prefix(R"(["1","3","realti)", false, Vsn::v2);
  EXPECT_EQ(cut_early.ref, "3");
  EXPECT_EQ(cut_early.topic, std::nullopt);

  // A number the text ends in may be cut short ("7" of "71"): only a number something follows counts.
  const auto cut_in_number = address_of_prefix(R"({"join_ref":4,"ref":7)", false, Vsn::v1);
  EXPECT_EQ(cut_in_number.join_ref, "4");
  EXPECT_EQ(cut_in_number.ref, std::nullopt);
  EXPECT_EQ(address_of_prefix(R"([4,71)", false, Vsn::v2).ref, std::nullopt);
  EXPECT_EQ(address_of_prefix(R"([4,71,)", false, Vsn::v2).ref, "71");
}

TEST(Protocol, MessagesEncodeAsTheirVersionExpects) {
  const Message message{"1", "2", "realtime:r", "phx_reply", {{"status", "ok"}}, std::nullopt};
  EXPECT_EQ(*encode(message, Vsn::v2).data, R"(["1","2","realtime:r","phx_reply",{"status":"ok"}])");
  // Compared as parsed JSON, so the order of keys in the v1 object does not matter here.
  EXPECT_EQ(json::parse(*encode(message, Vsn::v1).data), json({{"join_ref", "1"},
                                                               {"ref", "2"},
                                                               {"topic", "realtime:r"},
                                                               {"event", "phx_reply"},
                                                               {"payload", {{"status", "ok"}}}}));
  EXPECT_FALSE(encode(message, Vsn::v2).binary);
}

TEST(Protocol, RowChangesEncodeAsTheMessageDoes) {
  // encode_change gets this data as dumped text, while encode gets it as JSON, and both must give
  // the same bytes. The accent and the escaped quotes show whether text that is already escaped is
  // passed on unchanged.
  const auto data =
      json::parse(R"({"schema":"public","table":"notes","record":{"id":1,"body":"é \"q\""},"errors":null})");
  struct Case {
    std::optional<std::string> join_ref;
    std::string topic;
    json ids;
  };
  // The second case has no join_ref and a topic with quotes, which needs escaping in the frame.
  for (const auto& c : std::initializer_list<Case>{{"4", "realtime:notes", {7, 9}},
                                                   {std::nullopt, "realtime:\"odd\" topic", {1}}}) {
    for (const auto vsn : {Vsn::v1, Vsn::v2}) {
      const Message message{
          c.join_ref,  std::nullopt, c.topic, "postgres_changes", {{"ids", c.ids}, {"data", data}},
          std::nullopt};
      const auto frame = encode_change(c.join_ref, c.topic, c.ids, data.dump(), vsn);
      EXPECT_EQ(*frame.data, *encode(message, vsn).data) << c.topic;
      EXPECT_FALSE(frame.binary);
    }
  }
}

TEST(Protocol, BroadcastsEncodeAsBinaryInVersionTwoAndAsJsonInVersionOne) {
  const Broadcast broadcast{"cursor", R"({"x":1})", true};
  const auto v2 = encode_broadcast("realtime:r", broadcast, Vsn::v2);
  ASSERT_TRUE(v2.has_value());
  EXPECT_TRUE(v2->binary);
  // The header is kind 4, topic length 10 (octal 12), event length 6, a zero and 1 for JSON. The
  // size 5 keeps the zero byte in the string.
  EXPECT_EQ(*v2->data, std::string("\4\12\6\0\1", 5) + "realtime:r" + "cursor" + R"({"x":1})");

  const auto v1 = encode_broadcast("realtime:r", broadcast, Vsn::v1);
  ASSERT_TRUE(v1.has_value());
  EXPECT_FALSE(v1->binary);
  // In v1 the payload is nested as JSON, not carried as a string.
  EXPECT_EQ(json::parse(*v1->data)["payload"],
            json({{"type", "broadcast"}, {"event", "cursor"}, {"payload", {{"x", 1}}}}));

  // A topic too long for the binary header goes as a JSON array instead.
  const std::string long_topic = "realtime:" + std::string(300, 't');
  const auto long_v2 = encode_broadcast(long_topic, broadcast, Vsn::v2);
  ASSERT_TRUE(long_v2.has_value());
  EXPECT_FALSE(long_v2->binary);
  EXPECT_EQ(json::parse(*long_v2->data)[2], long_topic);

  // A payload that is not JSON has no v1 form, so encoding fails instead of sending something
  // altered.
  EXPECT_FALSE(encode_broadcast("realtime:r", {"blob", "\1", false}, Vsn::v1).has_value());
}

TEST(Protocol, RepliesAndSystemMessagesCarryTheirShape) {
  const Message push{"1", "9", "realtime:r", "broadcast", json::object(), std::nullopt};
  const auto error = error_reply(push, "unmatched topic");
  EXPECT_EQ(error.event, "phx_reply");
  EXPECT_EQ(error.ref, "9");
  EXPECT_EQ(error.payload, json({{"status", "error"}, {"response", {{"reason", "unmatched topic"}}}}));
  const auto system = system_message("realtime:r", "1", "postgres_changes", true, "Subscribed to PostgreSQL");
  // The true flag becomes status "ok", and the channel is the topic without its "realtime:"
  // prefix.
  EXPECT_EQ(system.payload, json({{"extension", "postgres_changes"},
                                  {"status", "ok"},
                                  {"message", "Subscribed to PostgreSQL"},
                                  {"channel", "r"}}));
}

}  // namespace
}  // namespace reelmark::backend::realtime
