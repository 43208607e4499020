#pragma once
// The command path's types: a call from the page, its result, the responder that answers it, the
// registry of command handlers and the event emitter.
//
// A plugin's `init` registers its commands under their full names ("plugin:<group>|<command>"):
//
//   app.commands().add("plugin:fs|exists", [](App& app, const CommandCall& call) -> CommandResult {
//     ...; return nlohmann::json(true);
//   }, Runs::worker);
//
// Only calls that passed the access check reach a handler. Handlers never throw across the
// bridge: an exception that escapes one is answered as an error with its message.
//
// Threads: the page's calls arrive on the main thread. A `Runs::main` handler runs there and must
// not block; a `Runs::worker` handler runs on the command worker thread (blocking file or network
// work); an asynchronous handler runs on the main thread and answers later, from any thread,
// through its `Responder` (dialogs, downloads). `emit` may be called from any thread.

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::shell::platform {

class App;

struct CommandCall {
  std::string name;          // exactly as the page sent it
  nlohmann::json args;       // the argument object (an empty object when the page sent none)
  std::string window_label;  // the window that holds the calling web view
  std::string page_url;      // the URL of the calling page
};

// A call as the page bridge hands it over: the arguments still the text the page sent, so the
// caller and the command are checked before any of it is read.
struct PageCall {
  std::string name;
  std::string args_text;
  std::string window_label;
  std::string page_url;        // the address of the frame that sent it
  bool opaque_origin = false;  // that frame's origin is opaque ("null"): no grant matches it
};

// Success carries the JSON answer, failure the error text the page's call rejects with.
using CommandResult = std::expected<nlohmann::json, std::string>;

// Answers one call exactly once; later answers are ignored. Copyable, callable from any thread.
class Responder {
 public:
  explicit Responder(std::function<void(CommandResult)> deliver);
  void operator()(CommandResult result) const;

 private:
  struct Slot;
  std::shared_ptr<Slot> slot_;
};

using CommandHandler = std::function<CommandResult(App&, const CommandCall&)>;
using AsyncCommandHandler = std::function<void(App&, const CommandCall&, Responder)>;

enum class Runs { main, worker };

class CommandRegistry {
 public:
  struct Entry {
    CommandHandler handler;             // set for synchronous handlers
    AsyncCommandHandler async_handler;  // set for asynchronous handlers
    Runs runs = Runs::main;
  };

  // Registers or replaces the handler of `name` (the full name the page calls).
  void add(std::string name, CommandHandler handler, Runs runs = Runs::main);
  void add_async(std::string name, AsyncCommandHandler handler);
  [[nodiscard]] const Entry* find(std::string_view name) const;

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

// Sends `event` with `payload` to every web view of the application; from any thread.
// Listeners receive {event, id, payload}, id being the number their listen call returned.
using EventEmitter = std::function<void(std::string event, nlohmann::json payload)>;

}  // namespace reelmark::shell::platform
