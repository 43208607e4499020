/*
 * Turns a MenuSpec into GTK widgets and carries out what the user picks. build adds one submenu
 * after another, and make_item gives an item that can be picked its own Activation, whose address
 * is the data of its "activate" signal. A pick then runs from on_activate through activate to the
 * listener, or to run_predefined. popup stores the label of its window, and run_predefined looks
 * the window up by that label, so actions on a window work only after a popup.
 */
#include "platform/menu.hpp"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/accelerator.hpp"
#include "platform/app.hpp"
#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {
namespace {

// "&" marks the access key on the menu platform's labels, "_" does in GTK.
std::string mnemonic(std::string_view label) {
  // "Cu&t" becomes "Cu_t". An underscore of the label itself is doubled, "a_b" to "a__b", because
  // GTK would otherwise take it as the mark of an access key.
  std::string out;
  for (const char c : label) {
    if (c == '&') {
      out += '_';
    } else if (c == '_') {
      out += "__";
    } else {
      out += c;
    }
  }
  return out;
}

// Shows the accelerator beside the label; the page handles the keys itself.
void show_accelerator(GtkWidget* item, const std::optional<std::string>& text) {
  if (!text) return;
  const auto accelerator = parse_accelerator(*text);
  if (!accelerator) return;
  const guint key = gdk_keyval_from_name(accelerator->key.c_str());
  // GDK answers an unknown key name with GDK_KEY_VoidSymbol; the item then shows no accelerator.
  if (key == GDK_KEY_VoidSymbol) return;
  int modifiers = 0;
  if (accelerator->control) modifiers |= GDK_CONTROL_MASK;
  if (accelerator->alt) modifiers |= GDK_MOD1_MASK;
  if (accelerator->shift) modifiers |= GDK_SHIFT_MASK;
  if (accelerator->super) modifiers |= GDK_SUPER_MASK;
  // This sets only the text drawn by the label. No accelerator group is involved, so pressing the
  // keys does not activate the item through GTK.
  if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(item)); label && GTK_IS_ACCEL_LABEL(label)) {
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, static_cast<GdkModifierType>(modifiers));
  }
}

// "About <name>": the product's icon (the main window's), name and version in a dialog of the
// window's own; closes with Close or Escape and leaves the event loop running.
void show_about_dialog(GtkWindow* parent, const AboutMetadata& about) {
  GtkWidget* dialog = gtk_about_dialog_new();
  GtkAboutDialog* box = GTK_ABOUT_DIALOG(dialog);
  if (about.name) gtk_about_dialog_set_program_name(box, about.name->c_str());
  if (about.version) gtk_about_dialog_set_version(box, about.version->c_str());
  if (GdkPixbuf* icon = parent != nullptr ? gtk_window_get_icon(parent) : nullptr) {
    gtk_about_dialog_set_logo(box, icon);
  }
  if (parent != nullptr) gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_title(GTK_WINDOW(dialog), ("About " + about.name.value_or("")).c_str());
  // Any response destroys the dialog, and with it the last use of the widget here. gtk_dialog_run
  // would block in a nested loop instead.
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(dialog);
}

// The grab of a popup needs an input device and a time; the page's press that asked for the
// menu has long been handled, so the popup gets an event of its own.
GdkEvent* popup_trigger(GdkWindow* window) {
  GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
  // gdk_event_free drops a reference on the event's window, so the event must hold one of its own;
  // without it the free in popup would take a reference that belongs to the window's owner.
  event->button.window = GDK_WINDOW(g_object_ref(window));
  event->button.send_event = TRUE;
  event->button.time = gtk_get_current_event_time();
  event->button.button = GDK_BUTTON_PRIMARY;
  if (GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window))) {
    gdk_event_set_device(event, gdk_seat_get_pointer(seat));
  }
  return event;
}

// Logical to physical pixels (rounded, kept in the 32-bit range), then to GTK's coordinates,
// which are physical pixels divided by the scale factor.
int gtk_coordinate(double logical, int scale) {
  // Clamping comes before the cast because converting an out-of-range double to int is undefined.
  // At scale 2 a logical 10.3 gives 20.6, rounded to 21 physical pixels, and 21 / 2 = 10.5 is
  // floored to 10. Floor also rounds negative values down: -0.3 gives -1 physical and then -1, not
  // 0.
  const double physical =
      std::clamp(std::round(logical * scale), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                 static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  return static_cast<int>(std::floor(physical / scale));
}

}  // namespace

std::expected<std::unique_ptr<Menu>, std::string> Menu::build(App& app, const MenuSpec& spec,
                                                              Listener listener) {
  std::unique_ptr<Menu> menu(new Menu(app, std::move(listener)));
  for (const auto& submenu : spec.submenus) {
    // The first bad submenu ends the build, and the unique_ptr destroys the menu with what was
    // added so far.
    if (auto added = menu->add_submenu(submenu); !added) return std::unexpected(added.error());
  }
  // For a GtkMenu, show_all shows the items but not the menu itself, which stays hidden until
  // popup.
  gtk_widget_show_all(menu->menu_.get());
  return menu;
}

Menu::Menu(App& app, Listener listener)
    : app_(app), listener_(std::move(listener)), menu_(GObjectPtr<GtkWidget>::ref(gtk_menu_new())) {}

