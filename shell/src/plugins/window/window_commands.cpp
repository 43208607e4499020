/*
 * Registers the handlers behind the page's window commands and forwards size changes as an event.
 * `on_window` wraps each command body: it looks up the calling window by label at call time and
 * turns a vanished window into an error, so the bodies need no null check. Commands without a
 * result answer JSON null through `done`.
 */
#include "plugins/window/window_commands.hpp"

#include <functional>

#include "platform/command_args.hpp"

namespace reelmark::shell::plugins {
namespace {

using platform::App;
using platform::CommandCall;
using platform::CommandResult;
using platform::Window;

// A command on the calling window; the window may be gone by the time its call runs.
platform::CommandHandler on_window(std::function<CommandResult(Window&, const CommandCall&)> body) {
  return [body = std::move(body)](App& app, const CommandCall& call) -> CommandResult {
    Window* window = app.find_window(call.window_label);
    if (!window) return std::unexpected("window \"" + call.window_label + "\" not found");
    return body(*window, call);
  };
}

CommandResult done() { return nlohmann::json(nullptr); }

}  // namespace

void register_window_commands(App& app) {
  auto& commands = app.commands();
  commands.add("plugin:window|is_maximized",
               on_window([](Window& w, const CommandCall&) -> CommandResult { return w.is_maximized(); }));
  commands.add("plugin:window|minimize", on_window([](Window& w, const CommandCall&) {
                 w.minimize();
                 return done();
               }));
  // One handler under two names, so both commands toggle alike.
  const auto toggle = on_window([](Window& w, const CommandCall&) {
    w.toggle_maximize();
    return done();
  });
  commands.add("plugin:window|toggle_maximize", toggle);
  commands.add("plugin:window|internal_toggle_maximize", toggle);
  commands.add("plugin:window|close", on_window([](Window& w, const CommandCall&) {
                 w.close();
                 return done();
               }));
  commands.add("plugin:window|set_focus", on_window([](Window& w, const CommandCall&) {
                 w.focus();
                 return done();
               }));
  // The declared return type is needed: the error and `done()` have different types, which a
  // lambda cannot deduce together. When the argument cannot be read, the title stays as it was.
  commands.add("plugin:window|set_title", on_window([](Window& w, const CommandCall& call) -> CommandResult {
                 const auto title = platform::read_arg(call, "title", platform::read_string);
                 if (!title) return std::unexpected(title.error());
                 w.set_title(*title);
                 return done();
               }));
  commands.add("plugin:window|start_dragging", on_window([](Window& w, const CommandCall&) -> CommandResult {
                 // The window can refuse to start a drag; the page then gets an error instead of a
                 // null that looks like success.
                 if (!w.start_dragging())
                   return std::unexpected(std::string("no primary-button press to drag from"));
                 return done();
               }));
  // The callback keeps `app` by reference, so it must not be called after the app is gone. The
  // window's label is dropped: the event carries the size alone.
  app.on_window_resized([&app](const std::string&, int width, int height) {
    app.emit(std::string(window_resized_event), {{"width", width}, {"height", height}});
  });
}

}  // namespace reelmark::shell::plugins
