#pragma once
// The benchmark's screenplay: scenes of action and dialogue added until the script is exactly
// the asked number of pages long.
#include <nlohmann/json.hpp>

namespace reelmark::bench::pdf {

// The data of a "script" export request with that many pages.
[[nodiscard]] nlohmann::json script_of_pages(int pages);

}  // namespace reelmark::bench::pdf
