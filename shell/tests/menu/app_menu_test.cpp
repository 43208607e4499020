/*
 * Builds the menu from the shipped package info and compares it with a flat table of expected
 * rows. One running index pairs the items of all submenus with the rows, so a missing, extra or
 * moved item shows up. A second test uses the same spec to check which item carries the product's
 * name and version.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "context/shipped_context.hpp"
#include "lib/menu/app_menu.hpp"

namespace reelmark::shell::menu {
namespace {

using platform::MenuItemSpec;
using platform::PredefinedAction;

// One expected item. The submenu's title is repeated in each row because the table is flat, which
// lets the test notice an item that moved to a neighbouring submenu.
struct Row {
  const char* submenu;
  MenuItemSpec::Kind kind;
  const char* id_or_label;  // custom: the id; predefined: the platform label
  const char* label;        // custom only
  // Compared for every kind of item, so nullopt on a separator or predefined row asserts that no
  // accelerator is set there.
  std::optional<const char*> accelerator;
};

constexpr auto custom = MenuItemSpec::Kind::Custom;
constexpr auto separator = MenuItemSpec::Kind::Separator;
constexpr auto predefined = MenuItemSpec::Kind::Predefined;

// The menu as the page relies on it: ids it maps to actions, labels users read, accelerators.
const std::vector<Row> expected_rows = {
    {"File", custom, "new-project", "New Project", "Alt+N"},
    {"File", separator, "", "", std::nullopt},
    {"File", custom, "new-scene", "New Scene", "Alt+Shift+A"},
    {"File", custom, "new-shot", "New Shot", "Alt+Shift+T"},
    {"File", custom, "new-cast", "New Cast Member", "Alt+Shift+C"},
    {"File", custom, "new-crew", "New Crew Member", "Alt+Shift+R"},
    {"File", custom, "new-gear", "New Gear Item", "Alt+Shift+G"},
    {"File", separator, "", "", std::nullopt},
    {"File", custom, "export-pdf", "Export as PDF\u2026", "Alt+Shift+S"},
    {"File", separator, "", "", std::nullopt},
    {"File", custom, "close-tab", "Close Tab", "CmdOrControl+W"},
    {"File", custom, "close-window", "Close Window", "CmdOrControl+Shift+W"},
    {"File", separator, "", "", std::nullopt},
    {"File", custom, "preferences", "Preferences\u2026", "Alt+Comma"},
    {"File", custom, "check-for-updates", "Check for Updates\u2026", std::nullopt},
    {"File", separator, "", "", std::nullopt},
    {"File", predefined, "&Exit", "", std::nullopt},
    {"Edit", predefined, "Undo", "", std::nullopt},
    {"Edit", predefined, "Redo", "", std::nullopt},
    {"Edit", separator, "", "", std::nullopt},
    {"Edit", predefined, "Cu&t", "", std::nullopt},
    {"Edit", predefined, "&Copy", "", std::nullopt},
    {"Edit", predefined, "&Paste", "", std::nullopt},
    {"Edit", predefined, "Select &All", "", std::nullopt},
    {"View", custom, "toggle-script-dock", "Toggle Script Dock", "Alt+Backslash"},
    {"View", custom, "toggle-chat", "Toggle Chat", "Alt+M"},
    {"Window", predefined, "&Minimize", "", std::nullopt},
    {"Window", predefined, "Ma&ximize", "", std::nullopt},
    {"Help", custom, "open-help", "Reelmark Help", std::nullopt},
    {"Help", custom, "show-shortcuts", "Keyboard Shortcuts", "Shift+Slash"},
    {"Help", separator, "", "", std::nullopt},
    {"Help", predefined, "&About", "", std::nullopt},
};

TEST(AppMenu, HasTheItemsIdsLabelsAndAcceleratorsInOrder) {
  const auto spec = app_menu_spec(context::shipped::package_info());
  std::vector<std::string> titles;
  // Not reset between submenus: the nth item of the whole menu is matched with the nth row.
  std::size_t row = 0;
  for (const auto& submenu : spec.submenus) {
    titles.push_back(submenu.title);
    for (const auto& item : submenu.items) {
      // An assertion that ends the test, since the next line would otherwise index past the end of
      // the table.
      ASSERT_LT(row, expected_rows.size()) << "more items than expected in " << submenu.title;
      const Row& want = expected_rows[row++];
      // The index has already moved on, so rows count from one here: the first item is traced as
      // "File row 1 new-project".
      SCOPED_TRACE(std::string(want.submenu) + " row " + std::to_string(row) + " " + want.id_or_label);
      EXPECT_EQ(submenu.title, want.submenu);
      // Stops on a different kind, because id_or_label holds an id for one kind and a platform
      // label for another.
      ASSERT_EQ(item.kind, want.kind);
      if (item.kind == custom) {
        EXPECT_EQ(item.id, want.id_or_label);
        EXPECT_EQ(item.label, want.label);
      }
      if (item.kind == predefined) {
        EXPECT_EQ(platform::predefined_label(item.action), want.id_or_label);
      }
      EXPECT_EQ(item.accelerator,
                want.accelerator ? std::optional<std::string>(*want.accelerator) : std::nullopt);
    }
  }
  // The check inside the loop notices only surplus items; this one notices a menu that ends before
  // the table does.
  EXPECT_EQ(row, expected_rows.size());
  // A submenu without items has no row in the table, so the titles are compared on their own.
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "View", "Window", "Help"}));
}

TEST(AppMenu, AboutNamesTheProductAndVersionAndNothingElse) {
  const auto spec = app_menu_spec(context::shipped::package_info());
  // Relies on About being the last item of the last submenu, as in the table; a menu change that
  // moves it must change this lookup too.
  const MenuItemSpec& about = spec.submenus.back().items.back();
  ASSERT_EQ(about.action, PredefinedAction::About);
  EXPECT_EQ(about.about, (platform::AboutMetadata{.name = "Reelmark", .version = "0.2.7"}));
  for (const auto& submenu : spec.submenus) {
    for (const auto& item : submenu.items) {
      // Skips an item only when both its kind and its action say About. A custom item or separator
      // must have empty metadata even if its action field happens to hold About.
      if (item.action != PredefinedAction::About || item.kind != predefined) {
        EXPECT_EQ(item.about, platform::AboutMetadata{}) << item.id;
      }
    }
  }
}

}  // namespace
}  // namespace reelmark::shell::menu
