#pragma once
// The application menu: File, Edit, View, Window and Help, built once during setup and shown
// only as a popup under the page's menu button (`show_app_menu`). Picking an item of the shell's
// own emits `menu-action` with its id to every web view; the edit and window items and Quit and
// About are predefined actions that act by themselves.

#include <expected>
#include <memory>
#include <string>

#include "platform/app.hpp"
#include "platform/menu.hpp"
#include "platform/menu_spec.hpp"

namespace reelmark::shell::menu {

inline constexpr std::string_view kMenuActionEvent = "menu-action";

// The managed state that holds the built menu for popups.
struct AppMenuState {
  std::shared_ptr<platform::Menu> menu;
};

// The menu as data, submenu by submenu; About names the product and its version.
[[nodiscard]] platform::AboutMetadata app_about_metadata(const context::AppPackageInfo& package);
[[nodiscard]] platform::SubmenuSpec build_edit_submenu();
void add_view_items(platform::SubmenuSpec& view);
void add_help_items(platform::SubmenuSpec& help);
[[nodiscard]] platform::MenuSpec app_menu_spec(const context::AppPackageInfo& package);

// Emits `menu-action` with the picked item's id, whatever it is.
void on_menu_action(platform::App& app, const std::string& id);

// The native menu with `on_menu_action` as its listener.
[[nodiscard]] std::expected<std::unique_ptr<platform::Menu>, std::string> build_app_menu(platform::App& app);

}  // namespace reelmark::shell::menu
