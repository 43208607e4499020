#include "lib/setup_app.hpp"

#include <fmt/core.h>
#include <cstdlib>

#include "lib/main_window.hpp"
#include "lib/menu/app_menu.hpp"
#include "lib/placement/restore_placement.hpp"
#include "lib/startup_line.hpp"
#include "platform/message_dialog.hpp"
#include "platform/runtime_info.hpp"
#include "plugins/deep_link/deep_link_plugin.hpp"
#include "plugins/log/log.hpp"
#include "plugins/plugin_set/localhost_plugin.hpp"

namespace reelmark::shell {
namespace {

constexpr std::string_view log_target = "app_lib";

void log_startup_line(const platform::App& app) {
  if (!log::enabled(log::Level::Info, log_target)) return;
  log::write(log::Level::Info, log_target,
             startup_line({app.package_info().version, platform::os_name(), platform::arch_name(),
                           platform::web_view_version(), log::log_dir(app.config().app_identifier)}));
}

// Whatever else answers on the port must never be loaded as our page: without our own server the
// main window is not created at all.
std::expected<void, std::string> require_page_server(platform::App& app) {
  const auto status = app.state().try_get<plugins::PageServerStatus>();
  const std::string failure = status ? status->failure : "the page server plugin is not registered";
  if (failure.empty()) return {};
  log::error(log_target, "page server unavailable, not opening the main window: {}", failure);
  // Nobody can close a dialog under automation or in tests.
  const bool wait = !app.automation() && std::getenv("REELMARK_NO_DIALOGS") == nullptr;
  platform::show_error_dialog(
      "Reelmark",
      fmt::format("Reelmark could not start its page server: port {} is in use by another program.",
                  localhost_port),
      failure, wait);
  return std::unexpected("the page server did not start: " + failure);
}

// The deep-link plugin registers the configured schemes for the current user.
std::expected<void, std::string> register_deep_link_schemes(platform::App& app) {
  const auto links = app.state().try_get<plugins::deep_link::DeepLinks>();
  if (!links) return std::unexpected(std::string("the deep-link plugin is not registered"));
  return links->register_schemes(app);
}

}  // namespace

std::expected<void, std::string> setup_app(platform::App& app) {
  log_startup_line(app);

  const context::WindowRecord record = main_window_record(app.config());
  if (auto served = require_page_server(app); !served) return served;
  if (auto created = app.create_window(record); !created) return std::unexpected(created.error());

  if (auto registered = register_deep_link_schemes(app); !registered) {
    log::warn(log_target, "deep link scheme registration failed: {}", registered.error());
  }

  // Built once and kept for popups; its listener sends every pick to the page.
  auto app_menu = menu::build_app_menu(app);
  if (!app_menu) return std::unexpected(app_menu.error());
  app.state().manage(menu::AppMenuState{std::move(*app_menu)});

  platform::Window* main = app.find_window(main_window_label);
  if (!main) return {};
  placement::restore_main_window_placement(app, *main);
  return {};
}

}  // namespace reelmark::shell
