# Adds a compile option to every program defined in DIRECTORY or a folder below it, or only to
# those whose folder's path matches SOURCE_DIR_MATCHING. The option comes after the build type's
# flags on the command line, so an -O option here wins over the build's -O2.
#
#   reelmark_add_program_compile_option(<directory> <option> [SOURCE_DIR_MATCHING <regex>])
function(reelmark_add_program_compile_option directory option)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SOURCE_DIR_MATCHING" "")
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(type STREQUAL "EXECUTABLE" AND (NOT arg_SOURCE_DIR_MATCHING OR source_dir MATCHES "${arg_SOURCE_DIR_MATCHING}"))
      target_compile_options(${target} PRIVATE ${option})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    reelmark_add_program_compile_option(${subdirectory} ${option} ${ARGN})
  endforeach()
endfunction()
