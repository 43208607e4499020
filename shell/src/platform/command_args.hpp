#pragma once
// Reading a command's named arguments from the call's JSON object, with the answers the page
// gets when one fails: "invalid args `<key>` for command `<command>`: <reason>".
//
// The reasons of the JSON reader name what was found and what was expected, e.g.
// "invalid type: string \"12\", expected f64" or "invalid value: integer `-1`, expected u64".

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/command.hpp"

namespace reelmark::shell::platform {

// The argument's JSON value, or the framed missing-key answer.
[[nodiscard]] std::expected<const nlohmann::json*, std::string> required_arg(const CommandCall& call,
                                                                             std::string_view key);
// Frames a conversion failure of `key`.
[[nodiscard]] std::string invalid_arg(const CommandCall& call, std::string_view key, std::string_view reason);

// The JSON reader's conversions; the error is the reason alone.
[[nodiscard]] std::string describe_json(const nlohmann::json& value);
[[nodiscard]] std::expected<double, std::string> read_f64(const nlohmann::json& value);
[[nodiscard]] std::expected<std::int32_t, std::string> read_i32(const nlohmann::json& value);
[[nodiscard]] std::expected<std::uint32_t, std::string> read_u32(const nlohmann::json& value);
[[nodiscard]] std::expected<std::uint64_t, std::string> read_u64(const nlohmann::json& value);
[[nodiscard]] std::expected<bool, std::string> read_bool(const nlohmann::json& value);
[[nodiscard]] std::expected<std::string, std::string> read_string(const nlohmann::json& value);

// A required argument converted by `read`, with the framed answer on failure.
template <typename Read>
auto read_arg(const CommandCall& call, std::string_view key, Read read)
    -> std::expected<typename decltype(read(std::declval<const nlohmann::json&>()))::value_type,
                     std::string> {
  auto value = required_arg(call, key);
  if (!value) return std::unexpected(value.error());
  auto converted = read(**value);
  if (!converted) return std::unexpected(invalid_arg(call, key, converted.error()));
  return *converted;
}

}  // namespace reelmark::shell::platform
