// The page bridge's argument readers. Input: the JSON text of a call's arguments, as the page
// sends it. What reads is never nested deeper than the limit; each member is then read as every
// kind of argument, and a conversion that succeeds returns exactly the number, flag or text the
// page sent, within the type's range. A `target` member is also read as the snap-layout
// command's target, whose numbers are the ones sent, by name or in order.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/snap_layout_target.hpp"
#include "platform/bridge/call_arguments.hpp"
#include "platform/command_args.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace platform = reelmark::shell::platform;
using namespace reelmark::fuzz;

namespace {

int depth_of(const nlohmann::json& value) {
  if (!value.is_structured()) return 0;
  int deepest = 0;
  for (const auto& child : value) deepest = std::max(deepest, depth_of(child));
  return deepest + 1;
}

// The integer a JSON number holds exactly, when it is one.
template <typename T>
bool holds_exactly(const nlohmann::json& value, T read) {
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() == static_cast<std::uint64_t>(read) && read >= 0;
  if (value.is_number_integer()) return value.get<std::int64_t>() == static_cast<std::int64_t>(read);
  return false;
}

void read_member(const platform::CommandCall& call, const std::string& key, const nlohmann::json& value) {
  const auto what = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const auto v = platform::read_arg(call, key, platform::read_i32)) {
    require(holds_exactly(value, *v), "an i32 argument is the number sent", what);
  }
  if (const auto v = platform::read_arg(call, key, platform::read_u32)) {
    require(holds_exactly(value, *v), "a u32 argument is the number sent", what);
  }
  if (const auto v = platform::read_arg(call, key, platform::read_u64)) {
    require(holds_exactly(value, *v), "a u64 argument is the number sent", what);
  }
  if (const auto v = platform::read_arg(call, key, platform::read_f64)) {
    require(value.is_number(), "an f64 argument was a number", what);
  }
  if (const auto v = platform::read_arg(call, key, platform::read_bool)) {
    require(value.is_boolean() && value.get<bool>() == *v, "a boolean argument is the flag sent", what);
  }
  if (const auto v = platform::read_arg(call, key, platform::read_string)) {
    require(value.is_string() && value.get<std::string>() == *v, "a string argument is the text sent", what);
  }
}

void snap_layout_target(const platform::CommandCall& call) {
  const auto target = reelmark::shell::snap_layout_target_arg(call);
  if (!target) return;
  const auto& sent = call.args.at("target");
  const auto what = sent.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const auto number = [&](const char* name, std::size_t index) -> const nlohmann::json& {
    return sent.is_array() ? sent.at(index) : sent.at(name);
  };
  require(holds_exactly(number("x", 0), target->x) && holds_exactly(number("y", 1), target->y) &&
              holds_exactly(number("width", 2), target->width) &&
              holds_exactly(number("height", 3), target->height),
          "a snap-layout target has the numbers sent", what);
  const bool has_seq = sent.is_array() ? sent.size() > 4 : sent.contains("seq");
  require(has_seq ? holds_exactly(number("seq", 4), target->seq) : target->seq == 0,
          "a snap-layout target's sequence number is the one sent, or 0", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto arguments = platform::read_call_arguments(as_text(data, size));
  if (!arguments) return 0;
  require(depth_of(*arguments) <= platform::max_argument_depth, "arguments are nested within the limit");
  platform::CommandCall call{"plugin:fuzz|read", std::move(*arguments), "main", "http://localhost:17421/"};
  if (!call.args.is_object()) {
    require(!platform::required_arg(call, "key").has_value(), "arguments that are no object have no key");
    return 0;
  }
  for (const auto& [key, value] : call.args.items()) read_member(call, key, value);
  snap_layout_target(call);
  require(!platform::required_arg(call, std::string(1, '\0') + "absent").has_value(),
          "a missing key is missing");
  return 0;
}
