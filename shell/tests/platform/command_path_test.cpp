/*
 * Tests the pieces that take a command from its name to its answer. split_plugin_command cuts the
 * name into a registry key and a bare command, CommandRegistry keeps a handler under a full name,
 * and Responder carries the answer back once. The pieces are tested apart from each other, and the
 * registered handlers are looked up but not run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/command.hpp"
#include "platform/command_path.hpp"

namespace reelmark::shell::platform {
namespace {

TEST(CommandPath, PluginNamesSplitIntoRegistryKeyAndCommand) {
  struct Case {
    std::string_view name;
    std::string_view key;
    std::string_view command;
  };
  // The key runs up to the second bar and the command is what lies between the two, so extra is
  // dropped from plugin:window|set_title|extra. A name without a bar still gets one at the end of
  // its key.
  for (const auto& c : std::initializer_list<Case>{
           {"plugin:fs|read_file", "plugin:fs|read_file", "read_file"},
           {"plugin:window|set_title|extra", "plugin:window|set_title", "set_title"},
           {"plugin:app", "plugin:app|", ""},
           {"plugin:|x", "plugin:|x", "x"},
       }) {
    const auto split = split_plugin_command(c.name);
    EXPECT_EQ(split.key, c.key) << c.name;
    EXPECT_EQ(split.command, c.command) << c.name;
  }
}

TEST(CommandPath, ResponderAnswersOnce) {
  std::vector<CommandResult> answers;
  Responder respond([&](CommandResult result) { answers.push_back(std::move(result)); });
  Responder copy = respond;
  respond(nlohmann::json(1));
  // The copy shares the answered state with respond, so this error is dropped, and so is the 2
  // below.
  copy(std::unexpected(std::string("late")));
  respond(nlohmann::json(2));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(*answers.front(), nlohmann::json(1));
}

TEST(CommandPath, RegistryReplacesAndFindsByFullName) {
  CommandRegistry registry;
  registry.add("plugin:a|b", [](App&, const CommandCall&) -> CommandResult { return 1; });
  registry.add(
      "plugin:a|b", [](App&, const CommandCall&) -> CommandResult { return 2; }, Runs::worker);
  registry.add_async("plugin:a|c", [](App&, const CommandCall&, Responder) {});
  const auto* b = registry.find("plugin:a|b");
  ASSERT_NE(b, nullptr);
  // The worker mark came only with the second add, so finding it shows that the first entry was
  // replaced.
  EXPECT_EQ(b->runs, Runs::worker);
  EXPECT_TRUE(b->handler);
  EXPECT_TRUE(registry.find("plugin:a|c")->async_handler);
  EXPECT_EQ(registry.find("plugin:a|d"), nullptr);
}

}  // namespace
}  // namespace reelmark::shell::platform
