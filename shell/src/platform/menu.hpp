#pragma once
// The native menu built from a MenuSpec, shown as a popup over a window. Custom items report
// their id to the listener when picked; predefined items act by themselves: the edit actions on
// the web view of the window the menu popped up over, Minimize and Maximize on that window, Quit
// ends the application with exit code 0, About shows a dialog with the metadata.
//
// Main thread only: built, popped up and picked there.

#include <gtk/gtk.h>

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gobject_ptr.hpp"
#include "platform/menu_spec.hpp"
#include "platform/window.hpp"

namespace reelmark::shell::platform {

class App;

class Menu {
 public:
  using Listener = std::function<void(const std::string& id)>;

  // Fails when a submenu has no title or a custom item no id or no label; an accelerator text
  // that does not parse leaves its item without an accelerator.
  [[nodiscard]] static std::expected<std::unique_ptr<Menu>, std::string> build(App& app, const MenuSpec& spec,
                                                                               Listener listener);
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;
  ~Menu();

  // Shows the menu with its top-left corner at (x, y), logical pixels from the top-left corner of
  // the window's client area, and returns at once; a pick reaches the listener later. Shows
  // nothing while the window is not realised.
  void popup(Window& window, double x, double y);

 private:
  struct Activation {
    Menu* menu;
    MenuItemSpec item;
  };
  Menu(App& app, Listener listener);
  std::expected<void, std::string> add_submenu(const SubmenuSpec& submenu);
  GtkWidget* make_item(const MenuItemSpec& item);
  void activate(const MenuItemSpec& item);
  void run_predefined(const MenuItemSpec& item);
  static void on_activate(GtkMenuItem*, gpointer activation);

  App& app_;
  Listener listener_;
  GObjectPtr<GtkWidget> menu_;
  std::string popped_over_;  // label of the window of the latest popup
  std::vector<std::unique_ptr<Activation>> activations_;
  std::vector<SignalConnection> connections_;
};

}  // namespace reelmark::shell::platform
