#pragma once
// Where the page draws its maximise button, for the snap-layout overlay: physical pixels in the
// calling window's client area and the request's sequence number (0 when the page sent none).

#include <cstdint>
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/command.hpp"

namespace reelmark::shell {

struct SnapLayoutTarget {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint64_t seq = 0;

  // An empty target asks for the overlay to be hidden.
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const SnapLayoutTarget&) const = default;
};

// The JSON reader's forms: {x, y, width, height[, seq]} or [x, y, width, height[, seq]]; the error
// is the reason alone.
[[nodiscard]] std::expected<SnapLayoutTarget, std::string> snap_layout_target_from_object(
    const nlohmann::json& object);
[[nodiscard]] std::expected<SnapLayoutTarget, std::string> snap_layout_target_from_array(
    const nlohmann::json& array);
[[nodiscard]] std::expected<SnapLayoutTarget, std::string> read_snap_layout_target(
    const nlohmann::json& value);

// The call's `target`, with the framed answer on failure.
[[nodiscard]] std::expected<SnapLayoutTarget, std::string> snap_layout_target_arg(
    const platform::CommandCall& call);

}  // namespace reelmark::shell
