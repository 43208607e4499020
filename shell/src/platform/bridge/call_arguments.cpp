#include "platform/bridge/call_arguments.hpp"

#include <fmt/core.h>

namespace reelmark::shell::platform {
namespace {

// Thrown by the parser's callback to stop at the first level too deep.
struct TooDeep {};

}  // namespace

std::expected<nlohmann::json, std::string> read_call_arguments(std::string_view text) {
  if (text.size() > max_argument_bytes) {
    return std::unexpected(fmt::format("the arguments are larger than {} MiB", max_argument_bytes >> 20));
  }
  const auto depth_limit = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if (depth >= max_argument_depth && (event == nlohmann::json::parse_event_t::object_start ||
                                        event == nlohmann::json::parse_event_t::array_start)) {
      throw TooDeep{};
    }
    return true;
  };
  nlohmann::json arguments;
  try {
    arguments = nlohmann::json::parse(text, depth_limit);
  } catch (const TooDeep&) {
    return std::unexpected(fmt::format("the arguments are nested deeper than {} levels", max_argument_depth));
  } catch (const nlohmann::json::exception& error) {
    // Parse errors, and numbers too large for a double (1e999), which the reader throws apart.
    return std::unexpected(std::string("the arguments are not JSON: ") + error.what());
  }
  if (arguments.is_null()) return nlohmann::json::object();
  return arguments;
}

}  // namespace reelmark::shell::platform
