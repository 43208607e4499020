// Entry of the tests that need a real X display (CTest runs them under xvfb-run).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>

#include "platform/dispatch.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(&argc, &argv)) {
    std::fputs("these tests need a display (run them under xvfb-run)\n", stderr);
    return 1;
  }
  reelmark::shell::platform::bind_main_thread();
  return RUN_ALL_TESTS();
}
