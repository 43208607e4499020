// The single-instance hand-off message a later launch sends: the 4-byte header and the JSON
// body. Input: the whole message as it comes off the socket. A header's length is never empty
// or over the limit; a body that decodes encodes again into a message that decodes to the same
// hand-off.
#include <cstddef>
#include <cstdint>

#include "plugins/single_instance/handoff_message.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace single_instance = reelmark::shell::plugins::single_instance;
using namespace reelmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = as_text(data, size);
  const auto header = input.substr(0, single_instance::kHeaderBytes);
  if (const auto length = single_instance::body_length(header)) {
    require(*length > 0 && *length <= single_instance::kMaxBodyBytes, "an announced body is within limits");
  }
  const auto body = input.substr(header.size());
  const auto handoff = single_instance::decode_handoff_body(body);
  if (!handoff) return 0;
  const auto message = single_instance::encode_handoff(*handoff);
  require(message.has_value(), "a decoded hand-off encodes", body);
  const auto length = single_instance::body_length(message->substr(0, single_instance::kHeaderBytes));
  require(length.has_value() && *length == message->size() - single_instance::kHeaderBytes,
          "the header announces the body's length", *message);
  const auto again = single_instance::decode_handoff_body(message->substr(single_instance::kHeaderBytes));
  require(again.has_value() && *again == *handoff, "an encoded hand-off decodes to itself", *message);
  return 0;
}
