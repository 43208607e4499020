/*
 * Reads the overlay target from the JSON argument `target` of a page call. snap_layout_target_arg
 * hands read_snap_layout_target to the argument reader, which picks the object or the array form
 * by JSON type. Both forms fill a local target and return the first error met, so a caller never
 * sees a half-filled one.
 */
#include "lib/snap_layout_target.hpp"

#include <array>

#include <fmt/core.h>

#include "platform/command_args.hpp"

namespace reelmark::shell {
namespace {

constexpr std::array<std::string_view, 4> geometry_fields = {"x", "y", "width", "height"};

// The order must match geometry_fields and the array form's positions; `index` must be below 4.
std::int32_t& geometry(SnapLayoutTarget& target, std::size_t index) {
  std::array<std::int32_t*, 4> fields = {&target.x, &target.y, &target.width, &target.height};
  return *fields[index];
}

std::string invalid_length(std::size_t n, std::string_view expected) {
  return fmt::format("invalid length {}, expected {}", n, expected);
}

}  // namespace

// Unknown names are skipped and `seq` is optional, keeping 0 when absent.
std::expected<SnapLayoutTarget, std::string> snap_layout_target_from_object(const nlohmann::json& object) {
  SnapLayoutTarget target;
  std::array<bool, 4> seen{};
  for (const auto& [name, value] : object.items()) {
    if (name == "seq") {
      auto seq = platform::read_u64(value);
      if (!seq) return std::unexpected(seq.error());
      target.seq = *seq;
      continue;
    }
    for (std::size_t i = 0; i < geometry_fields.size(); ++i) {
      if (name != geometry_fields[i]) continue;
      auto read = platform::read_i32(value);
      if (!read) return std::unexpected(read.error());
      geometry(target, i) = *read;
      seen[i] = true;
    }
  }
  // Reports the first gap in table order: an object with only `x` and `width` gives "missing field
  // `y`".
  for (std::size_t i = 0; i < geometry_fields.size(); ++i) {
    if (!seen[i]) return std::unexpected(fmt::format("missing field `{}`", geometry_fields[i]));
  }
  return target;
}

// Elements are read before the length is judged, so a bad element wins over a wrong count. Three
// good elements give "invalid length 3", four leave `seq` at 0, and six fail only after the fifth
// was read.
std::expected<SnapLayoutTarget, std::string> snap_layout_target_from_array(const nlohmann::json& array) {
  SnapLayoutTarget target;
  const std::size_t n = array.size();
  for (std::size_t i = 0; i < geometry_fields.size(); ++i) {
    if (i >= n) return std::unexpected(invalid_length(n, "struct SnapLayoutTarget with 5 elements"));
    auto read = platform::read_i32(array[i]);
    if (!read) return std::unexpected(read.error());
    geometry(target, i) = *read;
  }
  if (n >= 5) {
    auto seq = platform::read_u64(array[4]);
    if (!seq) return std::unexpected(seq.error());
    target.seq = *seq;
  }
  if (n > 5) return std::unexpected(invalid_length(n, "fewer elements in array"));
  return target;
}

std::expected<SnapLayoutTarget, std::string> read_snap_layout_target(const nlohmann::json& value) {
  if (value.is_object()) return snap_layout_target_from_object(value);
  if (value.is_array()) return snap_layout_target_from_array(value);
  return std::unexpected(
      fmt::format("invalid type: {}, expected struct SnapLayoutTarget", platform::describe_json(value)));
}

std::expected<SnapLayoutTarget, std::string> snap_layout_target_arg(const platform::CommandCall& call) {
  return platform::read_arg(call, "target", read_snap_layout_target);
}

}  // namespace reelmark::shell
