#pragma once
// The road of a call from the page: the access check, then the arguments, then the handler. A
// refused call (a frame of an opaque origin is always refused) is answered "Command <name> not
// allowed by ACL" and nothing of it is read or run; arguments that cannot be read within the
// limits are answered "invalid args for command `<name>`: <reason>"; an allowed plugin call whose
// handler is missing "Command <command> not found" (the piece after the vertical bar); an allowed
// bare name goes to the application's own handler. Main thread.

#include "platform/command.hpp"

namespace reelmark::shell::platform {

class App;
class CommandWorker;

// Which registry key a plugin-form name reaches: "plugin:<group>|<command>", text after a second
// vertical bar dropped; the command piece is what a not-found answer names.
struct PluginCommandName {
  std::string key;
  std::string command;
};
[[nodiscard]] PluginCommandName split_plugin_command(std::string_view name);

void route_command(App& app, CommandWorker& worker, PageCall page_call, Responder respond);

}  // namespace reelmark::shell::platform
