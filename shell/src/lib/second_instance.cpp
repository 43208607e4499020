/*
 * Both steps tolerate absence: without the deep-link state the command line is dropped and the
 * window is still focused, and without a main window the focus request does nothing.
 */
#include "lib/second_instance.hpp"

#include "lib/main_window.hpp"
#include "plugins/deep_link/deep_link_plugin.hpp"

namespace reelmark::shell {

void focus_main_on_second_instance(platform::App& app, const std::vector<std::string>& command_line,
                                   const std::string&) {
  if (const auto links = app.state().try_get<plugins::deep_link::DeepLinks>()) {
    links->handle_command_line(app, command_line);
  }
  focus_main_window(app);
}

void focus_main_window(platform::App& app) {
  platform::Window* main = app.find_window(main_window_label);
  if (!main) return;
  main->show();
  main->focus();
}

}  // namespace reelmark::shell
