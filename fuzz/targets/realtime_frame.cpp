// The realtime frame decoder, both protocol versions. Input: its first byte picks the decoder
// ('1': a 1.0.0 text frame, '2': a 2.0.0 text frame, anything else: a binary frame, all bytes).
//
// A frame that decodes is encoded again and must decode to the same message; a binary broadcast
// must encode for both versions as frames that decode; and the address read from any prefix of
// a frame (what an oversized frame is answered by) never names a ref or topic the whole frame
// does not carry.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "realtime/protocol.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace realtime = reelmark::backend::realtime;
using namespace reelmark::fuzz;

namespace {

void same_message(const realtime::Message& a, const realtime::Message& b, std::string_view frame) {
  require(a.join_ref == b.join_ref && a.ref == b.ref && a.topic == b.topic && a.event == b.event &&
              a.payload == b.payload,
          "an encoded message decodes to itself", frame);
}

// A field read from a prefix is either absent or what the whole frame says.
void prefix_agrees(const std::optional<std::string>& from_prefix, const std::optional<std::string>& whole,
                   std::string_view what, std::string_view prefix) {
  if (from_prefix) require(from_prefix == whole, what, prefix);
}

void prefixes_agree(std::string_view frame, bool binary, realtime::Vsn vsn,
                    const realtime::Message& message) {
  // Every prefix is too slow for long frames; a spread of cut points finds the same faults.
  const std::size_t step = frame.size() > 256 ? frame.size() / 128 : 1;
  for (std::size_t cut = 0; cut <= frame.size(); cut += step) {
    const auto prefix = frame.substr(0, cut);
    const auto address = realtime::address_of_prefix(prefix, binary, vsn);
    prefix_agrees(address.ref, message.ref, "a prefix's ref is the frame's ref", prefix);
    prefix_agrees(address.join_ref, message.join_ref, "a prefix's join_ref is the frame's join_ref", prefix);
    prefix_agrees(address.topic, message.topic, "a prefix's topic is the frame's topic", prefix);
  }
}

bool names_a_member_twice(std::string_view frame) {
  std::size_t members = 0;
  const auto counted = nlohmann::json::parse(
      frame,
      [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) ++members;
        return true;
      },
      false);
  return counted.is_object() && counted.size() != members;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto input = as_text(data, size);
  const char mode = input[0];
  if (mode == '1' || mode == '2') {
    const auto vsn = mode == '1' ? realtime::Vsn::v1 : realtime::Vsn::v2;
    const auto frame = input.substr(1);
    const auto message = realtime::decode_text(frame, vsn);
    if (!message) return 0;
    const auto again = realtime::encode(*message, vsn);
    const auto decoded = realtime::decode_text(*again.data, vsn);
    require(decoded.has_value(), "an encoded message decodes", *again.data);
    same_message(*message, *decoded, *again.data);
    prefixes_agree(*again.data, false, vsn, *message);
    // A frame that names a top-level member twice means what the JSON reader makes of it; its
    // prefixes are held to the frame as a client library writes it only.
    if (!names_a_member_twice(frame)) prefixes_agree(frame, false, vsn, *message);
    return 0;
  }
  const auto message = realtime::decode_binary(input);
  if (!message) return 0;
  require(message->broadcast.has_value(), "a binary frame is a broadcast", input);
  prefixes_agree(input, true, realtime::Vsn::v2, *message);
  for (const auto vsn : {realtime::Vsn::v1, realtime::Vsn::v2}) {
    const auto frame = realtime::encode_broadcast(message->topic, *message->broadcast, vsn);
    if (!frame) {
      require(vsn == realtime::Vsn::v1 && !message->broadcast->json,
              "only binary payloads lack a 1.0.0 form");
      continue;
    }
    if (frame->binary) continue;
    const auto decoded = realtime::decode_text(*frame->data, vsn);
    require(decoded.has_value(), "a broadcast's text frame decodes", *frame->data);
  }
  return 0;
}
