/*
 * Checks that an extension becomes a dialog pattern by putting "*." before it, except "*", which
 * stays "*" so that names without a dot match too.
 */
#include "plugins/dialog/filter_pattern.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace reelmark::shell::plugins::dialog {
namespace {

TEST(FilterPattern, AnyFileMatchesNamesWithoutADot) {
  struct Case {
    std::string_view extension;
    std::string_view pattern;
  };
  for (const auto& c : std::initializer_list<Case>{{"pdf", "*.pdf"}, {"*", "*"}, {"tar.gz", "*.tar.gz"}}) {
    EXPECT_EQ(filter_pattern(c.extension), c.pattern) << c.extension;
  }
}

}  // namespace
}  // namespace reelmark::shell::plugins::dialog
