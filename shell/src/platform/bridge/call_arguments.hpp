#pragma once
// Reading the arguments of a call from the JSON text the page sent, within limits that keep a
// hostile text from exhausting the shell: at most `max_argument_bytes` of text and
// `max_argument_depth` levels of arrays and objects. JSON null reads as an empty object, as a
// call without arguments does. The error is the reason alone.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::shell::platform {

// Saved files travel as arrays of byte values (about four characters a byte).
inline constexpr std::size_t max_argument_bytes = std::size_t{256} << 20;
inline constexpr int max_argument_depth = 128;

[[nodiscard]] std::expected<nlohmann::json, std::string> read_call_arguments(std::string_view text);

}  // namespace reelmark::shell::platform
