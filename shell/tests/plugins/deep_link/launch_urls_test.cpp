/*
 * Checks how a start of the program is read as a deep link: the schemes come from the desktop
 * settings, and the arguments are then matched against them. A start that doesn't fit gives an
 * empty result, not an error.
 */
#include "plugins/deep_link/launch_urls.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace reelmark::shell::plugins::deep_link {
namespace {

TEST(LaunchUrls, OnlyASingleArgumentOfAConfiguredSchemeIsALink) {
  const std::vector<std::string> schemes{"reelmark"};
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> link;
  };
  for (const auto& c : std::initializer_list<Case>{
           {{"reelmark://auth/callback?code=1"}, "reelmark://auth/callback?code=1"},
           {{"REELMARK://live/7"}, "REELMARK://live/7"},
           {{"reelmark://live/abc", "https://x"}, std::nullopt},
           {{"https://x", "reelmark://live/abc"}, std::nullopt},
           {{"https://example.com/live/abc"}, std::nullopt},
           {{"reelmarkx://no"}, std::nullopt},
           {{"/tmp/reelmark:file"}, std::nullopt},
           {{"reelmark ://space"}, std::nullopt},
           {{}, std::nullopt},
       }) {
    EXPECT_EQ(link_of_arguments(c.arguments, schemes), c.link)
        << (c.arguments.empty() ? "(none)" : c.arguments.front());
  }
  EXPECT_EQ(link_of_arguments({"reelmark://a"}, {}), std::nullopt);
  // Case is ignored on both sides of the comparison, but the link itself comes back as it was
  // typed.
  EXPECT_EQ(link_of_arguments({"reelmark://a"}, {"ReelMark"}), "reelmark://a");
}

TEST(LaunchUrls, SchemesComeFromTheDesktopSettings) {
  // The number and the empty string are dropped, and the usable scheme beside them is kept.
  const nlohmann::json settings = {{"desktop", {{"schemes", {"reelmark", 3, ""}}}}};
  EXPECT_EQ(desktop_schemes(&settings), std::vector<std::string>{"reelmark"});
  EXPECT_TRUE(desktop_schemes(nullptr).empty());
  const nlohmann::json wrong = {{"desktop", "reelmark"}};
  EXPECT_TRUE(desktop_schemes(&wrong).empty());
}

TEST(LaunchUrls, TheCommandLineBeginsWithTheProgram) {
  const auto command_line = process_command_line();
  ASSERT_FALSE(command_line.empty());
  // The name is that of the test program, so renaming its build target means changing this text.
  EXPECT_NE(command_line.front().find("reelmark_shell_link_tests"), std::string::npos);
}

}  // namespace
}  // namespace reelmark::shell::plugins::deep_link
