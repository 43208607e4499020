/*
 * Checks the arguments of the page's event commands and passes emitted events on to the app. The
 * shell stores no listeners: listen and unlisten validate and answer, and emit alone has an
 * effect. A failed check returns its error before anything is sent.
 */
#include "plugins/event/event_commands.hpp"

#include <algorithm>
#include <cctype>

#include "platform/command_args.hpp"

namespace reelmark::shell::plugins {
namespace {

using platform::App;
using platform::CommandCall;
using platform::CommandResult;

// Shared by the three commands, so they refuse the same names with the same message.
std::expected<std::string, std::string> event_arg(const CommandCall& call) {
  auto name = platform::read_arg(call, "event", platform::read_string);
  if (name && !valid_event_name(*name)) {
    return std::unexpected(platform::invalid_arg(
        call, "event", "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`."));
  }
  return name;
}

}  // namespace

bool valid_event_name(std::string_view name) {
  // Taken as unsigned char because std::isalnum is undefined for negative values, which bytes of
  // non-ASCII text can be. "app:file/open" passes; "app.open" fails at the dot.
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

void register_event_commands(App& app) {
  auto& commands = app.commands();
  commands.add("plugin:event|listen", [](App&, const CommandCall& call) -> CommandResult {
    const auto event = event_arg(call);
    if (!event) return std::unexpected(event.error());
    const auto handler = platform::read_arg(call, "handler", platform::read_u64);
    if (!handler) return std::unexpected(handler.error());
    // The page's own handler number doubles as the event id it later passes to unlisten.
    return *handler;
  });
  commands.add("plugin:event|unlisten", [](App&, const CommandCall& call) -> CommandResult {
    const auto event = event_arg(call);
    if (!event) return std::unexpected(event.error());
    const auto id = platform::read_arg(call, "eventId", platform::read_u64);
    if (!id) return std::unexpected(id.error());
    return nlohmann::json(nullptr);
  });
  commands.add("plugin:event|emit", [](App& app, const CommandCall& call) -> CommandResult {
    const auto event = event_arg(call);
    if (!event) return std::unexpected(event.error());
    app.emit(*event, call.args.value("payload", nlohmann::json(nullptr)));
    return nlohmann::json(nullptr);
  });
}

}  // namespace reelmark::shell::plugins
