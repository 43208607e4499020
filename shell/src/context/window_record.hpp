// One window of the application and the web view inside it, as the configuration describes it.
// Member names follow the configuration's JSON names; every member carries its default, so a
// value-initialised record is "every member absent". Sizes and positions are logical pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "context/url.hpp"

namespace reelmark::shell::context {

// A path among the embedded page files, e.g. "index.html".
struct AppPath {
  std::string path;
  bool operator==(const AppPath&) const = default;
};
// An absolute http or https address.
struct ExternalUrl {
  Url url;
  bool operator==(const ExternalUrl&) const = default;
};
// An absolute address of any other scheme.
struct CustomProtocolUrl {
  Url url;
  bool operator==(const CustomProtocolUrl&) const = default;
};
using WindowUrl = std::variant<AppPath, ExternalUrl, CustomProtocolUrl>;

// Keep the window inside the monitor's work area, leaving this margin.
struct OverflowMargin {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const OverflowMargin&) const = default;
};
// `true`/`false`, or a margin (which implies true).
using PreventOverflow = std::variant<bool, OverflowMargin>;

struct LogicalPosition {
  double x = 0;
  double y = 0;
  bool operator==(const LogicalPosition&) const = default;
};

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
  bool operator==(const Color&) const = default;
};

struct WindowEffects {
  std::vector<std::string> effects;
  std::optional<std::string> state;
  std::optional<double> radius;
  std::optional<Color> color;
  bool operator==(const WindowEffects&) const = default;
};

enum class Theme { Light, Dark };
enum class TitleBarStyle { Standard, Transparent, Overlay };
enum class BackgroundThrottling { Disabled, Suspend, Throttle };
enum class ScrollBarStyle { Default, FluentOverlay };

inline constexpr std::string_view kDefaultWindowLabel = "main";
// Title of a window whose record names none.
inline constexpr std::string_view kDefaultWindowTitle = "Untitled";

struct WindowRecord {
  std::string label{kDefaultWindowLabel};
  bool create = true;  // false: the shell creates the window itself
  WindowUrl url = AppPath{"index.html"};
  std::optional<std::string> user_agent;
  bool drag_drop_enabled = true;  // native file drop onto the web view
  bool center = false;
  std::optional<double> x;  // used only together with `y`
  std::optional<double> y;
  double width = 800;  // inner size
  double height = 600;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  std::optional<PreventOverflow> prevent_overflow;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  std::string title{kDefaultWindowTitle};
  bool fullscreen = false;
  bool focus = true;  // take the focus when shown
  bool focusable = true;
  bool transparent = false;
  bool maximized = false;
  bool visible = true;      // false: the shell shows the window after placing it
  bool decorations = true;  // native frame and title bar
  bool always_on_bottom = false;
  bool always_on_top = false;
  bool visible_on_all_workspaces = false;
  bool content_protected = false;
  bool skip_taskbar = false;
  std::optional<std::string> window_classname;
  std::optional<Theme> theme;
  TitleBarStyle title_bar_style = TitleBarStyle::Standard;
  std::optional<LogicalPosition> traffic_light_position;
  bool hidden_title = false;
  bool accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier;
  std::optional<std::string> additional_browser_args;
  bool shadow = true;
  std::optional<WindowEffects> window_effects;
  bool incognito = false;
  std::optional<std::string> parent;  // label of the owner window
  std::optional<Url> proxy_url;
  bool zoom_hotkeys_enabled = false;
  bool browser_extensions_enabled = false;
  bool use_https_scheme = false;
  std::optional<bool> devtools;
  std::optional<Color> background_color;
  std::optional<BackgroundThrottling> background_throttling;
  bool javascript_disabled = false;
  bool allow_link_preview = true;
  bool disable_input_accessory_view = false;
  std::optional<std::filesystem::path> data_directory;
  std::optional<std::array<std::uint8_t, 16>> data_store_identifier;
  ScrollBarStyle scroll_bar_style = ScrollBarStyle::Default;
  std::optional<std::string> activity_name;
  std::optional<std::string> created_by_activity_name;
  std::optional<std::string> requested_by_scene_identifier;
  bool general_autofill_enabled = true;

  bool operator==(const WindowRecord&) const = default;
};

}  // namespace reelmark::shell::context
