#pragma once
// The window commands the page calls on its own window ("plugin:window|<command>") and the
// window's resize event "window:resized" {width, height} (physical pixels). Main thread.

#include "platform/app.hpp"

namespace reelmark::shell::plugins {

inline constexpr std::string_view window_resized_event = "window:resized";

void register_window_commands(platform::App& app);

}  // namespace reelmark::shell::plugins
