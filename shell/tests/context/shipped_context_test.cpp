/*
 * Pins the values that are compiled into the application: identity and build settings, the main
 * window, plugin settings, package details and the icon. Each test fetches its own object from the
 * functions in shipped, so the tests do not depend on each other. A deliberate change to a shipped
 * value therefore has to be made here as well.
 */
#include "context/shipped_context.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelmark::shell::context {
namespace {

using nlohmann::json;

TEST(ShippedContext, IdentityAndBuildSettings) {
  const ShellConfig config = shipped::config();
  EXPECT_EQ(config.product_name, "Reelmark");
  EXPECT_EQ(config.version, "0.2.7");
  // The configuration reader of the build step refuses an identifier without this ending.
  EXPECT_TRUE(config.app_identifier.ends_with(".desktop")) << config.app_identifier;
  ASSERT_TRUE(config.build.development_url.has_value());
  EXPECT_EQ(config.build.development_url->href(), "http://localhost:8080/");
  // The folder stays relative, as it was written; an absolute path would tie the program to the
  // machine that built it.
  EXPECT_EQ(config.build.frontend_folder, std::filesystem::path("../dist"));
  EXPECT_EQ(config.bundle.icon_files, (std::vector<std::filesystem::path>{
                                          "icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                          "icons/icon.icns", "icons/icon.ico"}));
  // The page's build writes the policy the shell sends (embedded with the page); none is configured.
  EXPECT_FALSE(config.app.security.content_security_policy.has_value());
  EXPECT_FALSE(config.app.security.development_content_security_policy.has_value());
  EXPECT_TRUE(config.app.security.capabilities.empty());
}

TEST(ShippedContext, TheMainWindowRecordDiffersFromTheDefaultsInExactlyTheShippedMembers) {
  const ShellConfig config = shipped::config();
  ASSERT_EQ(config.app.window_records.size(), 1u);
  // Starts from the defaults and sets just the members that differ, then compares the records as a
  // whole. A shipped member that strays from its default fails the test even though it is not
  // named here.
  WindowRecord expected;
  expected.create = false;
  expected.drag_drop_enabled = false;
  expected.width = 1280;
  expected.height = 800;
  expected.min_width = 900;
  expected.min_height = 600;
  expected.title = "Reelmark";
  expected.visible = false;
  expected.title_bar_style = TitleBarStyle::Overlay;
  expected.traffic_light_position = LogicalPosition{19, 24};
  expected.hidden_title = true;
  expected.devtools = true;
  EXPECT_EQ(config.app.window_records.front(), expected);
  // Shows that the title is a real difference, so that the comparison above could not pass on a
  // default title.
  EXPECT_NE(WindowRecord{}.title, expected.title);
  // The label and the page are not set in the expected record, so they come from the defaults. If
  // a default changed, both sides of the comparison above would change together and still agree;
  // these two lines would fail. The access grants are tied to the label "main" as well.
  EXPECT_EQ(config.app.window_records.front().label, "main");
  EXPECT_EQ(config.app.window_records.front().url, WindowUrl{AppPath{"index.html"}});
}

TEST(ShippedContext, PluginSettingsHoldDeepLinkShellAndUpdater) {
  const ShellConfig config = shipped::config();
  EXPECT_EQ(config.plugins.plugins(), (std::vector<std::string>{"deep-link", "shell", "updater"}));
  // These names have no settings of their own, and the lookup must say so with null instead of an
  // empty object.
  for (std::string_view other : {"log", "dialog", "fs", "process", "window-state", "notification",
                                 "localhost", "single-instance", ""}) {
    EXPECT_EQ(config.plugins.find(other), nullptr) << other;
  }
  ASSERT_NE(config.plugins.find("deep-link"), nullptr);
  EXPECT_EQ(*config.plugins.find("deep-link"), json::parse(R"({"desktop":{"schemes":["reelmark"]}})"));
  EXPECT_EQ(*config.plugins.find("shell"), json::parse(R"({"open":true})"));

  const json& updater = *config.plugins.find("updater");
  std::vector<std::string> members;
  for (const auto& [name, value] : updater.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"endpoints", "pubkey", "windows"}));
  ASSERT_EQ(updater.at("endpoints").size(), 1u);
  // Copied out as text so that both ends can be checked: the page must be fetched over https and
  // the path must end in the expected file name. What lies between them is left open.
  const std::string endpoint = updater.at("endpoints").at(0).get<std::string>();
  EXPECT_TRUE(endpoint.starts_with("https://")) << endpoint;
  EXPECT_TRUE(endpoint.ends_with("/desktop/latest.json")) << endpoint;
  // Only the length is compared, which catches a key that was cut short or gained a line break.
  EXPECT_EQ(updater.at("pubkey").get<std::string>().size(), 152u);
  EXPECT_EQ(updater.at("windows"), json::parse(R"({"installMode":"passive"})"));
}

TEST(ShippedContext, PackageInformation) {
  const AppPackageInfo info = shipped::package_info();
  EXPECT_EQ(info.product_name, "Reelmark");
  EXPECT_EQ(info.version, (SemVer{0, 2, 7, "", ""}));
  EXPECT_EQ(info.version.to_string(), "0.2.7");
  EXPECT_EQ(info.authors, "Reelmark");
  EXPECT_EQ(info.package_name, "reelmark");
  EXPECT_EQ(info.product_description, "Reelmark \u2013 Structured Preproduction for Film");
  EXPECT_EQ(info.product_description.size(), 46u);  // 44 characters, the en dash takes three bytes
}

// Equal texts must still lie in separate storage, so that a change to one cannot reach the others.
// Both objects stay alive during the comparison, because the memory of a destroyed one could be
// used again and give the same address.
TEST(ShippedContext, TheProductNameIsThreeSeparateTexts) {
  const ShellConfig config = shipped::config();
  const AppPackageInfo info = shipped::package_info();
  const std::string& window_title = config.app.window_records.front().title;
  EXPECT_EQ(*config.product_name, "Reelmark");
  EXPECT_EQ(window_title, "Reelmark");
  EXPECT_EQ(info.product_name, "Reelmark");
  // data() yields character pointers, and EXPECT_NE compares their addresses and not the text
  // behind them.
  EXPECT_NE(config.product_name->data(), window_title.data());
  EXPECT_NE(config.product_name->data(), info.product_name.data());
}

TEST(ShippedContext, TheDefaultWindowIconIs32By32Rgba) {
  const WindowIcon icon = shipped::default_window_icon();
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  EXPECT_EQ(icon.rgba.size(), 4096u);
  // Borrowed constant data: every call refers to the same pixels.
  EXPECT_EQ(icon.rgba.data(), shipped::default_window_icon().rgba.data());
  // Transparent corner, opaque board in the middle.
  EXPECT_EQ(icon.rgba[3], 0);
  // The pixel in row 20, column 5 is number 20 * 32 + 5 = 645. With four bytes per pixel it starts
  // at byte 2580, and its alpha is three further on, at 2583 of 4096. In the same way index 3 is
  // the alpha of the first pixel.
  EXPECT_EQ(icon.rgba[(20 * 32 + 5) * 4 + 3], 255);
}

}  // namespace
}  // namespace reelmark::shell::context
