#pragma once
// The fonts a template test hands its template: none, so its documents stay small and the tests
// never depend on the fonts the machine has.
#include <string>

namespace reelmark::backend::functions::pdf::template_test {

inline const std::string no_fonts;

}  // namespace reelmark::backend::functions::pdf::template_test
