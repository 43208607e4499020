/*
 * Tests that ManagedState keeps one value per type: the first manage for a type returns true, a
 * second returns false and leaves the stored value alone, and try_get gives null for a type
 * without a value.
 */
#include "platform/managed_state.hpp"

#include <gtest/gtest.h>

#include <string>

namespace reelmark::shell::platform {
namespace {

struct MenuHolder {
  std::string menu;
};

TEST(ManagedState, KeepsOneValuePerType) {
  ManagedState state;
  EXPECT_EQ(state.try_get<MenuHolder>(), nullptr);
  EXPECT_TRUE(state.manage(MenuHolder{"first"}));
  EXPECT_FALSE(state.manage(MenuHolder{"second"}));
  EXPECT_TRUE(state.manage(std::string("other type")));
  ASSERT_NE(state.try_get<MenuHolder>(), nullptr);
  EXPECT_EQ(state.try_get<MenuHolder>()->menu, "first");
  EXPECT_EQ(*state.try_get<std::string>(), "other type");
}

}  // namespace
}  // namespace reelmark::shell::platform
