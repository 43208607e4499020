#include "plugins/deep_link/launch_urls.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace reelmark::shell::plugins::deep_link {
namespace {

TEST(LaunchUrls, KeepOnlyArgumentsOfTheConfiguredSchemes) {
  const std::vector<std::string> schemes{"reelmark"};
  EXPECT_EQ(launch_urls({"--automation", "reelmark://auth/callback?code=1", "https://x", "reelmark:",
                         "REELMARK://live/7", "reelmarkx://no", "/tmp/reelmark:file"},
                        schemes),
            (std::vector<std::string>{"reelmark://auth/callback?code=1", "REELMARK://live/7"}));
  EXPECT_TRUE(launch_urls({}, schemes).empty());
  EXPECT_TRUE(launch_urls({"reelmark://a"}, {}).empty());
}

TEST(LaunchUrls, SchemesComeFromTheDesktopSettings) {
  const nlohmann::json settings = {{"desktop", {{"schemes", {"reelmark", 3, ""}}}}};
  EXPECT_EQ(desktop_schemes(&settings), std::vector<std::string>{"reelmark"});
  EXPECT_TRUE(desktop_schemes(nullptr).empty());
  const nlohmann::json wrong = {{"desktop", "reelmark"}};
  EXPECT_TRUE(desktop_schemes(&wrong).empty());
}

TEST(LaunchUrls, ProcessArgumentsLeaveOutTheProgramName) {
  const auto arguments = process_arguments();
  for (const auto& argument : arguments) EXPECT_EQ(argument.find("launch_urls_test"), std::string::npos);
}

}  // namespace
}  // namespace reelmark::shell::plugins::deep_link
