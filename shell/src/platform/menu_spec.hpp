#pragma once
// A menu as data: submenus of custom items (an id, a label, an optional accelerator text),
// separators and predefined actions. The menu platform (menu.hpp) builds the native menu from it;
// as data it can be checked without a display.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::shell::platform {

// Actions the menu platform carries out itself; they are not reported to the menu's listener.
enum class PredefinedAction { Quit, Undo, Redo, Cut, Copy, Paste, SelectAll, Minimize, Maximize, About };

struct AboutMetadata {
  std::optional<std::string> name;
  std::optional<std::string> version;
  bool operator==(const AboutMetadata&) const = default;
};

struct MenuItemSpec {
  enum class Kind { Custom, Separator, Predefined };
  Kind kind = Kind::Custom;
  std::string id;                          // custom items only
  std::string label;                       // custom items only; predefined ones are labelled by the platform
  std::optional<std::string> accelerator;  // accelerator.hpp syntax
  PredefinedAction action = PredefinedAction::Quit;  // predefined items only
  AboutMetadata about;                               // the About item only

  static MenuItemSpec custom(std::string id, std::string label, std::optional<std::string> accelerator = {}) {
    MenuItemSpec item;
    item.id = std::move(id);
    item.label = std::move(label);
    item.accelerator = std::move(accelerator);
    return item;
  }
  static MenuItemSpec separator() {
    MenuItemSpec item;
    item.kind = Kind::Separator;
    return item;
  }
  static MenuItemSpec predefined(PredefinedAction action, AboutMetadata about = {}) {
    MenuItemSpec item;
    item.kind = Kind::Predefined;
    item.action = action;
    item.about = std::move(about);
    return item;
  }
  bool operator==(const MenuItemSpec&) const = default;
};

struct SubmenuSpec {
  std::string title;
  std::vector<MenuItemSpec> items;
};

struct MenuSpec {
  std::vector<SubmenuSpec> submenus;
};

// The platform's label of a predefined item; "&" marks the access key of the letter after it.
[[nodiscard]] std::string_view predefined_label(PredefinedAction action);

}  // namespace reelmark::shell::platform
