#pragma once
// The import's own reading of an equipment list into gear items, without a model: one item a
// line, its quantity from a count written before or after it ("2x", "x2", "(2)", "qty 2"), its
// department from the words of its name; items named alike are counted together.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::smart_import {

struct GearItem {
  std::string name;
  std::string category;  // camera, lighting, grip, sound, art, wardrobe or other
  int quantity = 1;

  bool operator==(const GearItem&) const = default;
};

inline constexpr std::size_t kMaxGearItems = 2000;

[[nodiscard]] std::vector<GearItem> read_gear(std::string_view text);

// The department a gear name's words point to, "other" when none does.
[[nodiscard]] std::string gear_category(std::string_view name);

[[nodiscard]] nlohmann::json to_json(const GearItem& item);

// One item of a model's answer, its fields checked; none without a usable name.
[[nodiscard]] std::optional<GearItem> gear_from_json(const nlohmann::json& value);

}  // namespace reelmark::backend::functions::smart_import
