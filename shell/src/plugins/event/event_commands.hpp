#pragma once
// The page's event commands: "plugin:event|listen" {event, handler} answers the handler's id,
// "plugin:event|unlisten" {event, eventId}, "plugin:event|emit" {event, payload} sends the event
// to every web view. Listener bookkeeping lives in the page's bridge script; the shell checks the
// arguments and delivers every emitted event to every web view.

#include "platform/app.hpp"

namespace reelmark::shell::plugins {

void register_event_commands(platform::App& app);

// Event names: non-empty, letters, digits, "-", "/", ":" and "_" only.
[[nodiscard]] bool valid_event_name(std::string_view name);

}  // namespace reelmark::shell::plugins
