#include "functions/catalog.hpp"

#include "functions/test_probe.hpp"

namespace reelmark::backend::functions {

void register_functions(Registry& registry, const CatalogOptions& options) {
  if (options.test_functions) registry.add("test-probe", test_probe);
}

}  // namespace reelmark::backend::functions
