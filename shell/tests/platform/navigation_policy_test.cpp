/*
 * Tests where a navigation may lead. navigation_verdict weighs the page's address, the target,
 * whether a new window is wanted and whether the user acted, and answers load, refuse or
 * open_in_browser. The origin helpers same_origin and origin_of are also tested directly.
 */
#include "platform/navigation_policy.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view page = "http://localhost:17421/";

TEST(NavigationPolicy, FramesStayOnThePageOriginAndUserClicksOnWebLinksGoToTheBrowser) {
  using enum NavigationVerdict;
  struct Case {
    std::string_view target;
    // Not even the page's own origin is loaded in a new window: /project/7 loads in place but is
    // refused here.
    bool new_window;
    bool user_gesture;
    NavigationVerdict verdict;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"http://localhost:17421/project/7", false, false, load},
           {"http://localhost:17421/", false, true, load},
           {"blob:http://localhost:17421/4b8e0c6a-1f0e-4d55-9c1e-0c0f2f6f7a10", false, false, load},
           {"about:blank", false, false, load},
           {"about:srcdoc", false, false, load},
           {"http://127.0.0.1:17421/", false, false, refuse},
           {"http://localhost:17422/", false, false, refuse},
           {"https://localhost:17421/", false, false, refuse},
           {"blob:http://127.0.0.1:9/x", false, false, refuse},
           {"data:text/html,<p>x", false, true, refuse},
           {"file:///etc/passwd", false, true, refuse},
           {"javascript:alert(1)", false, true, refuse},
           {"https://reelmark.app/help", false, false, refuse},
           {"https://reelmark.app/help", false, true, open_in_browser},
           {"http://localhost:17421/project/7", true, false, refuse},
           {"https://reelmark.app/help", true, false, refuse},
           {"https://reelmark.app/help", true, true, open_in_browser},
           {"reelmark://auth", false, true, refuse},
       }) {
    EXPECT_EQ(navigation_verdict(page, c.target, c.new_window, c.user_gesture), c.verdict)
        << c.target << " new window " << c.new_window << " gesture " << c.user_gesture;
  }
}

TEST(NavigationPolicy, OpaqueOriginsMatchNothing) {
  EXPECT_TRUE(same_origin("http://localhost:17421/a", "http://localhost:17421/b?c"));
  // An opaque origin does not match even itself. The table above still loads about:blank, so that
  // verdict cannot come from same_origin alone.
  EXPECT_FALSE(same_origin("about:blank", "about:blank"));
  EXPECT_FALSE(same_origin("data:text/html,x", "data:text/html,x"));
  // Path and query are cut off, so the token does not travel along with the origin.
  EXPECT_EQ(origin_of("http://localhost:17421/a?token=secret"), "http://localhost:17421");
}

}  // namespace
}  // namespace reelmark::shell::platform
