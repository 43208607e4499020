#pragma once
// Gear names as the catalogue compares them: the matching key (the same rule as the database's
// and the page's) and the catalogue categories a department's lookups are narrowed to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::backend::functions::gear {

// Dashes, slashes and backslashes become blanks, every character other than ASCII letters,
// digits and blanks goes, runs of blanks become one, outer blanks go, lower case.
[[nodiscard]] std::string normalize_gear_name(std::string_view name);

// The catalogue categories a built-in department narrows to (itself and "other"); none for
// "other", custom departments and none given.
[[nodiscard]] std::optional<std::vector<std::string>> category_scope(std::string_view department);

}  // namespace reelmark::backend::functions::gear
