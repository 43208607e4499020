# `reelmark_unit_tests(<target>)` registers a GoogleTest executable's tests with CTest.
#
# The tests are listed by running the executable right after it links. On a loaded machine
# (a two-core runner, or many builds sharing one) that first start can take well over the
# default five seconds, which fails the build although nothing is wrong; the listing itself is
# instant once the binary is loaded.
function(reelmark_unit_tests target)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
endfunction()
