/*
 * Finds the printed label of a stored department value by exact match against kGearDepartments.
 */
#include "functions/pdf/templates/gear_departments.hpp"

#include <cctype>

namespace reelmark::backend::functions::pdf {

std::string gear_department_label(std::string_view value) {
  if (value.empty() || value == "other") return "Other";
  for (const auto& department : kGearDepartments) {
    if (department.value == value) return std::string(department.label);
  }
  std::string label(value);
  // The value is not empty here, so label[0] exists; the cast keeps toupper defined for bytes
  // above 127.
  label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

}  // namespace reelmark::backend::functions::pdf
