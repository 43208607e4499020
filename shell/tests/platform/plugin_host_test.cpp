/*
 * Tests the life of plugins from registration to release. Builder takes them in order, build calls
 * their init in that order, and they are released in reverse. The recording plugins write to an
 * events vector owned by the test, which is compared once builder and app are gone. A failing init
 * and an exit asked for during init both end the sequence early, and plugins that were not
 * initialised are still released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.hpp"
#include "platform/dispatch.hpp"

namespace reelmark::shell::platform {
namespace {

class RecordingPlugin final : public Plugin {
 public:
  RecordingPlugin(std::string name, std::vector<std::string>& events, bool fails = false)
      : name_(std::move(name)), events_(events), fails_(fails) {}
  ~RecordingPlugin() override { events_.push_back("release " + name_); }
  std::string_view name() const override { return name_; }
  std::expected<void, std::string> init(App& app) override {
    // Settings are looked up by the plugin's own name, so the suffix shows whether they reached
    // the plugin they were meant for.
    events_.push_back("init " + name_ + (app.plugin_settings(name_) ? " with settings" : ""));
    if (fails_) return std::unexpected(std::string("cannot open its file"));
    return {};
  }

 private:
  std::string name_;
  // The destructor writes here too, so the vector must outlive the builder and the app.
  std::vector<std::string>& events_;
  bool fails_;
};

// Makes a configuration in which only the named plugin has settings.
context::GeneratedContext context_with_settings_for(const std::string& plugin) {
  context::GeneratedContext context{};
  context.config.plugins.insert(plugin, nlohmann::json{{"open", true}});
  return context;
}

TEST(PluginHost, InitialisesInOrderAndStopsAtTheFirstFailure) {
  std::vector<std::string> events;
  {
    // The inner scope destroys app and builder before events is compared; otherwise the release
    // entries could be absent.
    Builder builder;
    builder.plugin(std::make_unique<RecordingPlugin>("log", events))
        .plugin(std::make_unique<RecordingPlugin>("shell", events))
        .plugin(std::make_unique<RecordingPlugin>("fs", events, /*fails=*/true))
        .plugin(std::make_unique<RecordingPlugin>("updater", events));
    EXPECT_EQ(builder.plugin_names(), (std::vector<std::string_view>{"log", "shell", "fs", "updater"}));
    auto app = std::move(builder).build(context_with_settings_for("shell"), {});
    ASSERT_FALSE(app);
    // The message is the plugin's name followed by the text its init returned.
    EXPECT_EQ(app.error(), "plugin fs: cannot open its file");
  }
  // fs fails as the third of four, so updater has no init entry. It is still released, and first,
  // because release runs backwards.
  EXPECT_EQ(events,
            (std::vector<std::string>{"init log", "init shell with settings", "init fs", "release updater",
                                      "release fs", "release shell", "release log"}));
}

// Stands for a second launch that hands over to the running instance during its init.
class HandingOverPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "single-instance"; }
  std::expected<void, std::string> init(App& app) override {
    // The exit is a request, not a failure: init goes on to succeed, so build still yields an app.
    app.exit(0);
    return {};
  }
};

TEST(PluginHost, AnExitAskedForDuringInitLeavesTheLaterPluginsUninitialised) {
  // The exit is asked for on the main thread, as the process entry binds it.
  bind_main_thread();
  std::vector<std::string> events;
  {
    Builder builder;
    builder.plugin(std::make_unique<RecordingPlugin>("log", events))
        .plugin(std::make_unique<HandingOverPlugin>())
        .plugin(std::make_unique<RecordingPlugin>("localhost", events));
    auto app = std::move(builder).build(context::GeneratedContext{}, {});
    ASSERT_TRUE(app) << app.error();
    // run returns the code given to exit during init.
    EXPECT_EQ((*app)->run(), 0);
  }
  // The handing-over plugin records nothing. localhost comes after it and therefore has a release
  // but no init.
  EXPECT_EQ(events, (std::vector<std::string>{"init log", "release localhost", "release log"}));
}

}  // namespace
}  // namespace reelmark::shell::platform
