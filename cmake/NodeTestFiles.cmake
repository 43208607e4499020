# Registers every `*.test.mjs` file in DIRECTORY as a CTest entry of its own, `<PREFIX>.<file>`,
# run by Node's test runner: files run side by side, a failure names its file, and a file that
# hangs is ended by its own time limit. A file ends when its tests have, even when a failed test
# left a socket or timer open behind it. Each counts as two of CTest's -j slots: a file keeps a
# backend and a browser (or several backends) busy at once, and more of them than the machine
# can carry only slows every one of them past its waits.
#
# BACKENDS marks files that start backends: they start from the run's cluster template.
#
#   reelmark_node_test_files(PREFIX e2e.web DIRECTORY <dir> WORKING_DIRECTORY <dir>
#                            [BACKENDS] [ENVIRONMENT <VAR=value>...])
function(reelmark_node_test_files)
  cmake_parse_arguments(PARSE_ARGV 0 arg "BACKENDS" "PREFIX;DIRECTORY;WORKING_DIRECTORY" "ENVIRONMENT")
  find_program(NODE_EXECUTABLE node REQUIRED)
  file(GLOB test_files CONFIGURE_DEPENDS ${arg_DIRECTORY}/*.test.mjs)
  foreach(test_file IN LISTS test_files)
    get_filename_component(test_name ${test_file} NAME_WE)
    add_test(NAME ${arg_PREFIX}.${test_name}
             COMMAND ${NODE_EXECUTABLE} --test --test-force-exit ${test_file}
             WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
    set_tests_properties(${arg_PREFIX}.${test_name} PROPERTIES
      ENVIRONMENT "${arg_ENVIRONMENT}" PROCESSORS 2 TIMEOUT 600)
    if(arg_BACKENDS)
      reelmark_uses_cluster_template(${arg_PREFIX}.${test_name})
    endif()
  endforeach()
endfunction()

# The cluster every test backend starts from (see backend/tests/support/makeClusterTemplate.mjs),
# made by the `backend.cluster_template` entry before any test that needs it.
set(REELMARK_CLUSTER_TEMPLATE_DIR ${PROJECT_BINARY_DIR}/cluster-template)

function(reelmark_uses_cluster_template test)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "REELMARK_CLUSTER_TEMPLATE=${REELMARK_CLUSTER_TEMPLATE_DIR}")
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED cluster_template)
endfunction()
