#pragma once
// The gear departments as the gear pages name and order them, for the documents that list gear.
#include <array>
#include <string>
#include <string_view>

namespace reelmark::backend::functions::pdf {

struct GearDepartment {
  std::string_view value;
  std::string_view label;
};

// The built-in departments in the order the gear page lists them; "other" always comes last.
inline constexpr std::array<GearDepartment, 6> kGearDepartments{{{"camera", "Camera"},
                                                                 {"lighting", "Lighting"},
                                                                 {"grip", "Grip"},
                                                                 {"sound", "Sound"},
                                                                 {"art", "Art"},
                                                                 {"wardrobe", "Wardrobe"}}};

// A stored department value's label: a built-in's own, "Other" for "other" or none, and any other
// value with its first letter upper-cased.
[[nodiscard]] std::string gear_department_label(std::string_view value);

}  // namespace reelmark::backend::functions::pdf
