/*
 * Tests the store that maps a plugin's name to its JSON settings: a later insert under the same
 * name replaces the value, the names are listed in order, a lookup gives null for an unknown name,
 * and a copy can change without touching its source.
 */
#include "context/plugin_settings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelmark::shell::context {
namespace {

using nlohmann::json;

TEST(PluginSettings, ALaterInsertReplacesTheEarlierValue) {
  PluginSettings settings;
  settings.insert("updater", json{{"pubkey", "old"}});
  settings.insert("deep-link", json::object());
  settings.insert("updater", json{{"pubkey", "new"}});
  // "updater" went in first and twice, yet it is listed once and after "deep-link".
  EXPECT_EQ(settings.plugins(), (std::vector<std::string>{"deep-link", "updater"}));
  ASSERT_NE(settings.find("updater"), nullptr);
  EXPECT_EQ(*settings.find("updater"), (json{{"pubkey", "new"}}));
  EXPECT_EQ(settings.find("shell"), nullptr);
}

// The json type keeps object members in a sorted map, so the order does not depend on the code
// that fills it: "windows" goes in first and comes out last.
TEST(PluginSettings, ObjectMembersComeOutInByteOrderWhateverTheInsertionOrder) {
  json updater = json::object();
  updater["windows"] = json{{"installMode", "passive"}};
  updater["pubkey"] = "key";
  updater["endpoints"] = json::array({"https://example.org/desktop/latest.json"});
  PluginSettings settings;
  settings.insert("updater", std::move(updater));
  std::vector<std::string> members;
  for (const auto& [name, value] : settings.find("updater")->items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"endpoints", "pubkey", "windows"}));
}

TEST(PluginSettings, ACopyIsIndependentOfTheOriginal) {
  PluginSettings original;
  original.insert("shell", json{{"open", true}});
  PluginSettings copy = original;
  copy.insert("shell", json{{"open", false}});
  EXPECT_EQ(*original.find("shell"), (json{{"open", true}}));
  EXPECT_EQ(*copy.find("shell"), (json{{"open", false}}));
}

}  // namespace
}  // namespace reelmark::shell::context
