#pragma once
// What the running instance does when the program is started again: the later launch's command
// line goes to the deep-link plugin (a link of the application's scheme becomes the current link
// and an event for the page), then the main window is shown and asked to take the focus.
//
// Threads: called by the single-instance plugin on the main thread, once per later launch.

#include <string>
#include <vector>

#include "platform/app.hpp"

namespace reelmark::shell {

// `command_line` begins with the later launch's program path; its working directory is not used.
void focus_main_on_second_instance(platform::App& app, const std::vector<std::string>& command_line,
                                   const std::string& working_directory);

// Shows the main window and asks it to take the focus (also for a clicked desktop notification).
void focus_main_window(platform::App& app);

}  // namespace reelmark::shell
