/*
 * Describes the application menu as plain data, turns it into a native menu and forwards picks as
 * events. app_menu_spec assembles the submenus in order, partly through the helpers above it, and
 * build_app_menu passes the result to platform::Menu::build together with a listener. The listener
 * hands the picked id to on_menu_action, which emits it. Custom items are therefore tied to the
 * rest of the program by their id alone, while predefined items carry an action instead.
 */
#include "lib/menu/app_menu.hpp"

namespace reelmark::shell::menu {
namespace {

using platform::MenuItemSpec;
using platform::PredefinedAction;

}  // namespace

platform::AboutMetadata app_about_metadata(const context::AppPackageInfo& package) {
  return {.name = package.product_name, .version = package.version.to_string()};
}

platform::SubmenuSpec build_edit_submenu() {
  return {.title = "Edit",
          .items = {MenuItemSpec::predefined(PredefinedAction::Undo),
                    MenuItemSpec::predefined(PredefinedAction::Redo), MenuItemSpec::separator(),
                    MenuItemSpec::predefined(PredefinedAction::Cut),
                    MenuItemSpec::predefined(PredefinedAction::Copy),
                    MenuItemSpec::predefined(PredefinedAction::Paste),
                    MenuItemSpec::predefined(PredefinedAction::SelectAll)}};
}

// Appends to the submenu it is given, so the items land after whatever is already there;
// app_menu_spec passes an empty one.
void add_view_items(platform::SubmenuSpec& view) {
  view.items.push_back(MenuItemSpec::custom("toggle-script-dock", "Toggle Script Dock", "Alt+Backslash"));
  view.items.push_back(MenuItemSpec::custom("toggle-chat", "Toggle Chat", "Alt+M"));
}

// Appends like add_view_items. app_menu_spec adds a separator and About after this call, which
// keeps About at the end of the submenu.
void add_help_items(platform::SubmenuSpec& help) {
  help.items.push_back(MenuItemSpec::custom("open-help", "Reelmark Help"));
  help.items.push_back(MenuItemSpec::custom("show-shortcuts", "Keyboard Shortcuts", "Shift+Slash"));
}

// The custom ids are a contract with the listeners of `menu-action`: they are emitted unchanged,
// so renaming one here needs the same change wherever the event is handled. Titles and shortcuts
// can change without touching that contract.
platform::MenuSpec app_menu_spec(const context::AppPackageInfo& package) {
  platform::SubmenuSpec file{
      .title = "File",
      .items = {MenuItemSpec::custom("new-project", "New Project", "Alt+N"), MenuItemSpec::separator(),
                MenuItemSpec::custom("new-scene", "New Scene", "Alt+Shift+A"),
                MenuItemSpec::custom("new-shot", "New Shot", "Alt+Shift+T"),
                MenuItemSpec::custom("new-cast", "New Cast Member", "Alt+Shift+C"),
                MenuItemSpec::custom("new-crew", "New Crew Member", "Alt+Shift+R"),
                MenuItemSpec::custom("new-gear", "New Gear Item", "Alt+Shift+G"), MenuItemSpec::separator(),
                MenuItemSpec::custom("export-pdf", "Export as PDF\u2026", "Alt+Shift+S"),
                MenuItemSpec::separator(), MenuItemSpec::custom("close-tab", "Close Tab", "CmdOrControl+W"),
                MenuItemSpec::custom("close-window", "Close Window", "CmdOrControl+Shift+W"),
                MenuItemSpec::separator(),
                MenuItemSpec::custom("preferences", "Preferences\u2026", "Alt+Comma"),
                MenuItemSpec::custom("check-for-updates", "Check for Updates\u2026"),
                MenuItemSpec::separator(), MenuItemSpec::predefined(PredefinedAction::Quit)}};
  platform::SubmenuSpec view{.title = "View", .items = {}};
  add_view_items(view);
  platform::SubmenuSpec window{.title = "Window",
                               .items = {MenuItemSpec::predefined(PredefinedAction::Minimize),
                                         MenuItemSpec::predefined(PredefinedAction::Maximize)}};
  platform::SubmenuSpec help{.title = "Help", .items = {}};
  add_help_items(help);
  help.items.push_back(MenuItemSpec::separator());
  help.items.push_back(MenuItemSpec::predefined(PredefinedAction::About, app_about_metadata(package)));
  return {.submenus = {std::move(file), build_edit_submenu(), std::move(view), std::move(window),
                       std::move(help)}};
}

// The id is not checked against the menu, so a new custom item needs no change here.
void on_menu_action(platform::App& app, const std::string& id) {
  app.emit(std::string(kMenuActionEvent), id);
}

// The listener captures `app` by reference, so the app must outlive the menu. A failed build is
// passed on to the caller as the error text.
std::expected<std::unique_ptr<platform::Menu>, std::string> build_app_menu(platform::App& app) {
  return platform::Menu::build(app, app_menu_spec(app.package_info()),
                               [&app](const std::string& id) { on_menu_action(app, id); });
}

}  // namespace reelmark::shell::menu
