# The fuzz targets of fuzz/, built apart from the product with clang and the sanitizers by
# scripts/fuzz.sh. fuzz.build builds them; then each target replays its corpus and mutates for
# 6 seconds, so an input that once crashed a parser fails the run again and a little new ground is
# covered. Longer searches are run by hand (`bash scripts/fuzz.sh TARGET SECONDS`): on a two-core
# machine every second here is eleven seconds of the whole test run. These replays build without
# optimization into the build tree, apart from the by-hand build in build-fuzz/.
file(GLOB fuzz_target_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/targets/*.cpp)
set(fuzz_smoke_environment "REELMARK_FUZZ_BUILD=${CMAKE_BINARY_DIR}/fuzz-smoke" "REELMARK_FUZZ_OPTIMIZE=0")
add_test(NAME fuzz.build COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fuzz.sh --build)
set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP fuzz_targets ENVIRONMENT "${fuzz_smoke_environment}")
foreach(source ${fuzz_target_sources})
  get_filename_component(target ${source} NAME_WE)
  add_test(NAME fuzz.${target} COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fuzz.sh --check ${target} 6)
  set_tests_properties(fuzz.${target} PROPERTIES FIXTURES_REQUIRED fuzz_targets
                                                 ENVIRONMENT "${fuzz_smoke_environment}")
endforeach()
