# The test programs' own sources (every program defined under a tests/ folder) compile at -Og:
# code generation is most of a build's time, and at -Og a batch takes about two thirds of its
# time at -O2. The product libraries those programs link keep the build's -O2, so the tests still
# run the code as it ships. The flag comes after the build type's -O2 on the command line and
# so wins.
#
#   reelmark_compile_test_programs_lighter(<directory>)   # that folder and every folder below it
function(reelmark_compile_test_programs_lighter directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(source_dir MATCHES "/tests(/|$)" AND type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE -Og)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    reelmark_compile_test_programs_lighter(${subdirectory})
  endforeach()
endfunction()
