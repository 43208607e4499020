// The department labels the gear documents print: the built-ins' own, "Other" for "other" or
// none, any other value with its first letter upper-cased.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "functions/pdf/templates/gear_departments.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

TEST(GearDepartments, LabelsBuiltInsOtherAndAnyValue) {
  struct Case {
    std::string_view value;
    std::string_view label;
  };
  for (const auto& c : std::initializer_list<Case>{{"camera", "Camera"},
                                                   {"wardrobe", "Wardrobe"},
                                                   {"other", "Other"},
                                                   {"", "Other"},
                                                   {"drone-team", "Drone-team"},
                                                   {"Camera", "Camera"},
                                                   {"3d", "3d"}}) {
    EXPECT_EQ(gear_department_label(c.value), c.label) << c.value;
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::pdf
