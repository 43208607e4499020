/*
 * Assembles the application and runs it to its end. make_builder registers the plugins, the
 * command handler and the setup function, while run looks for the automation switch and has the
 * context built through run_on_startup_thread. Builder and context are then consumed by build, the
 * remaining commands are registered on the finished app, and the result of its run becomes the
 * return value.
 */
#include "lib/run.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "context/generated_context.hpp"
#include "lib/app_invoke_handler.hpp"
#include "lib/main_window.hpp"
#include "lib/second_instance.hpp"
#include "lib/setup_app.hpp"
#include "lib/startup_thread.hpp"
#include "platform/assets/embedded_assets.hpp"
#include "platform/panic.hpp"
#include "plugins/deep_link/deep_link_plugin.hpp"
#include "plugins/dialog/dialog_plugin.hpp"
#include "plugins/event/event_commands.hpp"
#include "plugins/fs/fs_plugin.hpp"
#include "plugins/notification/notification_plugin.hpp"
#include "plugins/plugin_set/localhost_plugin.hpp"
#include "plugins/plugin_set/log_plugin.hpp"
#include "plugins/process/process_plugin.hpp"
#include "plugins/shell/shell_plugin.hpp"
#include "plugins/single_instance/single_instance_plugin.hpp"
#include "plugins/updater/updater_plugin.hpp"
#include "plugins/window/window_commands.hpp"
#include "plugins/window_state/window_state_plugin.hpp"

namespace reelmark::shell {

platform::Builder make_builder() {
  platform::Builder builder;
  // The election comes before anything that binds a port or opens a file: a launch that hands
  // over to the running instance must not take the page server's port from it, even briefly.
  builder.plugin(std::make_unique<plugins::LogPlugin>())
      .plugin(std::make_unique<plugins::single_instance::SingleInstancePlugin>(focus_main_on_second_instance))
      .plugin(std::make_unique<plugins::deep_link::DeepLinkPlugin>())
      .plugin(std::make_unique<plugins::shell::ShellPlugin>())
      .plugin(std::make_unique<plugins::dialog::DialogPlugin>())
      .plugin(std::make_unique<plugins::fs::FsPlugin>())
      .plugin(std::make_unique<plugins::updater::UpdaterPlugin>())
      .plugin(std::make_unique<plugins::ProcessPlugin>())
      // Every state is saved; "main" is restored by setup, once it has been placed.
      .plugin(std::make_unique<plugins::window_state::WindowStatePlugin>(
          plugins::window_state::WindowStateOptions{
              .skip_initial_restore = {std::string(main_window_label)}}))
      .plugin(std::make_unique<plugins::notification::NotificationPlugin>(
          "http://" + std::string(localhost_host) + ":" + std::to_string(localhost_port), focus_main_window))
      .plugin(std::make_unique<plugins::LocalhostPlugin>(std::string(localhost_host), localhost_port))
      .invoke_handler(app_invoke_handler)
      .setup(setup_app);
  return builder;
}

// Each argument is compared as a whole string, so a longer argument that merely contains the
// switch does not count. The span must hold no null pointer, such as the one that ends argv,
// because a string_view cannot be made from it.
int run(std::span<char* const> args) {
  const bool automation = std::ranges::any_of(
      args, [](const char* arg) { return std::string_view(arg) == platform::kAutomationArgument; });
  platform::Builder builder = make_builder();

  // Starts empty and is filled through the captured reference. It is dereferenced right after the
  // call, so run_on_startup_thread must not return before the callable has finished. The lambda is
  // mutable so that the asset table can be moved out of its capture.
  std::optional<context::GeneratedContext> context;
  run_on_startup_thread([&context, table = assets::embedded_assets()]() mutable {
    context.emplace(context::build_generated_context(std::move(table)));
  });

  // Both the builder and the context are moved from here and must not be used afterwards. A failed
  // build panics with its error text instead of becoming a return value.
  auto app = std::move(builder).build(std::move(*context), {.automation = automation});
  if (!app) platform::panic("error while building the application: " + app.error());
  // The framework's own window and event modules.
  plugins::register_window_commands(**app);
  plugins::register_event_commands(**app);
  // Nothing in this function runs after this call, so anything that needs the built app has to be
  // registered above it.
  return (*app)->run();
}

}  // namespace reelmark::shell
