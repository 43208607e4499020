#include "plugins/shell/open_target.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace reelmark::shell::plugins::shell {
namespace {

TEST(OpenTarget, OpensOnlyMailTelephoneAndWebLinks) {
  struct Case { std::string_view target; bool allowed; };
  for (const auto& c : std::initializer_list<Case>{
           {"https://reelmark.app/help", true}, {"http://localhost:17421/x", true},
           {"mailto:crew@example.com", true},   {"tel:0123456", true},
           {"https://", false},                 {"file:///etc/passwd", false},
           {"/usr/bin/xterm", false},           {"javascript:alert(1)", false},
           {"ftp://example.com/a", false},      {"reelmark://auth", false},
           {"https://a\n--version", false},     {"", false}}) {
    EXPECT_EQ(check_open_target(c.target).has_value(), c.allowed) << c.target;
  }
  EXPECT_EQ(check_open_target("file:///x").error(),
            "the shell may only open e-mail, telephone and http(s) links, not: file:///x");
}

}  // namespace
}  // namespace reelmark::shell::plugins::shell
