/*
 * Ends the event loop on the page's request and, for a restart, starts the program again from the
 * destructor. init records the program's path and registers both commands; the restart command
 * itself only sets a flag and asks the application to exit with code 0. The destructor reads the
 * flag, so the new process starts when the plugin is released, with the path recorded at init and
 * arguments read from /proc at that moment.
 */
#include "plugins/process/process_plugin.hpp"

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/app.hpp"
#include "platform/command_args.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {
namespace {

using platform::App;
using platform::CommandCall;
using platform::CommandResult;

// The running program itself, whatever the command line called it.
constexpr const char* self_executable = "/proc/self/exe";

// The program's file by the name it had at start. Once an update has replaced that file,
// /proc/self/exe names the old, deleted one, and starting that would bring the old version back.
std::string program_at_start() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink(self_executable, error);
  return error ? std::string(self_executable) : program.string();
}

// The command line this process was started with, argument 0 included.
std::vector<std::string> own_arguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  // Each argument ends with a NUL. For "app\0-v\0" start goes 0, 4, 7 and stops at the size,
  // giving "app" and "-v" with no empty entry after the last NUL; an empty argument between others
  // is kept.
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find('\0', start);
    arguments.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return arguments;
}

std::expected<void, std::string> spawn_again(const std::string& program) {
  const std::vector<std::string> arguments = own_arguments();
  std::vector<char*> argv;
  // argv only borrows the characters of program and arguments, so both must live until the spawn
  // call returns. The recorded path takes the place of the old argument 0, which is why the loop
  // starts at 1.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::size_t i = 1; i < arguments.size(); ++i) argv.push_back(const_cast<char*>(arguments[i].c_str()));
  argv.push_back(nullptr);
  GError* error = nullptr;
  if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
    std::string message = "the program could not be started again: ";
    message += error ? error->message : "unknown error";
    g_clear_error(&error);
    return std::unexpected(message);
  }
  return {};
}

}  // namespace

std::expected<void, std::string> ProcessPlugin::init(App& app) {
  program_ = program_at_start();
  app.commands().add("plugin:process|exit", [](App& app, const CommandCall& call) -> CommandResult {
    int code = 0;
    // Without a code the exit code is 0; one that cannot be read refuses the command before exit
    // is requested.
    if (call.args.is_object() && call.args.contains("code")) {
      const auto read = platform::read_i32(call.args["code"]);
      if (!read) return std::unexpected(platform::invalid_arg(call, "code", read.error()));
      code = *read;
    }
    app.exit(code);
    return nlohmann::json(nullptr);
  });
  app.commands().add("plugin:process|restart", [this](App& app, const CommandCall&) -> CommandResult {
    // The flag is set before the exit request so that the destructor is sure to find it.
    restart_requested_ = true;
    app.exit(0);
    return nlohmann::json(nullptr);
  });
  return {};
}

ProcessPlugin::~ProcessPlugin() {
  if (!restart_requested_) return;
  // A destructor has no caller to return the error to, so the log is the only place it can go.
  if (auto started = spawn_again(program_); !started)
    log::error("reelmark::shell::plugins", "{}", started.error());
}

}  // namespace reelmark::shell::plugins
