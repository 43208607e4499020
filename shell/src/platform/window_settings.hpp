#pragma once
// What a window record asks of GTK and WebKit, worked out as plain data so the mapping can be
// checked without a display. `Window::create` applies a WindowSettings verbatim.

#include <cstdint>
#include <optional>
#include <string>

#include "context/window_record.hpp"

namespace reelmark::shell::platform {

struct Rgba {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  bool operator==(const Rgba&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

enum class ThemePreference { Light, Dark };

struct WindowSettings {
  // GtkWindow
  std::string label;
  std::string title;
  Size default_size;              // gtk_window_set_default_size
  std::optional<Size> min_size;   // GDK_HINT_MIN_SIZE
  std::optional<Size> max_size;   // GDK_HINT_MAX_SIZE
  std::optional<Point> position;  // gtk_window_move, only when both x and y are given
  bool center = false;            // GTK_WIN_POS_CENTER
  bool resizable = true;
  bool decorated = true;
  bool deletable = true;    // close button and the WM's close function
  bool maximizable = true;  // WM functions (GDK_FUNC_MAXIMIZE)
  bool minimizable = true;  // WM functions (GDK_FUNC_MINIMIZE)
  bool fullscreen = false;
  bool maximized = false;
  bool visible = true;
  bool focus_on_show = true;  // present and take focus when shown
  bool accept_focus = true;
  bool transparent = false;  // RGBA visual, app-paintable, clear web-view background
  bool keep_above = false;
  bool keep_below = false;
  bool sticky = false;  // on every workspace
  bool skip_taskbar = false;
  std::optional<std::string> wm_class;
  std::optional<ThemePreference> theme;
  std::optional<Rgba> background;
  std::optional<std::string> parent_label;  // transient-for the window with this label
  // WebKitWebView, WebKitSettings and the web context
  std::string url;       // absolute address (external or custom protocol)
  std::string app_path;  // set instead of url for a path among the embedded files
  std::optional<std::string> user_agent;
  bool developer_extras = false;
  bool javascript = true;
  bool zoom_hotkeys = false;  // Ctrl+plus, Ctrl+minus, Ctrl+0 change the zoom level
  bool ephemeral = false;     // no persistent website data
  std::optional<std::string> proxy_url;
  std::optional<std::string> data_directory;

  bool operator==(const WindowSettings&) const = default;
};

// Record members that have no GTK/WebKitGTK counterpart on this platform stay in the record and
// are not applied: create (the application decides which records it creates), preventOverflow
// (placement keeps windows on a monitor instead), dragDropEnabled (WebKitGTK hands drops to the
// page, which is what "off" means; a shell-side file-drop event path does not exist),
// contentProtected, titleBarStyle, trafficLightPosition, hiddenTitle, acceptFirstMouse,
// tabbingIdentifier, additionalBrowserArgs, shadow, windowEffects, browserExtensionsEnabled,
// useHttpsScheme, backgroundThrottling, allowLinkPreview, disableInputAccessoryView,
// dataStoreIdentifier, scrollBarStyle, activityName, createdByActivityName,
// requestedBySceneIdentifier and generalAutofillEnabled.
[[nodiscard]] WindowSettings window_settings(const context::WindowRecord& record);

}  // namespace reelmark::shell::platform
