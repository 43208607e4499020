// The members of a window record, each once, with its JSON name and its C++ name: the JSON
// reader and the build step's code writer both walk this list.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "context/window_record.hpp"

namespace reelmark::shell::context {

// Written by hand, not derived from the list. A new member needs a field in WindowRecord, a visit
// line below and a higher count here. Without the visit line, the JSON reader refuses the member
// as unknown.
inline constexpr std::size_t kWindowRecordMemberCount = 61;

// Calls visit(json_name, cpp_name, member) for every member, in record order. `Record` is
// WindowRecord or const WindowRecord.
template <typename Record, typename Visit>
void for_each_window_member(Record& record, Visit&& visit) {
  // The visitor is called with a different member type from line to line, so it must be generic.
  // It is not forwarded, so one visitor object serves the whole walk and may keep state between
  // calls. Its return value is ignored, so it cannot end the walk.
  visit("label", "label", record.label);
  visit("create", "create", record.create);
  visit("url", "url", record.url);
  // The JSON reader compares the first name exactly: "userAgent" is found, "user_agent" is an
  // unknown member.
  visit("userAgent", "user_agent", record.user_agent);
  visit("dragDropEnabled", "drag_drop_enabled", record.drag_drop_enabled);
  visit("center", "center", record.center);
  visit("x", "x", record.x);
  visit("y", "y", record.y);
  // A plain double with a default, unlike the optional limits below: null is accepted for
  // `minWidth` but refused for `width`.
  visit("width", "width", record.width);
  visit("height", "height", record.height);
  visit("minWidth", "min_width", record.min_width);
  visit("minHeight", "min_height", record.min_height);
  visit("maxWidth", "max_width", record.max_width);
  visit("maxHeight", "max_height", record.max_height);
  // An optional around a variant, so absent, false, true and a margin all remain distinguishable.
  visit("preventOverflow", "prevent_overflow", record.prevent_overflow);
  visit("resizable", "resizable", record.resizable);
  visit("maximizable", "maximizable", record.maximizable);
  visit("minimizable", "minimizable", record.minimizable);
  visit("closable", "closable", record.closable);
  visit("title", "title", record.title);
  visit("fullscreen", "fullscreen", record.fullscreen);
  visit("focus", "focus", record.focus);
  visit("focusable", "focusable", record.focusable);
  visit("transparent", "transparent", record.transparent);
  visit("maximized", "maximized", record.maximized);
  visit("visible", "visible", record.visible);
  visit("decorations", "decorations", record.decorations);
  visit("alwaysOnBottom", "always_on_bottom", record.always_on_bottom);
  visit("alwaysOnTop", "always_on_top", record.always_on_top);
  visit("visibleOnAllWorkspaces", "visible_on_all_workspaces", record.visible_on_all_workspaces);
  visit("contentProtected", "content_protected", record.content_protected);
  visit("skipTaskbar", "skip_taskbar", record.skip_taskbar);
  visit("windowClassname", "window_classname", record.window_classname);
  visit("theme", "theme", record.theme);
  visit("titleBarStyle", "title_bar_style", record.title_bar_style);
  visit("trafficLightPosition", "traffic_light_position", record.traffic_light_position);
  visit("hiddenTitle", "hidden_title", record.hidden_title);
  visit("acceptFirstMouse", "accept_first_mouse", record.accept_first_mouse);
  visit("tabbingIdentifier", "tabbing_identifier", record.tabbing_identifier);
  visit("additionalBrowserArgs", "additional_browser_args", record.additional_browser_args);
  visit("shadow", "shadow", record.shadow);
  // Only the outer member is listed here; the names inside the object belong to its reader.
  visit("windowEffects", "window_effects", record.window_effects);
  visit("incognito", "incognito", record.incognito);
  visit("parent", "parent", record.parent);
  // Must parse as an absolute URL. Unlike `url`, it has no fallback to a page path.
  visit("proxyUrl", "proxy_url", record.proxy_url);
  visit("zoomHotkeysEnabled", "zoom_hotkeys_enabled", record.zoom_hotkeys_enabled);
  visit("browserExtensionsEnabled", "browser_extensions_enabled", record.browser_extensions_enabled);
  visit("useHttpsScheme", "use_https_scheme", record.use_https_scheme);
  // Optional, so a record can tell "not stated" from an explicit false, which the plain bool
  // members cannot.
  visit("devtools", "devtools", record.devtools);
  visit("backgroundColor", "background_color", record.background_color);
  visit("backgroundThrottling", "background_throttling", record.background_throttling);
  visit("javascriptDisabled", "javascript_disabled", record.javascript_disabled);
  visit("allowLinkPreview", "allow_link_preview", record.allow_link_preview);
  visit("disableInputAccessoryView", "disable_input_accessory_view", record.disable_input_accessory_view);
  visit("dataDirectory", "data_directory", record.data_directory);
  // Takes a list of exactly 16 numbers, each from 0 to 255.
  visit("dataStoreIdentifier", "data_store_identifier", record.data_store_identifier);
  visit("scrollBarStyle", "scroll_bar_style", record.scroll_bar_style);
  visit("activityName", "activity_name", record.activity_name);
  visit("createdByActivityName", "created_by_activity_name", record.created_by_activity_name);
  visit("requestedBySceneIdentifier", "requested_by_scene_identifier", record.requested_by_scene_identifier);
  visit("generalAutofillEnabled", "general_autofill_enabled", record.general_autofill_enabled);
}

// Enumerations: value, JSON text and C++ enumerator name.
template <typename Enum>
struct EnumName {
  Enum value;
  // The JSON reader compares this text with case and quotes it in its error message.
  std::string_view json;
  std::string_view cpp;
};

// Declared without a body on purpose of the lookup: using an enumeration that has no
// specialisation fails at compile time instead of while reading.
template <typename Enum>
struct EnumNames;

template <>
struct EnumNames<Theme> {
  static constexpr std::string_view type = "Theme";
  // The size must equal the number of rows. Too many rows do not compile, but too few leave a
  // blank row that the reader would still walk.
  static constexpr std::array<EnumName<Theme>, 2> values{{
      {Theme::Light, "light", "Light"},
      {Theme::Dark, "dark", "Dark"},
  }};
};

template <>
struct EnumNames<TitleBarStyle> {
  static constexpr std::string_view type = "TitleBarStyle";
  static constexpr std::array<EnumName<TitleBarStyle>, 3> values{{
      {TitleBarStyle::Standard, "standard", "Standard"},
      {TitleBarStyle::Transparent, "transparent", "Transparent"},
      {TitleBarStyle::Overlay, "overlay", "Overlay"},
  }};
};

template <>
struct EnumNames<BackgroundThrottling> {
  static constexpr std::string_view type = "BackgroundThrottling";
  // The reader lists the choices in row order: one of "disabled", "suspend", "throttle".
  static constexpr std::array<EnumName<BackgroundThrottling>, 3> values{{
      {BackgroundThrottling::Disabled, "disabled", "Disabled"},
      {BackgroundThrottling::Suspend, "suspend", "Suspend"},
      {BackgroundThrottling::Throttle, "throttle", "Throttle"},
  }};
};

template <>
struct EnumNames<ScrollBarStyle> {
  static constexpr std::string_view type = "ScrollBarStyle";
  static constexpr std::array<EnumName<ScrollBarStyle>, 2> values{{
      {ScrollBarStyle::Default, "default", "Default"},
      {ScrollBarStyle::FluentOverlay, "fluentOverlay", "FluentOverlay"},
  }};
};

}  // namespace reelmark::shell::context
