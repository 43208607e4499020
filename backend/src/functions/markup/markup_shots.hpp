#pragma once
// What extract-markup-shots accepts and gives back, as pure functions: the request checked field
// by field, and a model's answer reduced to shot rows of known text fields. Nothing a caller or a
// model sends reaches the answer unchecked.
#include <expected>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::markup {

// The largest body accepted: twenty marked pages of 1200 px as PNG with room to spare.
inline constexpr std::size_t kMaxBodyBytes = 24 * 1024 * 1024;
inline constexpr std::size_t kMaxPages = 20;
inline constexpr std::size_t kMaxLegendEntries = 32;
inline constexpr std::size_t kMaxLegendText = 200;
inline constexpr std::size_t kMaxShots = 200;

struct LegendEntry {
  std::string color;
  std::string label;
};

struct MarkupRequest {
  std::string project_id;
  std::vector<std::string> pages;  // PNG data URLs, in page order
  std::vector<LegendEntry> legend;
};

// One proposed shot; every field is text, empty when the model gave none.
struct ProposedShot {
  std::string scene_number;
  std::string shot_type;
  std::string description;
  std::string camera;
  std::string lens;
  std::string movement;
  std::string notes;

  bool operator==(const ProposedShot&) const = default;
};

// The request, or the message of the 400 answer that refuses it.
[[nodiscard]] std::expected<MarkupRequest, std::string> read_request(const nlohmann::json& body);

// The shots of a model's answer {shots: [...]}: rows that are objects with at least one non-blank
// known text field, each field trimmed and cut to its length, at most kMaxShots. No list of shots
// is an answer of the wrong shape.
[[nodiscard]] std::expected<std::vector<ProposedShot>, std::string> shots_from_answer(
    const nlohmann::json& answer);

[[nodiscard]] nlohmann::json to_json(const ProposedShot& shot);

}  // namespace reelmark::backend::functions::markup
