/*
 * Translates a window record into plain settings in a single pass, without calling GTK or WebKit.
 * Fractional lengths are rounded to whole logical pixels, optional members either stay unset or
 * get a default, and a few flags are combined or inverted on the way.
 */
#include "platform/window_settings.hpp"

#include <cmath>

namespace reelmark::shell::platform {
namespace {

// Halves round away from zero: 799.5 becomes 800 and -0.5 becomes -1.
int logical(double value) { return static_cast<int>(std::lround(value)); }

// One given side is enough for a size: a minimum width of 400 without a height gives {400, -1}
// when unset is -1. With neither side there is no size, so no limit is set.
std::optional<Size> size_of(const std::optional<double>& width, const std::optional<double>& height,
                            int unset) {
  if (!width && !height) return std::nullopt;
  return Size{width ? logical(*width) : unset, height ? logical(*height) : unset};
}

}  // namespace

WindowSettings window_settings(const context::WindowRecord& record) {
  WindowSettings s;
  s.label = record.label;
  s.title = record.title;
  s.default_size = {logical(record.width), logical(record.height)};
  // GTK reads -1 as "no limit in this direction".
  s.min_size = size_of(record.min_width, record.min_height, -1);
  s.max_size = size_of(record.max_width, record.max_height, -1);
  if (record.x && record.y) s.position = Point{logical(*record.x), logical(*record.y)};
  s.center = record.center;
  s.resizable = record.resizable;
  s.decorated = record.decorations;
  s.deletable = record.closable;
  s.maximizable = record.maximizable;
  s.minimizable = record.minimizable;
  s.fullscreen = record.fullscreen;
  s.maximized = record.maximized;
  s.visible = record.visible;
  // A window that may not accept focus must not ask for it when shown, whatever the record's focus
  // flag says.
  s.focus_on_show = record.focus && record.focusable;
  s.accept_focus = record.focusable;
  s.transparent = record.transparent;
  s.keep_above = record.always_on_top;
  s.keep_below = record.always_on_bottom;
  s.sticky = record.visible_on_all_workspaces;
  s.skip_taskbar = record.skip_taskbar;
  s.wm_class = record.window_classname;
  // Without a theme in the record the setting stays empty, which keeps "no preference" distinct
  // from Light.
  if (record.theme) {
    s.theme = *record.theme == context::Theme::Dark ? ThemePreference::Dark : ThemePreference::Light;
  }
  if (record.background_color) {
    const auto& c = *record.background_color;
    s.background = Rgba{c.red, c.green, c.blue, c.alpha};
  }
  s.parent_label = record.parent;
  // Exactly one address member is filled: app_path for an embedded path, url for the other kinds.
  // The last branch uses std::get, which throws if the variant holds some other alternative, so a
  // new kind of address needs its own branch.
  if (const auto* path = std::get_if<context::AppPath>(&record.url)) {
    s.app_path = path->path;
  } else if (const auto* external = std::get_if<context::ExternalUrl>(&record.url)) {
    s.url = external->url.href();
  } else {
    s.url = std::get<context::CustomProtocolUrl>(record.url).url.href();
  }
  s.user_agent = record.user_agent;
  s.developer_extras = record.devtools.value_or(false);
  s.javascript = !record.javascript_disabled;
  s.zoom_hotkeys = record.zoom_hotkeys_enabled;
  s.ephemeral = record.incognito;
  if (record.proxy_url) s.proxy_url = record.proxy_url->href();
  if (record.data_directory) s.data_directory = record.data_directory->string();
  return s;
}

}  // namespace reelmark::shell::platform
