/*
 * Takes a page's call through the access check, argument reading and handler lookup, and passes
 * the outcome to `respond`. Bare names go to the application's handler; names with the plugin
 * prefix are looked up in the registry, whose entry decides whether the handler answers by itself,
 * runs on the worker or runs in place. The order matters: the arguments are parsed only once the
 * call is allowed.
 */
#include "platform/command_path.hpp"

#include <exception>

#include "platform/app.hpp"
#include "platform/bridge/call_arguments.hpp"
#include "platform/command_worker.hpp"

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view plugin_prefix = "plugin:";

// Handlers must not throw across the bridge; one that does is answered with its message.
CommandResult run_guarded(const CommandHandler& handler, App& app, const CommandCall& call) {
  // Only exceptions derived from `std::exception` become an answer; anything else thrown passes
  // through.
  try {
    return handler(app, call);
  } catch (const std::exception& error) {
    return std::unexpected(std::string("command ") + call.name + " failed: " + error.what());
  }
}

context::RequestOrigin origin_of(const PageCall& call) {
  // This shell serves no page from an asset origin of its own, so every page is remote.
  return context::RemoteOrigin{call.page_url};
}

bool allowed(const App& app, const PageCall& call) {
  // An opaque origin is refused before the authority is asked. Otherwise a non-empty result of the
  // check means allowed.
  return !call.opaque_origin && !context::check_command(app.context().authority, call.name, call.window_label,
                                                        call.window_label, origin_of(call))
                                     .empty();
}

}  // namespace

PluginCommandName split_plugin_command(std::string_view name) {
  // The name must start with the prefix, as `route_command` checks; `substr` throws on a name
  // shorter than that.
  std::string_view rest = name.substr(plugin_prefix.size());
  const auto bar = rest.find('|');
  const std::string_view group = rest.substr(0, bar);
  // "plugin:fs|read|x" gives group "fs", command "read" and key "plugin:fs|read". Without a bar,
  // "plugin:fs" gives an empty command and the key "plugin:fs|".
  std::string_view command = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  command = command.substr(0, command.find('|'));
  return {.key = std::string(plugin_prefix) + std::string(group) + "|" + std::string(command),
          .command = std::string(command)};
}

void route_command(App& app, CommandWorker& worker, PageCall page_call, Responder respond) {
  if (!allowed(app, page_call)) {
    respond(std::unexpected("Command " + page_call.name + " not allowed by ACL"));
    return;
  }
  auto args = read_call_arguments(page_call.args_text);
  if (!args) {
    respond(std::unexpected("invalid args for command `" + page_call.name + "`: " + args.error()));
    return;
  }
  // `page_call` is moved from here on, so later answers take the name from `call`.
  CommandCall call{.name = std::move(page_call.name),
                   .args = std::move(*args),
                   .window_label = std::move(page_call.window_label),
                   .page_url = std::move(page_call.page_url)};
  if (!call.name.starts_with(plugin_prefix)) {
    const auto& own = app.invoke_handler();
    if (!own) {
      respond(std::unexpected("Command " + call.name + " not found"));
      return;
    }
    respond(run_guarded(own, app, call));
    return;
  }
  const PluginCommandName split = split_plugin_command(call.name);
  const CommandRegistry::Entry* entry = app.commands().find(split.key);
  if (entry == nullptr) {
    respond(std::unexpected("Command " + split.command + " not found"));
    return;
  }
  // An asynchronous handler comes before the `runs` setting. It gets `respond` to answer with
  // itself, so `run_guarded`, which needs a returned result, does not fit.
  if (entry->async_handler) {
    try {
      entry->async_handler(app, call, respond);
    } catch (const std::exception& error) {
      respond(std::unexpected(std::string("command ") + call.name + " failed: " + error.what()));
    }
    return;
  }
  if (entry->runs == Runs::worker) {
    // The job may run after this function has returned, so it owns the handler, the call and the
    // responder. `app` is only referenced and must outlive the job; `respond` is called on the
    // worker thread.
    worker.post([&app, handler = entry->handler, call = std::move(call), respond] {
      respond(run_guarded(handler, app, call));
    });
    return;
  }
  respond(run_guarded(entry->handler, app, call));
}

}  // namespace reelmark::shell::platform
