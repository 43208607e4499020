#pragma once
// Plugin "process": "plugin:process|exit" {code} ends the event loop with that exit code;
// "plugin:process|restart" ends the event loop and, once the application has been released (the
// page server's port is free again), starts the program's file again with the same arguments: the
// version an update has just installed there, not the one still running.

#include <atomic>
#include <string>

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins {

class ProcessPlugin final : public platform::Plugin {
 public:
  ProcessPlugin() = default;
  ProcessPlugin(const ProcessPlugin&) = delete;
  ProcessPlugin& operator=(const ProcessPlugin&) = delete;
  // Registered before the page server, so released after it: starts the new process here.
  ~ProcessPlugin() override;
  [[nodiscard]] std::string_view name() const override { return "process"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  std::atomic<bool> restart_requested_ = false;
  std::string program_;  // the program's file, named when the plugin started
};

}  // namespace reelmark::shell::plugins
