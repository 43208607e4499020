/*
 * Checks the names and order of the plugins that make_builder registers, as one whole list, so an
 * added, dropped or moved plugin fails.
 */
#include "lib/run.hpp"

#include <gtest/gtest.h>

namespace reelmark::shell {
namespace {

TEST(Run, RegistersTheElevenPluginsInOrderWithTheElectionRightAfterTheLog) {
  EXPECT_EQ(
      make_builder().plugin_names(),
      (std::vector<std::string_view>{"log", "single-instance", "deep-link", "shell", "dialog", "fs",
                                     "updater", "process", "window-state", "notification", "localhost"}));
}

}  // namespace
}  // namespace reelmark::shell
