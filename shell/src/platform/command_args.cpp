/*
 * Turns the JSON values of a command call into C++ numbers, flags and strings, or into an error
 * text. The readers check the JSON kind first, then the range where the target is narrower, and
 * only then let the library convert, because its `get` narrows integers without a check. They
 * return the bare reason, while `required_arg` returns text already framed by `invalid_arg`, so a
 * caller must not frame that one again.
 */
#include "platform/command_args.hpp"

#include <limits>

#include <fmt/core.h>

namespace reelmark::shell::platform {
namespace {

std::string invalid_type(const nlohmann::json& value, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", describe_json(value), expected);
}

}  // namespace

std::string invalid_arg(const CommandCall& call, std::string_view key, std::string_view reason) {
  return fmt::format("invalid args `{}` for command `{}`: {}", key, call.name, reason);
}

std::expected<const nlohmann::json*, std::string> required_arg(const CommandCall& call,
                                                               std::string_view key) {
  // Arguments that are an array or null count as having no keys and end in the missing-key answer.
  if (call.args.is_object()) {
    const auto found = call.args.find(key);
    // The pointer reaches into `call.args`, so it holds only while the call lives and its
    // arguments stay unchanged.
    if (found != call.args.end()) return &*found;
  }
  return std::unexpected(
      invalid_arg(call, key, fmt::format("command {} missing required key {}", call.name, key)));
}

std::string describe_json(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return fmt::format("boolean `{}`", value.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return fmt::format("integer `{}`", value.get<std::int64_t>());
    // Kept apart from the signed case: 18446744073709551615 read as a signed integer would print
    // as -1.
    case nlohmann::json::value_t::number_unsigned:
      return fmt::format("integer `{}`", value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return fmt::format("floating point `{}`", value.get<double>());
    case nlohmann::json::value_t::string:
      // `dump` adds the quotes and escapes; it throws on a string that is not valid UTF-8.
      return fmt::format("string {}", value.dump());
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    default:
      return "value";
  }
}

std::expected<double, std::string> read_f64(const nlohmann::json& value) {
  // Integers pass too, so 3 becomes 3.0; above 2^53 they may be rounded.
  if (!value.is_number()) return std::unexpected(invalid_type(value, "f64"));
  return value.get<double>();
}

std::expected<std::int32_t, std::string> read_i32(const nlohmann::json& value) {
  // True for signed and unsigned storage, but not for 3.0, which is stored as floating point.
  if (!value.is_number_integer()) return std::unexpected(invalid_type(value, "i32"));
  // The comparison follows the stored signedness. Read as signed, 18446744073709551615 would turn
  // into -1 and pass as an i32.
  const bool fits =
      value.is_number_unsigned()
          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
          : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!fits) return std::unexpected(fmt::format("invalid value: {}, expected i32", describe_json(value)));
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::expected<std::uint32_t, std::string> read_u32(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::unexpected(invalid_type(value, "u32"));
  // 4294967295 passes and 4294967296 does not; a negative number is stopped by the signed branch
  // before the cast could wrap it.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
                        : value.get<std::int64_t>() >= 0 &&
                              value.get<std::int64_t>() <= std::numeric_limits<std::uint32_t>::max();
  if (!fits) return std::unexpected(fmt::format("invalid value: {}, expected u32", describe_json(value)));
  return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

std::expected<std::uint64_t, std::string> read_u64(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::unexpected(invalid_type(value, "u64"));
  // Only a negative number can fall outside u64, and only signed storage can hold one.
  if (!value.is_number_unsigned() && value.get<std::int64_t>() < 0) {
    return std::unexpected(fmt::format("invalid value: {}, expected u64", describe_json(value)));
  }
  return value.get<std::uint64_t>();
}

std::expected<bool, std::string> read_bool(const nlohmann::json& value) {
  if (!value.is_boolean()) return std::unexpected(invalid_type(value, "a boolean"));
  return value.get<bool>();
}

std::expected<std::string, std::string> read_string(const nlohmann::json& value) {
  if (!value.is_string()) return std::unexpected(invalid_type(value, "a string"));
  return value.get<std::string>();
}

}  // namespace reelmark::shell::platform