Menu::~Menu() {
  // The handlers go first, while their widgets still exist: their data points to Activations that
  // point back to this Menu, so none may run once destruction has begun. Destroying the menu then
  // takes its items and submenus along, and menu_ gives up its reference last.
  connections_.clear();
  gtk_widget_destroy(menu_.get());
}

std::expected<void, std::string> Menu::add_submenu(const SubmenuSpec& submenu) {
  if (submenu.title.empty()) return std::unexpected(std::string("a submenu of the menu has no title"));
  GtkWidget* items = gtk_menu_new();
  for (const auto& item : submenu.items) {
    // Separators and predefined items are exempt, since their factories leave id and label empty.
    if (item.kind == MenuItemSpec::Kind::Custom && (item.id.empty() || item.label.empty())) {
      return std::unexpected("an item of the submenu \"" + submenu.title + "\" has no id or no label");
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(items), make_item(item));
  }
  GtkWidget* title = gtk_menu_item_new_with_mnemonic(mnemonic(submenu.title).c_str());
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), items);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), title);
  return {};
}

GtkWidget* Menu::make_item(const MenuItemSpec& item) {
  if (item.kind == MenuItemSpec::Kind::Separator) return gtk_separator_menu_item_new();
  // A custom label is shown literally, with any "&" or "_" in it; only predefined labels are
  // converted and get an access key.
  GtkWidget* widget = item.kind == MenuItemSpec::Kind::Custom
                          ? gtk_menu_item_new_with_label(item.label.c_str())
                          : gtk_menu_item_new_with_mnemonic(mnemonic(predefined_label(item.action)).c_str());
  if (item.kind == MenuItemSpec::Kind::Custom) show_accelerator(widget, item.accelerator);
  // The Activation copies the item, so the MenuSpec may go away after build. It sits behind a
  // unique_ptr because its address is the signal's data and must not change when the vector grows.
  auto& activation = activations_.emplace_back(std::make_unique<Activation>(Activation{this, item}));
  connections_.emplace_back(widget, "activate", G_CALLBACK(on_activate), activation.get());
  return widget;
}

void Menu::on_activate(GtkMenuItem*, gpointer data) {
  guard_event([data] {
    auto* activation = static_cast<Activation*>(data);
    activation->menu->activate(activation->item);
  });
}

void Menu::activate(const MenuItemSpec& item) {
  if (item.kind == MenuItemSpec::Kind::Custom) {
    // Without a listener, picking a custom item does nothing.
    if (listener_) listener_(item.id);
    return;
  }
  run_predefined(item);
}

void Menu::run_predefined(const MenuItemSpec& item) {
  // Quit needs no window, so it is handled before the lookup and works even when the window of the
  // latest popup is gone.
  if (item.action == PredefinedAction::Quit) {
    app_.exit(0);
    return;
  }
  // Only the label is kept between popup and pick, so no window pointer can go stale; when the
  // lookup finds nothing, the pick is dropped.
  Window* window = app_.find_window(popped_over_);
  if (!window) return;
  const auto edit = [window](const char* command) {
    webkit_web_view_execute_editing_command(window->web_view(), command);
  };
  switch (item.action) {
    case PredefinedAction::Undo:
      edit(WEBKIT_EDITING_COMMAND_UNDO);
      break;
    case PredefinedAction::Redo:
      edit(WEBKIT_EDITING_COMMAND_REDO);
      break;
    case PredefinedAction::Cut:
      edit(WEBKIT_EDITING_COMMAND_CUT);
      break;
    case PredefinedAction::Copy:
      edit(WEBKIT_EDITING_COMMAND_COPY);
      break;
    case PredefinedAction::Paste:
      edit(WEBKIT_EDITING_COMMAND_PASTE);
      break;
    case PredefinedAction::SelectAll:
      edit(WEBKIT_EDITING_COMMAND_SELECT_ALL);
      break;
    case PredefinedAction::Minimize:
      window->minimize();
      break;
    case PredefinedAction::Maximize:
      gtk_window_maximize(window->gtk_window());
      break;
    case PredefinedAction::About:
      show_about_dialog(window->gtk_window(), item.about);
      break;
    // Already handled above; the case keeps the switch complete over the enum.
    case PredefinedAction::Quit:
      break;
  }
}

void Menu::popup(Window& window, double x, double y) {
  GtkWidget* toplevel = GTK_WIDGET(window.gtk_window());
  GdkWindow* target = gtk_widget_get_window(toplevel);
  if (!target) return;
  GtkMenu* menu = GTK_MENU(menu_.get());
  // A GtkMenu can be attached to one widget at a time, so it is detached from the previous window
  // first. The reference in menu_ keeps it alive in between.
  if (GtkWidget* attached = gtk_menu_get_attach_widget(menu); attached != toplevel) {
    if (attached) gtk_menu_detach(menu);
    gtk_menu_attach_to_widget(menu, toplevel, nullptr);
  }
  popped_over_ = window.label();
  const int scale = std::max(1, gtk_widget_get_scale_factor(toplevel));
  // A rectangle of 1 by 1 with both anchors at north-west puts the menu's top-left corner on the
  // requested point.
  const GdkRectangle at{gtk_coordinate(x, scale), gtk_coordinate(y, scale), 1, 1};
  GdkEvent* trigger = popup_trigger(target);
  gtk_menu_popup_at_rect(menu, target, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
  gdk_event_free(trigger);
}

}  // namespace reelmark::shell::platform
