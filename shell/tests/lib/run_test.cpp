#include "lib/run.hpp"

#include <gtest/gtest.h>

namespace reelmark::shell {
namespace {

TEST(Run, RegistersTheElevenPluginsInOrderWithSingleInstanceLast) {
  EXPECT_EQ(make_builder().plugin_names(),
            (std::vector<std::string_view>{"log", "deep-link", "shell", "dialog", "fs", "updater", "process",
                                           "window-state", "notification", "localhost", "single-instance"}));
}

}  // namespace
}  // namespace reelmark::shell
